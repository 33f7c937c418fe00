/*
 * Runs the screen of online events: tabs for collections, pages for events, and the prize and
 * leaderboard views that take the pages' place. A chosen tab reaches OnEventCollectionSelect,
 * which builds the pages; a page that comes into view reaches OnEventSelected, which sets the
 * event and page that the views, the buttons and StartEvent read. VerifyButtons then decides what
 * can be pressed and LinkNavigation where the focus can go. A start asks PlayerAccount first, and
 * only its consent fills GameProfile and opens the game settings.
 */
#include "online/challenges/menu_online_challenges.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/definitions/team_definition.h"
#include "data/profile/game_profile.h"
#include "economy/coins/panel_price_info.h"
#include "economy/events/event_collection.h"
#include "economy/events/event_collection_tabs.h"
#include "economy/events/panel_event_info.h"
#include "economy/events/panel_event_node.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "framework/input/input.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "platform/formats/log.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

// Interval at which the page in view refreshes its leaderboard, in unscaled time.
constexpr float kStatsSeconds = 2.5f;
// Interval between inventory updates once EnableInventoryFetchForReward has switched them on.
constexpr float kInventorySeconds = 10;
/// How long a start waits for a reward popup to go.
constexpr float kNotificationWaitSeconds = 1;

void Click() { GameEngineAudio::Instance()->Click(false); }

// The handles may be unset, so callers can pass a button without checking that the screen has it.
// This helper hides a button, while SetOn below leaves it visible and only stops it from being
// pressed.
void SetShown(const Handle<Button>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

void SetOn(const Handle<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

/// The two teams of a page, as the views over the pages name its event.
std::string EventName(const PanelEventNode* page) {
    // Both names are needed; without a page or with a team missing the heading is empty.
    if (!page || !page->teamHome || !page->teamAway) return "";
    return page->teamHome->nameTeam() + " VS " + page->teamAway->nameTeam();
}

}  // namespace

void MenuOnlineChallenges::OnCreate() {
    Menu::OnCreate();
    location = "OnlineChallenges";
    menuHeader = FindMenu<MenuHeader>();
    if (panelEventCollections) panelEventCollections->menuOnlineChallenges = this;
    if (scrollViewEvents) {
        scrollViewEvents->onPageChange.Subscribe(
            *this, [this](int index, Node* page) { OnEventSelected(index, page); });
    }
    for (const Handle<Node>& view : panelViews) {
        if (view) view->SetActive(false);
    }
    if (panelWelcome) panelWelcome->SetActive(false);
    if (panelEvents) panelEvents->SetActive(true);
    if (panelFeePrizeInfo) panelFeePrizeInfo->GetNode().SetActive(false);
    notificationsAllowed =
        NotificationType::Notification | NotificationType::Reward | NotificationType::Offer;
}

void MenuOnlineChallenges::OnMenuOpen() {
    Menu::OnMenuOpen();
    inventoryFetchEnabled = false;
    loggedInventoryFetch_ = false;
    // The selection of the last visit is dropped, so that this visit builds its pages from an
    // empty state.
    selectedEventConfiguration = nullptr;
    selectedEventConfigurationNode = nullptr;
    selectedEventCollection = nullptr;
    selectedEventCollectionButton = nullptr;
    GameProfile::Instance()->returnToMenuAfterGame.clear();
    if (buttonsSimulate) buttonsSimulate->SetActive(GameProfile::Instance()->isDebugBuild);
}

void MenuOnlineChallenges::OnMenuOpened() {
    Menu::OnMenuOpened();
    if (panelEventCollections) panelEventCollections->OnMenuOpened();
    PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.IsReLoginRequired(false, false)) {
        if (!GameProfile::Instance()->GetLastPlayedEventCollection().empty()) {
            BuildEventCollections();
            CloseViews();
        } else {
            // The first visit explains the screen before it shows the events.
            panelWelcome->SetActive(true);
            panelEvents->SetActive(false);
            SetShown(buttonTeamEditor, false);
            for (const Handle<Node>& view : panelViews) view->SetActive(false);
            for (const Handle<Button>& button : buttonViews) SetShown(button, false);
            // On the welcome panel Next leads to the events: while IsBuilt is false, OnNextClicked
            // builds the collections and starts nothing.
            SetOn(buttonNext, true);
        }
        if (buttonNext && buttonNext->IsInteractable()) buttonNext->Select();
        SetNotificationsEnabled(true);
        // The old subscription goes first, so that opening the screen repeatedly leaves a single
        // one.
        relogin_.Cancel();
        relogin_ = PlayerAccount::onReLoginRequired().Subscribe(*this, [this] {
            // The report can arrive while another menu is in front. Only the current menu may lead
            // the player away, hence the checks before the login state is asked for again.
            if (IsOpen() && menuManager && menuManager->CurrentMenu.Get() == this &&
                PlayerAccount::Instance()->IsReLoginRequired(false, false)) {
                BackToMenu(menuManager->menuMain.Get(), true);
            }
        });
    } else {
        BackToMenu(menuManager->menuMain.Get(), true);
    }
    Every(
        kStatsSeconds, kStatsSeconds, [this] { UpdateEventStats(); }, TimeBase::Unscaled);
}

