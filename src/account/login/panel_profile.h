#pragma once

#include <optional>

#include "account/player_account.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class Image;
class RankStatus;
class Text;

namespace theme {
class Meter;
}

/// One player's profile as both profile screens show it: name, picture, country, rank with its
/// experience, and the statistics. Coins only on the player's own.
class PanelProfile : public Component {
public:
    // Set by the view

    Handle<Node> panelProfile, panelLoading, panelUserNotFound;
    Handle<Image> imageSpinner, imageProfilePicture, imageCountry;
    Handle<Text> labelUserNotFound, labelUserName, labelPlayerAccountID, labelWonGames,
        labelWonCoins, labelLeague, labelWonTournaments, labelWonEvents, labelTouchToShare,
        labelGoals, labelXP, labelCoins;
    Handle<RankStatus> rankStatus;
    Handle<theme::Meter> xpBar;

    std::optional<PlayerAccountProfile> currentProfile;

    void ShowProfile(const PlayerAccountProfile& profile);
    void ShowLoading();
    void ShowProfileNotFound();
    void OnShareClicked();
    void OnFrame() override;

    /// As "2 of 3 (66%)".
    static std::string WonGamesText(int wins, int losses);

private:
    /// Degrees.
    float turned_ = 0;
};

/// The player's own profile, with the ways to log in, log out and link the social network.
class MenuPlayerProfile : public Menu {
public:
    // Set by the view, and by the scene

    Handle<Menu> menuGameModeSelect;
    Handle<Text> labelSubTitle;
    Handle<Node> buttonLinkToFacebook, buttonLinkBrenvoltixID, buttonUnlinkBrenvoltixID;
    Handle<PanelProfile> panelProfile;
    std::string lastLoggedInUserID;

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuClose() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;
    void UpdateAutoplay() override { OnBackClicked(); }

    void UpdateProfile();
    void OnPlayerLogin();
    void OnBackClicked();
    void OnHomeClicked();
    void OnLinkBrenvoltixID();
    void OnUnlinkBrenvoltixID();
    void OnLinkToFacebook();
};

/// Another player's profile card, for the id that the opener sets before pushing it.
class MenuPlayerProfilePopup : public Menu {
public:
    // Set by the view

    Handle<PanelProfile> panelProfile;
    Handle<Button> buttonAddAsFriend;
    Handle<Text> labelAddFriends;

    std::string playerID;

    void OnMenuOpen() override;
    void UpdateAutoplay() override { OnBackClicked(); }

    void UpdateProfile();
    void OnBackClicked();
    /// Sends one request per press, once the profile has shown.
    void OnAddAsFriendClicked();

private:
    enum class Adding { Not, Offered, Busy, Done };
    bool IsChatFriend() const;
    /// Shows the button, pressable unless they are friends already.
    void OfferFriendship(bool alreadyFriends);
    Adding adding_ = Adding::Not;
    /// Answers of an earlier opening are not for this one.
    int opening_ = 0;
};

void BuildMenuPlayerProfile(MenuPlayerProfile& menu);
void BuildMenuPlayerProfilePopup(MenuPlayerProfilePopup& menu);

}  // namespace dravelin
