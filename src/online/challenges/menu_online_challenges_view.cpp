#include "account/social/panel_leaderboard.h"
#include "account/social/panel_leaderboard_view.h"
#include "economy/coins/panel_price_info.h"
#include "economy/events/event_collection_tabs.h"
#include "economy/events/panel_event_info.h"
#include "economy/events/panel_event_node.h"
#include "menus/widgets/rank_status.h"
#include "online/challenges/menu_online_challenges.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {
constexpr float kTabsWidth = 300;
constexpr float kViewButtonWidth = 190;

constexpr float kEntryHeight = 56;
constexpr float kHeadingHeight = 32;

/// Lies over a view's heading and holds a controller's focus there, so that the view is entered
/// and left by moves also while it has nothing else to choose. There is nothing to tap on it.
Selectable& AddHeadingAnchor(Box heading, std::string name) {
    const auto frame = heading.Shape({.fill = kClear}).Named(std::move(name));
    auto& anchor = frame.node().Add<Button>();
    Dress(anchor, *frame, kControlRadius);
    frame->catchesPointer = false;
    return anchor;
}

/// A row of an event's board, which counts the goals scored.
LeaderboardEntry& AddEventLeaderboardEntry(Box parent, Tone tone, std::string name) {
    return BuildLeaderboardRow(parent, tone, std::move(name), kEntryHeight,
                               LeaderboardAmount::Goals);
}

/// The board of the chosen event over the player's own row; the view is the panel's node.
PanelLeaderboard& AddEventLeaderboard(MenuOnlineChallenges& menu, Box parent) {
    const auto view = parent.Panel().Named("LeaderboardView");
    auto& panel = view.node().Add<PanelLeaderboard>();
    const auto name = view.Label({}, Type::Heading).Height(kHeadingHeight);
    menu.labelLeaderboardName = name;
    menu.focusableHeaderLeaderboard = &AddHeadingAnchor(name, "HeaderLeaderboard");
    const auto shelf = view.Shape(SunkenStyle(kCardRadius)).Grow();
    const auto list = shelf.List(kVertical, kSmallGap).Stretch(Insets::All(kSmallGap));
    panel.scrollView = list;
    panel.scrollRect = &UiRect::Of(list.node());
    panel.content = list.Content().node();
    menu.textLeaderboard = shelf.Label("LOADING LEADERBOARD...", Type::Lead)
                               .Centered()
                               .Stretch(Insets::All(kGap))
                               .Named("LeaderboardNote");
    menu.leaderboardEntryTemplate = [](Node& content) -> LeaderboardEntry& {
        return AddEventLeaderboardEntry(Box(content), Tone::Panel, "LeaderboardEntry");
    };
    panel.rowTemplate = menu.leaderboardEntryTemplate;
    panel.playerEntry = &AddEventLeaderboardEntry(view, Tone::Teal, "PlayerEntry");
    return panel;
}

/// The title bar's tools: the developer's refreshes, and the way to the shop.
void AddTools(MenuOnlineChallenges& menu, Box tools) {
    const auto simulate = tools.Row(kSmallGap).Named("SimulateButtons");
    menu.buttonsSimulate = simulate;
    simulate
        .Secondary(
            "EVENTS", [&menu] { menu.OnRefreshEventCollectionsClicked(); }, icon::kRefresh)
        .Height(kTouchSize);
    simulate
        .Secondary(
            "ITEMS", [&menu] { menu.OnRefreshInventoryClicked(); }, icon::kRefresh)
        .Height(kTouchSize);
    // The footer is full on a narrow screen; the title bar has room.
    tools
        .Secondary(
            "SHOP", [&menu] { menu.OnRewardsClicked(); }, icon::kShop)
        .Named("ButtonRewards")
        .Height(kTouchSize);
}