void MenuOnlineChallenges::OnMenuClose() {
    if (panelEventCollections) panelEventCollections->OnMenuClose();
    CancelAll();
    // Cancelled here and not in CancelAll, because OnReadyToStart and BackToMenu call that as well
    // before another menu is shown.
    relogin_.Cancel();
    Menu::OnMenuClose();
}

// Stops the menu's pending calls and the inventory updates. The flag has to fall together with the
// updates: if it stayed set, EnableInventoryFetchForReward would return at once and could not
// start them again.
void MenuOnlineChallenges::CancelAll() {
    CancelCalls();
    inventoryUpdates_.Cancel();
    inventoryFetchEnabled = false;
}

// The hidden welcome panel is the sign that the events are on show; no separate flag is kept.
// OnMenuOpened shows the panel on a first visit and BuildEventCollections hides it. Without a
// welcome panel the answer is false.
bool MenuOnlineChallenges::IsBuilt() const { return panelWelcome && !panelWelcome->IsActiveSelf(); }

void MenuOnlineChallenges::UpdateEventStats() {
    // The timer also fires while no page is selected, for example in a collection without events.
    if (selectedEventConfigurationNode) selectedEventConfigurationNode->UpdateLeaderboard(false);
}

// Controls

void MenuOnlineChallenges::OnNextClicked() {
    Click();
    // Next acts in stages: it leaves the welcome panel, then closes an open view, and only with
    // neither in the way does it start the event.
    if (!IsBuilt()) return BuildEventCollections();
    if (CloseViews()) return;
    StartEvent();
}

void MenuOnlineChallenges::OnBackClicked() {
    Click();
    // Back unwinds the same stages as Next, but its last step leaves the screen.
    if (!IsBuilt()) return BuildEventCollections();
    if (CloseViews()) return;
    BackToMenu(menuManager->menuGameMode.Get(), false);
}

void MenuOnlineChallenges::OnHomeClicked() {
    Click();
    if (IsBuilt()) {
        // CloseViews closes one view per call and reports whether it did, so the loop ends with
        // the first call that finds none open.
        while (CloseViews()) {
        }
    }
    BackToMenu(menuManager->menuGameMode.Get(), false);
}

void MenuOnlineChallenges::OnEventPrizesClicked() {
    Click();
    // The button is a toggle: a second press closes the view and returns to the pages.
    if (IsShown(panelEventPrizes ? Handle<Node>(panelEventPrizes->GetNode()) : Handle<Node>())) {
        CloseViews();
        return;
    }
    if (!selectedEventConfiguration || !panelEventPrizes) return;
    ShowView(panelEventPrizes->GetNode());
    // The table holds nothing to choose: its heading and its button lead to each other.
    LinkMove(buttonEventPrizes.Get(), MoveDirection::Up, focusableHeaderEventPrizes.Get());
    LinkMove(focusableHeaderEventPrizes.Get(), MoveDirection::Down, buttonEventPrizes.Get());
    panelEventPrizes->SetEventConfiguration(*selectedEventConfiguration);
    const PanelEventNode* page = selectedEventConfigurationNode.Get();
    // The heading needs both teams. With one missing it stays as SetEventConfiguration left it.
    if (page && page->teamHome && page->teamAway) {
        panelEventPrizes->labelEventName->SetText(EventName(page));
    }
    panelEventPrizes->UpdateLeaderboard();
}

void MenuOnlineChallenges::OnLeaderboardClicked() {
    Click();
    if (IsShown(LeaderboardView())) {
        CloseViews();
        return;
    }
    if (!selectedEventConfiguration || !panelLeaderboard) return;
    ShowView(LeaderboardView());
    // A freshly opened board starts at its top, while a refresh through LeaderboardUpdated follows
    // its caller's wish.
    RebuildLeaderboard(true);
}

