#pragma once

#include <memory>
#include <optional>

#include "account/social/social_records.h"
#include "online/chat/chat_friend.h"
#include "platform/audio/audio_clip.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineScrollView;
class Image;
class InputField;
class MenuPlayerProfilePopup;
class Text;

/// A row of the friends list, with the friend's chat status as a coloured light.
class FriendEntry : public Component {
public:
    /// The chat service's code for a friend in a match.
    static constexpr int kPlaying = 3;
    static constexpr Color kOfflineColor{1, 0, 0, 1};
    static constexpr Color kPlayingColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color kOnlineColor{0, 1, 0, 1};

    Handle<Text> labelName, labelChallenge;
    Handle<Image> imageProfile, imageOnlineStatus;
    Handle<Button> buttonRemove, buttonViewProfile, buttonChallenge;
    std::string facebookID, playerID;
    /// Challenged, and not yet come online since.
    bool invited = false;
    bool wasOffline = false, wasPlaying = false;
    AudioClipRef audioClipCameOnline;
    std::shared_ptr<GameEngineChatFriend> chatFriend;

    bool IsOnline() const { return chatFriend && chatFriend->onlineStatus > 0; }
    bool IsPlaying() const { return chatFriend && chatFriend->onlineStatus == kPlaying; }

    /// Loads the social network's picture of the friend, then shows the status.
    void UpdateProfile();
    void UpdateOnlineStatus();

private:
    void PlayCameOnline() const;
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
    void OnMenuClose() override;
    void OnApplicationPause(bool paused) override;
    void UpdateAutoplay() override { OnBackClicked(); }

    virtual void Rebuild();
    void OnAddNewFriend();
    void OnAddNewFriendSearch();
    void OnAddNewFriendClose();
    void OnConnectFacebook();
    void OnInviteFacebookFriends();
    void OnBackClicked();
    void OnChatOnlineStatusChanged(const GameEngineChatFriend& chatFriend) override;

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