/// What the first visit shows in place of the events.
void AddWelcome(MenuOnlineChallenges& menu, Box body) {
    const auto welcome = body.Panel().Named("PanelWelcome").Hidden();
    menu.panelWelcome = welcome.node();
    welcome.Spacer();
    welcome.Art(picture::kTrophy).Height(160);
    welcome.Label("PLAY THE EVENTS OF THE DAY", Type::Title).Centered().Height(48);
    welcome
        .Label(
            "Every event is one match. Score the most goals to top its board and win its coins. "
            "New events come every day.",
            Type::Lead)
        .Centered()
        .Height(64);
    welcome.Spacer();
}

void AddCollectionTabs(MenuOnlineChallenges& menu, Box events) {
    const auto shelf = events.Shape(SunkenStyle(kCardRadius)).Width(kTabsWidth);
    const auto tabs =
        shelf.List(kVertical, kSmallGap).Stretch(Insets::All(kSmallGap)).Named("Collections");
    auto& column = tabs.node().Add<PanelEventCollections>();
    column.scrollView = tabs;
    column.content = tabs.Content().node();
    column.tabTemplate = AddEventCollectionButton;
    menu.panelEventCollections = column;
}

/// The pages of the chosen collection, and the prize and board views over them.
void AddEventViews(MenuOnlineChallenges& menu, Box events) {
    const auto views = events.Stack().Grow();
    const auto pages = views.Carousel(1, Box::Arrows::No).Named("EventPages");
    menu.panelEventSelect = pages.node();
    menu.scrollViewEvents = pages;
    menu.pageTemplate = [&menu](Node& content) -> PanelEventNode& {
        return AddPanelEventNode(content, menu);
    };

    const auto prizes = AddPanelEventInfo(views.Panel().Named("PrizeView"));
    menu.panelEventPrizes = prizes;
    menu.focusableHeaderEventPrizes =
        &AddHeadingAnchor(Box(prizes->labelEventName->GetNode()), "HeaderEventPrizes");
    PanelLeaderboard& board = AddEventLeaderboard(menu, views);
    menu.panelLeaderboard = &board;
    menu.panelViews = {prizes.node(), board.GetNode()};
}

/// The view buttons, the team editor, the fee and the play button.
void AddFooter(MenuOnlineChallenges& menu, Area footer) {
    menu.buttonEventPrizes =
        footer
            .Secondary(
                "PRIZES", [&menu] { menu.OnEventPrizesClicked(); }, icon::kTrophy)
            .Width(kViewButtonWidth);
    menu.buttonLeaderboard =
        footer
            .Secondary(
                "BOARD", [&menu] { menu.OnLeaderboardClicked(); }, icon::kRanking)
            .Width(kViewButtonWidth);
    menu.buttonViews = {menu.buttonEventPrizes, menu.buttonLeaderboard};
    menu.buttonTeamEditor =
        footer
            .Secondary(
                "MY TEAM", [&menu] { menu.OnTeamEditorClicked(); }, icon::kShirt)
            .Width(kViewButtonWidth);
    footer.Spacer();
    menu.panelFeePrizeInfo = AddPanelFeePrizeInfo(footer).Hidden();
    menu.buttonNext = footer
                          .Primary(
                              "PLAY", [&menu] { menu.OnNextClicked(); }, icon::kPlay)
                          .FocusFirst();
}

}  // namespace

void BuildMenuOnlineChallenges(MenuOnlineChallenges& menu) {
    const Page page(menu, "DAILY GAMES");
    page.Back([&menu] { menu.OnBackClicked(); });
    AddTools(menu, page.Bar());
    page.Home([&menu] { menu.OnHomeClicked(); });

    const auto body = page.Stack().Grow();
    AddWelcome(menu, body);
    const auto events = body.Row(kGap).Named("PanelEvents");
    menu.panelEvents = events.node();
    AddCollectionTabs(menu, events);
    AddEventViews(menu, events);
    AddFooter(menu, page.Footer());
}

}  // namespace dravelin