void MenuOnlineChallenges::OnEventPageClicked(PanelEventNode& page) {
    // Only the page in view: a neighbour's edge is another event than the one Next starts.
    if (page.isLocked || &page != selectedEventConfigurationNode.Get()) return;
    // Clicking the page stands for pressing Next, so it obeys the same state. An event that was
    // already played has Next switched off, and a click on its page does nothing either.
    if (!buttonNext || !buttonNext->GetNode().IsActive() || !buttonNext->IsInteractable()) {
        return;
    }
    OnNextClicked();
}

void MenuOnlineChallenges::OnTeamEditorClicked() {
    Click();
    MenuTeamEditor* editor = menuManager ? menuManager->menuTeamEditor.Get() : nullptr;
    if (!editor) return;
    // The team is chosen before the editor is shown. Without a page or a home team the editor
    // opens without a choice from here.
    if (selectedEventConfigurationNode && selectedEventConfigurationNode->teamHome) {
        MenuTeamEditor::Select(*selectedEventConfigurationNode->teamHome);
    }
    menuManager->ShowMenu(editor);
    editor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

void MenuOnlineChallenges::OnRewardsClicked() {
    Click();
    if (menuManager && menuManager->menuItems) menuManager->ShowMenu(menuManager->menuItems.Get());
}

void MenuOnlineChallenges::OnRefreshEventCollectionsClicked() {
    Click();
    PlayerAccount::Instance()->UpdateEventCollections();
}

void MenuOnlineChallenges::OnRefreshInventoryClicked() {
    Click();
    PlayerAccount::Instance()->UpdateUserInventory();
}

// Views

bool MenuOnlineChallenges::IsShown(const Handle<Node>& view) const {
    return view && view->IsActiveSelf();
}

// Puts one view in the place of the event pages. All other views are hidden first, which keeps at
// most one open; CloseViews relies on that, as it closes only the first one it finds. The view
// must not be null.
void MenuOnlineChallenges::ShowView(const Handle<Node>& view) {
    Node* focused = GameEngineInput::Instance()->selectedObject();
    // Recorded before the focus moves into the view below, because CloseViews returns the focus to
    // this node. A focus already inside the view is not recorded, since it would name a control
    // that disappears with the view.
    if (!focused || !focused->IsWithin(*view)) viewOpener_ = focused;
    panelEventSelect->SetActive(false);
    for (const Handle<Node>& other : panelViews) other->SetActive(false);
    view->SetActive(true);
    // Has to come after the view is active: VerifyButtons looks at the open views to decide
    // whether Next stays on.
    VerifyButtons();
    if (Selectable* first = view->GetInChildren<Selectable>()) first->Select();
}

// The leaderboard view

Handle<Node> MenuOnlineChallenges::LeaderboardView() const {
    return panelLeaderboard ? Handle<Node>(panelLeaderboard->GetNode()) : Handle<Node>();
}

// Index of the row that holds the focus, or -1 if there is no board or the focus is elsewhere.
// Focus on a node inside a row counts as that row.
int MenuOnlineChallenges::FocusedLeaderboardRow() const {
    const Node* focused = GameEngineInput::Instance()->selectedObject();
    if (!focused || !panelLeaderboard) return -1;
    const std::vector<LeaderboardEntry*> rows = panelLeaderboard->Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (focused->IsWithin(rows[index]->GetNode())) return static_cast<int>(index);
    }
    return -1;
}

void MenuOnlineChallenges::RebuildLeaderboard(bool scrollToTop) {
    if (!selectedEventConfiguration || !panelLeaderboard) return;
    // The rows are made anew, and a player moving along them keeps the place.
    const int focusedRow = FocusedLeaderboardRow();
    ShowSpinner(std::nullopt);
    if (textLeaderboard) {
        textLeaderboard->SetText("LOADING LEADERBOARD...");
        textLeaderboard->GetNode().SetActive(true);
    }
    if (labelLeaderboardName) {
        labelLeaderboardName->SetText(EventName(selectedEventConfigurationNode.Get()));
    }
    // The answer comes through a callback, and by then the old rows are replaced. That is why the
    // focused row travels along as a number and not as a pointer to its entry.
    panelLeaderboard->UpdateLeaderboard(
        *this, selectedEventConfiguration->Leaderboard, leaderboardEntryTemplate, true, scrollToTop,
        Guarded([this, focusedRow] { OnLeaderboardDone(focusedRow); }));
}

