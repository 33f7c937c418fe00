#pragma once

#include <optional>
#include <vector>

#include "account/social/panel_leaderboard.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class EventCollectionButton;
class GameEngineOutOfCoinsPopup;
class GameEngineSnapScrollView;
class GameModeDefinition;
class MenuPlayerProfilePopup;
class PanelEventCollections;
class PanelEventInfo;
class PanelEventNode;
class PanelFeePrizeInfo;
class Selectable;
class Text;
struct EventCollection;
struct EventConfiguration;

/// The daily events: a tab for each event collection, a page for each of the chosen collection's
/// events with its fee, prize and board, and the start of an event's match.
class MenuOnlineChallenges : public Menu {
public:
    // Set by the scene and the view

    GameModeDefinition* gameModeDefinition = nullptr;
    Handle<Menu> menuGameSettings;
    Handle<GameEngineOutOfCoinsPopup> menuOutOfCoinsPopup;
    Handle<PanelFeePrizeInfo> panelFeePrizeInfo;
    std::function<PanelEventNode&(Node& content)> pageTemplate;
    Handle<PanelEventCollections> panelEventCollections;
    Handle<GameEngineSnapScrollView> scrollViewEvents;
    Handle<Button> buttonNext, buttonPrev, buttonEventPrizes, buttonLeaderboard, buttonTeamEditor;
    Handle<Node> panelEvents, panelEventSelect, panelWelcome;
    /// The views that can cover the event pages, in the order that Back closes them.
    std::vector<Handle<Node>> panelViews;
    Handle<PanelEventInfo> panelEventPrizes;
    /// The leaderboard view is the panel's own node.
    Handle<PanelLeaderboard> panelLeaderboard;
    LeaderboardRowTemplate leaderboardEntryTemplate;
    /// Names the event over its board.
    Handle<Text> labelLeaderboardName;
    /// Lie over the views' headings, where a controller's focus goes when the view opens.
    Handle<Selectable> focusableHeaderEventPrizes, focusableHeaderLeaderboard;
    std::vector<Handle<Button>> buttonViews;
    /// Says that the board is loading, or why it is empty.
    Handle<Text> textLeaderboard;
    Handle<MenuPlayerProfilePopup> menuProfilePopup;
    /// The developers' buttons, shown only in the debug build.
    Handle<Node> buttonsSimulate;

    // The selection

    /// Both point into the account's title data, and are forgotten once it has been replaced.
    EventConfiguration* selectedEventConfiguration = nullptr;
    Handle<PanelEventNode> selectedEventConfigurationNode;
    EventCollection* selectedEventCollection = nullptr;
    Handle<EventCollectionButton> selectedEventCollectionButton;
    bool inventoryFetchEnabled = false;

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;

    // Controls

    void OnNextClicked();
    void OnBackClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnBackClicked();
    }

    void OnHomeClicked();
    void OnEventPrizesClicked();
    void OnLeaderboardClicked();
    void OnTeamEditorClicked();
    void OnRewardsClicked();
    /// A tap on the page in view starts its event, as Next does, while Next can be pressed.
    void OnEventPageClicked(PanelEventNode& page);

    // The developers' buttons

    /// Asks the server for the event collections now, rather than when one expires.
    void OnRefreshEventCollectionsClicked();
    /// Reads the inventory now, as the screen does after a collection has expired.
    void OnRefreshInventoryClicked();

    // From the tabs and pages

    void OnEventCollectionSelect(EventCollectionButton* button);
    void OnEventCollectionInfoClicked(EventCollection* /*collection*/) {}
    void SelectPrevEvent();
    void SelectNextEvent();
    void LeaderboardUpdated(PanelEventNode& page, bool scrollToTop);
    void EnableInventoryFetchForReward();
    /// Drops every choice and page that points into collections which the account has replaced.
    void ForgetReplacedCollections();

    /// The tabs have been built: the welcome is over.
    bool IsBuilt() const;
    std::vector<PanelEventNode*> Pages() const;

private:
    void BuildEventCollections();
    void BuildEventPages();
    void OnEventSelected(int index, Node* page);
    void VerifyButtons();
    /// Points the moves of a controller at the selected tab and page, as the others lie off screen.
    void LinkNavigation();
    /// From an arrow of the page that went to the same arrow of the page in view.
    void KeepFocusOnSelectedPage();
    bool CloseViews();
    bool IsShown(const Handle<Node>& view) const;
    void ShowView(const Handle<Node>& view);
    Handle<Node> LeaderboardView() const;
    void RebuildLeaderboard(bool scrollToTop);
    void OnLeaderboardDone(int focusedRow);
    /// The place in the list of the row that has the focus, or -1.
    int FocusedLeaderboardRow() const;
    void StartEvent();
    void OnReadyToStart();
    void OnInsufficientCoins(int required);
    void BackToMenu(Menu* menu, bool relogin);
    void UpdateEventStats();
    void CancelAll();

    Ticket relogin_, inventoryUpdates_;
    /// What had the focus when a view opened, which has it again when the view closes.
    Handle<Node> viewOpener_;
    bool loggedInventoryFetch_ = false;
};

void BuildMenuOnlineChallenges(MenuOnlineChallenges& menu);

}  // namespace dravelin
