#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"
#include "platform/system/clock.h"

namespace dravelin {

class Button;
class CanvasGroup;
class GameEngineItemDefinition;
class GameEngineOfferItem;
class Image;
class Menu;
class RankStatus;
class Text;
class UiRect;
namespace theme {
class Meter;
}
struct PlayerAccountTitleDataTournamentConfiguration;
struct PlayerAccountTitleDataTournamentsConfiguration;

/// The one bar over the menus: the player, the balances and the ways to the other screens. A
/// screen shows it by setting `menuHeader = FindMenu<MenuHeader>()` in its creation hook.
///
/// Screens share it, and the old one may close after the new one has opened; the bar only stops
/// and hides when no screen that shows it is left open.
class MenuHeader : public Component {
public:
    /// Of the tournament's time left: "2d,05:03:09" with a day or more, else "05:03:09".
    static std::string FormatResetTime(std::chrono::seconds left);

    // Set by the view

    Handle<Text> labelUserName, labelCoins, labelCash;
    Handle<Image> imageProfilePicture;
    Handle<RankStatus> rankStatus;
    /// The experience bar, filled to the share of the way to the next rank.
    Handle<theme::Meter> xpBar;
    /// Where flying coins land.
    Handle<Image> imageCoins, imageCash;
    /// The part of the bar that needs an account; the two groups that fade.
    Handle<CanvasGroup> canvasHeaderPanelTop, canvasHeaderPanel, canvasOffersPanel;
    std::vector<Handle<Button>> buttonsHeaderDisabledOfflineMode;
    Handle<Button> buttonLeaderboards, buttonFriends, buttonShop, buttonMessages, buttonOffer;
    /// Each needs its screen, and stays hidden without it; the two that add to a balance lead to
    /// the shop.
    Handle<Button> buttonOptions, buttonProfile, buttonWheel, buttonAddCoins, buttonAddCash;
    /// Free coins for watching a video.
    Handle<Button> buttonVideo;
    Handle<Text> labelOfferTimeLeft;
    /// Under the gift while it has no countdown there, and under the shop button while it has no
    /// note: the words that say where they lead.
    Handle<Text> labelOffer, labelShop;
    /// Before the offer's countdown, with which it comes and goes.
    Handle<Text> labelOfferBeforeTime;
    /// Under the grey shop button while the shop waits for the tutorial: why it cannot be pressed.
    Handle<Text> labelShopLocked;
    /// The shop button and its note, shown and hidden together.
    Handle<Node> panelShop;
    static constexpr std::string_view kShopLockedNote = "AFTER THE TUTORIAL";
    Handle<Image> imageMessages;
    AudioClipRef clipMessage;
    Handle<Image> flareImage, spinImage;
    Handle<Node> panelCoinOfferAvailable, panelSpinAvailable, panelMessageAvailable,
        panelShopItemAvailable;
    Handle<Text> labelSpinAvailable;
    Handle<Node> panelTournaments;
    Handle<Text> labelResetTime, labelTournamentName;

    /// Found in the game's content at creation, unless the scene has set them.
    std::vector<GameEngineItemDefinition*> itemsCoinOffers;
    GameEngineItemDefinition* rewardPlayedTutorial = nullptr;
    GameEngineItemDefinition* itemFreeCoinsVideo = nullptr;

    // State

    /// Shown in place of the account's experience, while not 0.
    int forceXPTest = 0;
    bool shouldFadeOut = false, shouldFadeIn = true;
    float targetAlpha = 1;

    /// The tournament chosen for the bar, which it keeps for its whole life; null before.
    const PlayerAccountTitleDataTournamentConfiguration* activeTournament() const;

    // For the host screen

    void UpdateHeader();
    void OnMenuOpen();
    void OnMenuClose();

    void ShowPanel();
    void HidePanel(float alpha);
    void FadeOutPanel(float alpha);
    /// From nothing.
    void FadeInPanel(float alpha);

    void SetCoinsLabel(int coins);
    void SetCashLabel(int cash);
    void AnimateAddMessageCenter();

    // Refreshing

    void UpdateUserData();
    void UpdateXP();
    void UpdateAvailability();
    void UpdateTournaments();
    void UpdateOffer();
    void UpdatePeriodically();

    // Buttons

    void OnMenuOptions();
    void OnGameCenterClicked();
    void OnPlayerProfileClicked();
    void OnFriendsClicked();
    void OnWheelClicked();
    void OnHomeClicked();
    void OnMessageClicked();
    void OnShopClicked();
    void OnAddCoinsClicked();
    void OnAddCashClicked();
    void OnCoinOfferClicked();
    void OnOfferClicked();
    void OnWatchVideo();
    void OnTestIncreaseXP();

    // The account's events

    void OnPlayerLogin() { UpdateHeader(); }
    void OnAppConfigDownloaded() { UpdateHeader(); }
    void OnOfferChanged(GameEngineOfferItem* offer);
    void OnPredefinedOfferChanged(int index);

    void OnCreate() override;
    void OnFrame() override;

private:
    enum class Tournament { None, Weekly, Daily };

    void ShowMenu(Menu* menu) const;
    void ShowShopCurrency(const std::string& code) const;
    /// Where and in which colour the offer asks for its countdown.
    void PlaceOfferTimeLeft(const GameEngineOfferItem& offer);
    /// Whether another screen that shows the bar is open or opening.
    bool IsHostedElsewhere() const;
    void SetGroups(float alpha, bool receives);
    void Decorate();

    Tournament tournament_ = Tournament::None;
    Ticket availability_, periodically_;
    Ticket flare_, spin_;
    bool fading_ = false;
};

MenuHeader& AddMenuHeader(Node& canvas);

}  // namespace dravelin