// Finishes a rebuild of the board: it links the new rows for the focus, puts the focus back near
// its old place and replaces the loading text. The player's own entry may be missing, in which
// case own is null.
void MenuOnlineChallenges::OnLeaderboardDone(int focusedRow) {
    HideSpinner();
    const std::vector<LeaderboardEntry*> rows = panelLeaderboard->Rows();
    Selectable* own =
        panelLeaderboard->playerEntry ? panelLeaderboard->playerEntry->Control() : nullptr;
    Selectable* header = focusableHeaderLeaderboard.Get();
    // The view's buttons lie under the board: up from its button leads into the board, and down
    // from its heading to the first entry, or to the player's own row.
    LinkMove(buttonLeaderboard.Get(), MoveDirection::Up, own);
    // Links the two ends of the list. With three rows the way down is heading, row 0, then from
    // row 2 to the player's own entry and on to the leaderboard button; the steps between
    // neighbouring rows are not set here.
    if (!rows.empty()) {
        LinkMove(header, MoveDirection::Down, rows.front()->Control());
        LinkMove(rows.front()->Control(), MoveDirection::Up, header);
        LinkMove(rows.back()->Control(), MoveDirection::Down, own);
        LinkMove(own, MoveDirection::Up, rows.back()->Control());
    } else {
        if (auto* links = header ? header->GetNode().Get<GameEngineFocusable>() : nullptr) {
            // With no rows to pass through, the heading names the player's own entry first and the
            // leaderboard button after it.
            links->down = {own, buttonLeaderboard.Get()};
        }
        LinkMove(own, MoveDirection::Up, header);
    }
    LinkMove(own, MoveDirection::Down, buttonLeaderboard.Get());
    // The focus returns only if it was on a row before and the view is still open; otherwise it
    // would be pulled away from where the player has moved it.
    if (focusedRow >= 0 && !rows.empty() && IsShown(LeaderboardView())) {
        // The new board may be shorter. If row 9 had the focus and four rows came back, min(9, 3)
        // selects the last one, row 3.
        const auto index = std::min(static_cast<std::size_t>(focusedRow), rows.size() - 1);
        if (Selectable* row = rows[index]->Control()) row->Select();
    }
    if (textLeaderboard) {
        textLeaderboard->SetText("No one has played this event yet. Be the first on its board.");
        // The label that said the board was loading now carries the note for an empty board, and
        // is hidden as soon as there is a row.
        textLeaderboard->GetNode().SetActive(rows.empty());
    }
}

// Closes the open view, if there is one, and returns whether it did. Callers use the result to
// tell whether a press has been used up. Even with nothing open the buttons are verified again.
bool MenuOnlineChallenges::CloseViews() {
    const auto shown = std::ranges::find_if(
        panelViews, [](const Handle<Node>& view) { return view && view->IsActiveSelf(); });
    const bool closed = shown != panelViews.end();
    // Focus inside the view goes back to the control that opened it, such as a page's own way to
    // its prizes, or else to the view's button.
    Selectable* opener = nullptr;
    Selectable* viewButton = nullptr;
    if (closed) {
        // Read while the view is still active. A focus outside the view, such as on a footer
        // button, is left alone: opener and viewButton then both stay null.
        const Node* focused = GameEngineInput::Instance()->selectedObject();
        if (focused && focused->IsWithin(**shown)) {
            viewButton =
                *shown == LeaderboardView() ? buttonLeaderboard.Get() : buttonEventPrizes.Get();
            opener = viewOpener_ ? viewOpener_->Get<Selectable>() : nullptr;
        }
        (*shown)->SetActive(false);
        panelEventSelect->SetActive(true);
        for (const Handle<Button>& button : buttonViews) SetShown(button, true);
    }
    VerifyButtons();
    // Up from the buttons leads to the pages again, not to a board that is gone.
    if (closed) LinkNavigation();
    // Comes after VerifyButtons on purpose. The opener may be a page's own prize button, which
    // that call switches on or off, so IsSelectable judges its final state. If it cannot take the
    // focus, the view's footer button does.
    if (GameEngineFocusable::IsSelectable(opener)) {
        opener->Select();
    } else if (viewButton) {
        viewButton->Select();
    }
    return closed;
}

// When the focus sits on a page that is no longer the selected one, it moves to the control of the
// same name on the selected page. A player who presses the next arrow thus stays on the next
// arrow. Focus outside the pages is not touched.
void MenuOnlineChallenges::KeepFocusOnSelectedPage() {
    PanelEventNode* page = selectedEventConfigurationNode.Get();
    GameEngineInput& input = *GameEngineInput::Instance();
    Node* focused = input.selectedObject();
    if (!page || !focused || focused->IsWithin(page->GetNode())) return;
    for (PanelEventNode* other : Pages()) {
        // Only a focus within another page is carried over, and only if the selected page has a
        // node of that name; otherwise it stays where it is.
        if (other == page || !focused->IsWithin(other->GetNode())) continue;
        if (Node* same = page->GetNode().FindDescendant(focused->name)) {
            input.SetSelectedObject(same);
        }
    }
}

