#pragma once

#include <optional>

#include "account/social/social_records.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineScrollView;
class Image;
class InputField;
class MenuPlayerProfilePopup;
class Text;

/// A row of the friends list.
class FriendEntry : public Component {
public:
    Handle<Text> labelName;
    Handle<Image> imageProfile, imageOnlineStatus;
    Handle<Button> buttonRemove, buttonViewProfile;
    std::string facebookID, playerID;

    void UpdateProfile();
};

/// The player's friends: the list, adding one by player id or e-mail address, and removing one.
class MenuFriends : public Menu {
public:
    // Set by the view, and by the scene

    Handle<Node> panelAddFriend, panelFacebook, panelFacebookInvite, panelSeperator;
    Handle<InputField> inputAddFriend;
    Handle<Button> buttonBack, buttonAdd, buttonBackAddFriendPanel;
    Handle<Text> labelMessage, textNoFriends;
    Handle<GameEngineScrollView> scrollView;
    /// Where the rows go.
    Handle<Node> content;
    Handle<MenuPlayerProfilePopup> menuProfilePopup;
    /// Makes a row under `content`.
    std::function<FriendEntry&(Node& content)> addRow;

    /// The last answer, until the next `Rebuild`.
    std::optional<GameEnginePlayerAccountFriendsListResults> friendsListResult;

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnApplicationPause(bool paused) override;
    void UpdateAutoplay() override { OnBackClicked(); }

    virtual void Rebuild();
    void OnAddNewFriend();
    void OnAddNewFriendSearch();
    void OnAddNewFriendClose();
    void OnConnectFacebook();
    void OnInviteFacebookFriends();
    void OnBackClicked();

    int RowCount() const;

private:
    void ShowFriends(const GameEnginePlayerAccountFriendsListResults& list);
    void LinkRows();
    void AddRow(const GameEnginePlayerAccountFriendsListEntry& entry);
    void OpenProfile(const std::string& id);
    void RemoveFriend(const std::string& id);
};

void BuildMenuFriends(MenuFriends& menu);

}  // namespace dravelin