// Sets where the arrow keys and the pad lead between tabs, page and footer. The page's arrows,
// video and prize button belong to one page, so the links must be set again whenever the selected
// page changes. Buttons that are missing as a source are skipped.
void MenuOnlineChallenges::LinkNavigation() {
    const auto focusable = [](const Handle<Button>& button) -> GameEngineFocusable* {
        return button ? button->GetNode().Get<GameEngineFocusable>() : nullptr;
    };
    const auto link = [&](const Handle<Button>& from, MoveDirection direction, Selectable* to) {
        if (GameEngineFocusable* source = focusable(from)) source->SetNavigation(direction, to);
    };
    Selectable* tab =
        selectedEventCollectionButton ? selectedEventCollectionButton->button.Get() : nullptr;
    PanelEventNode* page = selectedEventConfigurationNode.Get();
    Selectable* prev = page ? page->buttonPrevEvent.Get() : nullptr;
    Selectable* next = page ? page->buttonNextEvent.Get() : nullptr;
    KeepFocusOnSelectedPage();
    if (page) {
        link(page->buttonPrevEvent, MoveDirection::Left, tab);
        link(page->buttonPrevEvent, MoveDirection::Right, next);
        link(page->buttonPrevEvent, MoveDirection::Down, buttonEventPrizes.Get());
        link(page->buttonNextEvent, MoveDirection::Left, prev);
        // The page's video lies under its arrows, above the buttons.
        Selectable* video = page->buttonWatchVideo.Get();
        // With a video button the way down from the next arrow is the video first; without one it
        // goes straight to Next.
        link(page->buttonNextEvent, MoveDirection::Down, video ? video : buttonNext.Get());
        link(page->buttonWatchVideo, MoveDirection::Up, next);
        link(page->buttonWatchVideo, MoveDirection::Left, prev);
        link(page->buttonWatchVideo, MoveDirection::Right, next);
        // Down from there to the row of the player's place, which a played event does not show.
        if (GameEngineFocusable* source = focusable(page->buttonWatchVideo)) {
            source->down = {page->buttonEventStats.Get(), buttonNext.Get()};
        }
        // The way back up mirrors the way down: to the video if the page has one, else to the next
        // arrow.
        link(page->buttonEventStats, MoveDirection::Up, video ? video : next);
        link(page->buttonEventStats, MoveDirection::Left, prev);
        link(page->buttonEventStats, MoveDirection::Right, next);
        link(page->buttonEventStats, MoveDirection::Down, buttonNext.Get());
    }
    // The footer buttons outlive the pages, so their way up is pointed at the arrow of the current
    // page each time. Without a page it is set to null.
    for (const Handle<Button>& button :
         {buttonEventPrizes, buttonLeaderboard, buttonTeamEditor, buttonNext}) {
        link(button, MoveDirection::Up, next);
    }
    if (!panelEventCollections) return;
    // The tabs stay while pages change as well, so their way to the right is renewed for the
    // current page's arrow.
    for (EventCollectionButton* other : panelEventCollections->Tabs()) {
        if (GameEngineFocusable* source = other->button->GetNode().Get<GameEngineFocusable>()) {
            source->SetNavigation(MoveDirection::Right, prev);
        }
    }
}

// Derives the state of the buttons from the selection and the open view, and keeps nothing of its
// own. It has to run again after a change to either of them.
void MenuOnlineChallenges::VerifyButtons() {
    for (const Handle<Button>& button : buttonViews) SetShown(button, true);
    if (!IsBuilt()) {
        // On the welcome panel Next must stay on, as it leads to the events, while the view
        // buttons have nothing to show yet.
        SetOn(buttonNext, true);
        for (const Handle<Button>& button : buttonViews) SetShown(button, false);
        return;
    }
    const auto setViews = [this](bool on) {
        for (const Handle<Button>& button : buttonViews) SetOn(button, on);
    };
    // The cases are tried in order. A locked event, or one without both teams, switches everything
    // off; a played one refuses a new start but still opens its prizes and board; any other can be
    // started.
    if (selectedEventConfiguration && selectedEventCollection && selectedEventConfigurationNode) {
        const PanelEventNode& page = *selectedEventConfigurationNode;
        // Title data may name a team that this game does not have; such an event has no match.
        if (page.isLocked || !page.teamHome || !page.teamAway) {
            SetOn(buttonNext, false);
            setViews(false);
        } else if (selectedEventConfigurationNode->didPlay()) {
            SetOn(buttonNext, false);
            setViews(true);
        } else {
            setViews(true);
            // While a view covers the pages, Next is off, so an event cannot be started from
            // behind its prizes or its board.
            const bool viewOpen = IsShown(LeaderboardView()) ||
                                  (panelEventPrizes && panelEventPrizes->GetNode().IsActiveSelf());
            SetOn(buttonNext, !viewOpen);
            // Must follow setViews(true), which would switch these two buttons on again.
            if (selectedEventCollection->HideLeaderboard) SetOn(buttonLeaderboard, false);
            if (selectedEventCollection->HidePrizes) SetOn(buttonEventPrizes, false);
        }
    } else {
        SetOn(buttonNext, false);
        setViews(false);
    }
    // A page's own way to its prizes goes only where the screen's does, and only for the page in
    // view.
    const bool prizes = buttonEventPrizes && buttonEventPrizes->GetNode().IsActiveSelf() &&
                        buttonEventPrizes->IsInteractableSelf();
    // Runs last, because it reads the state that the steps above gave the screen's prize button.
    // Pages other than the selected one have theirs switched off.
    for (PanelEventNode* page : Pages()) {
        SetOn(page->buttonEventStats, prizes && page == selectedEventConfigurationNode.Get());
    }
}

// Collections and pages

void MenuOnlineChallenges::BuildEventCollections() {
    // Hiding the welcome panel turns IsBuilt true. It has to happen before VerifyButtons below,
    // which would otherwise still treat the screen as the welcome step and hide the view buttons.
    panelWelcome->SetActive(false);
    panelEvents->SetActive(true);
    if (panelEventCollections) panelEventCollections->BuildEventCollection();
    SetShown(buttonTeamEditor, true);
    VerifyButtons();
}

// To be called when the title data's collections are replaced. The selection points into the old
// records, so it is cleared before a button, a timer or a view can read it.
void MenuOnlineChallenges::ForgetReplacedCollections() {
    selectedEventConfiguration = nullptr;
    selectedEventConfigurationNode = nullptr;
    selectedEventCollection = nullptr;
    selectedEventCollectionButton = nullptr;
    // The prize panel keeps its own reference to the event, which has to go as well.
    if (panelEventPrizes) panelEventPrizes->eventConfiguration = nullptr;
    // The pages show the old records; the selection that follows builds them again.
    if (scrollViewEvents) {
        scrollViewEvents->content().DestroyChildren();
    }
}

void MenuOnlineChallenges::OnEventCollectionSelect(EventCollectionButton* button) {
    // An event of another collection must not outlive the change of tab. Clearing it also makes
    // skip false below, so the pages are built for the new collection.
    if (button && button->eventCollection != selectedEventCollection) {
        selectedEventConfiguration = nullptr;
    }
    const bool skip =
        button && selectedEventCollection && selectedEventConfiguration &&
        selectedEventConfiguration->UniqueID == button->eventCollection->uniqueKey() &&
        !button->eventCollection->hasChanged;
    if (button) {
        button->Select(true);
        selectedEventCollection = button->eventCollection;
        selectedEventCollectionButton = button;
        // Besides marking the tab to return to, this is what OnMenuOpened checks to pass over the
        // welcome panel.
        GameProfile::Instance()->SetLastPlayedEventCollection(*button->eventCollection);
    } else {
        selectedEventCollection = nullptr;
        selectedEventCollectionButton = nullptr;
    }
    // An open view belongs to the event that was selected until now, so it closes before the pages
    // change.
    CloseViews();
    if (!skip) BuildEventPages();
}

// Collects the pages from the scroll view's children at every call, so that no list of its own can
// go stale when the pages are destroyed. Children without a PanelEventNode are left out.
std::vector<PanelEventNode*> MenuOnlineChallenges::Pages() const {
    std::vector<PanelEventNode*> pages;
    if (!scrollViewEvents) return pages;
    for (Node* child : scrollViewEvents->content().Children()) {
        if (auto* page = child->Get<PanelEventNode>()) pages.push_back(page);
    }
    return pages;
}

void MenuOnlineChallenges::BuildEventPages() {
    panelEventSelect->SetActive(true);
    scrollViewEvents->content().DestroyChildren();
    // The old selection goes with the old pages. It also has to be empty so that OnEventSelected,
    // called at the end, accepts the start page as a new one.
    selectedEventConfiguration = nullptr;
    selectedEventConfigurationNode = nullptr;
    if (panelFeePrizeInfo) panelFeePrizeInfo->GetNode().SetActive(false);
    if (!selectedEventCollection) {
        // Without a collection the scroll view is still rebuilt, so that it reflects its emptied
        // content.
        scrollViewEvents->RebuildContent();
        VerifyButtons();
        return;
    }
    GameProfile& profile = *GameProfile::Instance();
    const bool lastPlayedCollection =
        profile.GetLastPlayedEventCollection() == selectedEventCollection->uniqueKey();
    const std::string lastPlayedEvent = profile.GetLastPlayedEvent(*selectedEventCollection);
    int startPage = 0;
    int index = 0;
    for (EventConfiguration& event : selectedEventCollection->EventConfigurations) {
        // Disabled events get no page and no index, so index matches the position in the scroll
        // view. With events A, B and C, B disabled and C played last, C is page 1 and startPage
        // becomes 1, while its panelNodeIndex, counted from one, is 2.
        if (event.Disabled) continue;
        PanelEventNode& page = pageTemplate(scrollViewEvents->content());
        page.panelNodeIndex = index + 1;
        page.viewport = UiRect::Of(scrollViewEvents->GetNode());
        page.SetEventConfiguration(event);
        page.isLocked = event.IsLocked();
        if (lastPlayedCollection && event.UniqueID == lastPlayedEvent) startPage = index;
        ++index;
    }
    scrollViewEvents->RebuildContent();
    scrollViewEvents->ScrollTo(startPage, false);
    // The view tells of a page only once it moves, and page 0 is where it stands already.
    const std::vector<PanelEventNode*> pages = Pages();
    // False for a collection without enabled events: startPage is 0 and there are no pages, so
    // nothing is selected.
    if (startPage < static_cast<int>(pages.size())) {
        OnEventSelected(startPage, &pages[static_cast<std::size_t>(startPage)]->GetNode());
    }
    VerifyButtons();
}

// Makes the page in view the selected event. It is called by the scroll view when the page changes
// and directly by BuildEventPages for the first one.
void MenuOnlineChallenges::OnEventSelected(int /*index*/, Node* pageNode) {
    if (!IsOpen() || !pageNode) return;
    auto* page = pageNode->Get<PanelEventNode>();
    // The same page may be reported twice, once by the scroll view and once by BuildEventPages;
    // the second report changes nothing.
    if (page && page == selectedEventConfigurationNode.Get()) return;
    if (panelFeePrizeInfo) panelFeePrizeInfo->GetNode().SetActive(false);
    selectedEventConfigurationNode = page;
    if (page && page->eventConfiguration()) {
        // The page keeps to the title data's record, which the screen may change.
        selectedEventConfiguration = const_cast<EventConfiguration*>(page->eventConfiguration());
        page->Refresh();
        page->UpdateLeaderboard(true);
        if (panelFeePrizeInfo) {
            panelFeePrizeInfo->panelPrizeInfo->SetPrice(selectedEventConfiguration->Prize);
            panelFeePrizeInfo->panelFeeInfo->SetPrice(selectedEventConfiguration->Fee);
            panelFeePrizeInfo->GetNode().SetActive(true);
        }
    }
    if (selectedEventConfiguration && selectedEventCollection) {
        // Remembered per collection, so that BuildEventPages can open at this event again.
        GameProfile::Instance()->SetLastPlayedEvent(*selectedEventCollection,
                                                    *selectedEventConfiguration);
    }
    VerifyButtons();
    LinkNavigation();
}

void MenuOnlineChallenges::SelectPrevEvent() {
    Click();
    if (scrollViewEvents) scrollViewEvents->ScrollPrev(false);
    // After the press has finished with the arrow of the page that goes.
    After(
        0, [this] { KeepFocusOnSelectedPage(); }, TimeBase::Unscaled);
}

void MenuOnlineChallenges::SelectNextEvent() {
    Click();
    if (scrollViewEvents) scrollViewEvents->ScrollNext(false);
    // Put off until the press is over, as in SelectPrevEvent.
    After(
        0, [this] { KeepFocusOnSelectedPage(); }, TimeBase::Unscaled);
}

// A page reports that its leaderboard has new data. Reports from pages other than the selected one
// are ignored, since the views show only the selected event, and of the views only an open one is
// refreshed.
void MenuOnlineChallenges::LeaderboardUpdated(PanelEventNode& page, bool scrollToTop) {
    if (page.eventConfiguration() != selectedEventConfiguration) return;
    if (panelEventPrizes && panelEventPrizes->GetNode().IsActiveSelf()) {
        panelEventPrizes->UpdateLeaderboard();
    }
    if (IsShown(LeaderboardView())) RebuildLeaderboard(scrollToTop);
}

// Starts the regular inventory updates; further calls do nothing while they run. CancelAll can
// stop them and a later call start them again within one visit, which is why the log line has a
// flag of its own that only OnMenuOpen resets.
void MenuOnlineChallenges::EnableInventoryFetchForReward() {
    if (inventoryFetchEnabled) return;
    if (!loggedInventoryFetch_) LogInfo("MenuOnlineChallenge: Enable Inventory fetch...");
    loggedInventoryFetch_ = true;
    inventoryFetchEnabled = true;
    inventoryUpdates_ = Every(
        kInventorySeconds, kInventorySeconds,
        [] { PlayerAccount::Instance()->UpdateUserInventory(); }, TimeBase::Unscaled);
}

// Starting an event

void MenuOnlineChallenges::StartEvent() {
    if (!selectedEventCollection || !selectedEventConfiguration ||
        !selectedEventConfigurationNode) {
        return;
    }
    PanelEventNode& page = *selectedEventConfigurationNode;
    // Teams come from title data: an event whose team this game does not know has no match.
    if (page.isLocked || !page.teamHome || !page.teamAway) return;
    // Each of the three callbacks below takes the spinner down again; a further outcome would have
    // to do the same.
    ShowSpinner(std::nullopt);
    PlayerAccount::Instance()->PrepareStartEvent(
        *selectedEventConfiguration, false, Guarded([this] { OnReadyToStart(); }),
        Guarded([this](int required) { OnInsufficientCoins(required); }),
        Guarded([this](const auto&...) {
            HideSpinner();
            // A failure may mean that the login has run out. Then the player goes to the main menu
            // to log in; otherwise the screen stays as it is.
            if (PlayerAccount::Instance()->IsReLoginRequired(false, false)) {
                BackToMenu(menuManager->menuMain.Get(), true);
            }
        }));
}

void MenuOnlineChallenges::OnReadyToStart() {
    HideSpinner();
    // The answer can come after the player has left the screen; the match must not open over
    // another menu then.
    if (!IsOpen()) return;
    // Tries again every second until the popup is gone. A popup that stays for 2.5 seconds is
    // found closed at the third retry, after 3 seconds.
    if (NotificationIsShown()) {
        After(
            kNotificationWaitSeconds, [this] { OnReadyToStart(); }, TimeBase::Unscaled);
        return;
    }
    // Checked again although StartEvent did so, because the selection can change while the answer
    // or the popup is awaited.
    if (!selectedEventConfiguration || !selectedEventConfigurationNode ||
        !selectedEventCollection) {
        return;
    }
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedGameModeDefinition = gameModeDefinition;
    // The profile gets a copy of its own. The selected record lies in the title data, which can be
    // replaced while the match still needs the event.
    profile.selectedEventConfiguration =
        std::make_shared<EventConfiguration>(*selectedEventConfiguration);
    profile.selectedDivisionDefinition = nullptr;
    profile.selectedTeam1 = selectedEventConfigurationNode->teamHome;
    profile.selectedTeam2 = selectedEventConfigurationNode->teamAway;
    profile.homeMatch = true;
    profile.selectedNumberOfPlayers = 1;
    // Stops the timers and the inventory updates before the next menu takes over.
    CancelAll();
    selectedEventCollection->SetNew(false);
    selectedEventCollection->SetLastPlayedResetTime();
    if (menuGameSettings) menuManager->ShowMenu(menuGameSettings.Get());
}

void MenuOnlineChallenges::OnInsufficientCoins(int required) {
    HideSpinner();
    if (!IsOpen() || !menuOutOfCoinsPopup) return;
    // The popup is told the shortfall and not the price: with 500 required and a balance of 320 it
    // shows 180.
    const int missing = required - PlayerAccount::Instance()->GetVirtualCurrencyBalance("CN");
    menuManager->PushMenu(menuOutOfCoinsPopup.Get());
    menuOutOfCoinsPopup->Show("CN", missing, Guarded([this] {
                                  // The shop can be opened only if the menu manager has one;
                                  // otherwise the popup's callback does nothing.
                                  if (!menuManager->menuItems) return;
                                  menuManager->ShowMenu(menuManager->menuItems.Get());
                                  menuManager->menuItems->ShowCurrency("CN", "INSUFFICIENT COINS");
                              }));
}

// Leaves the screen after stopping its pending calls. With relogin set, PlayerAccount takes over
// and receives the target menu; otherwise the menu is shown directly, and a null menu leaves the
// screen where it is.
void MenuOnlineChallenges::BackToMenu(Menu* menu, bool relogin) {
    CancelAll();
    if (relogin) {
        PlayerAccount::Instance()->Relogin(*menuManager, menu);
    } else if (menu) {
        menuManager->ShowMenu(menu);
    }
}

}  // namespace dravelin
