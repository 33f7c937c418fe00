/*
 * Lays out the rankings screen and hands its controls to MenuLeaderboard, which fills them later.
 * The left column holds the list of rankings above the prize panel, and the rest of the width goes
 * to the chosen board and its header. Ranking rows are not built here: BuildRankingNode is stored
 * as the menu's template, and the menu calls it once for each row it adds.
 */
#include "account/social/menu_leaderboard.h"
#include "account/social/panel_leaderboard.h"
#include "account/social/panel_leaderboard_view.h"
#include "platform/canvas/controls/button.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/controls.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kRankingsWidth = 380;
// The name takes 26 of these 84, which leaves at most 58 for the wrapped info text; the 52 picture
// fits within the height.
constexpr float kRankingHeight = 84;
constexpr float kPictureSize = 52;
constexpr float kLeagueBadgeSize = 40;
constexpr float kPrizeLineHeight = 24;
constexpr float kResetTextHeight = 44;

RankingNode& BuildRankingNode(Node& content) {
    const auto outer = Box(content).Stack().Height(kRankingHeight).Named("RankingNode");
    auto& node = outer.node().Add<RankingNode>();
    // No click handler yet: AddRankingNode subscribes one once it knows the row's ranking.
    const auto row = outer.ListRow(nullptr).Stretch();
    node.button = &*row;
    // The chosen board keeps the mark, also while the focus is elsewhere.
    row->mark->SetColor(ChoiceButton::kChosen);
    node.imageSelected = row->mark->GetNode();
    // Starts unmarked; SetSelected switches this node on and off.
    node.imageSelected->SetActive(false);
    // Each row holds all four pictures, because its type is known only when SetRanking runs.
    node.spriteDaily = LoadTexture(picture::kRankingDaily);
    node.spriteWeekly = LoadTexture(picture::kRankingWeekly);
    node.spriteLeague = LoadTexture(picture::kRankingLeague);
    node.spriteDefault = LoadTexture(picture::kRankingDefault);
    node.imageStatistics = row.Art().Size(kPictureSize, kPictureSize);
    const auto texts = row.Column(0).Grow();
    node.labelName = texts.Label({}, Type::Subheading).Aligned(Align::Left).Height(26);
    // A league's line is long; it wraps rather than being cut.
    node.labelInfo = texts.Label({}, Type::Note).Aligned(Align::TopLeft).Grow();
    // Stays hidden until SetRanking is given a badge.
    node.imageSub = row.Art().Size(kLeagueBadgeSize, kLeagueBadgeSize).Hidden();
    return node;
}

// Returns only the text's handle, which the menu fills with a line such as "#1 will earn 500".
Handle<Text> PrizeLine(Box details) {
    const auto line = details.Row(kSmallGap).Height(kPrizeLineHeight);
    line.Icon(icon::kTrophy, 20).Tinted(kGold);
    return line.Label({}, Type::Strong).Aligned(Align::Left).Grow();
}

}  // namespace

void BuildMenuLeaderboard(MenuLeaderboard& menu) {
    const Page page(menu, "RANKINGS");
    menu.buttonBack = &*page.Back([&menu] { menu.OnBackClicked(); });
    menu.buttonHome = &*page.Home([&menu] { menu.OnHomeClicked(); });

    const auto body = page.Row(kGap).Grow();

    // The rankings to choose from, over the prizes of the chosen one
    const auto side = body.Column(kGap).Width(kRankingsWidth);
    const auto shelf = side.Shape(SunkenStyle(kCardRadius)).Grow();
    const auto rankings = shelf.List(kVertical, kSmallGap).Stretch(Insets::All(kSmallGap));
    menu.scrollViewRankings = rankings;
    menu.rankingsContent = rankings.Content().node();
    menu.rankingTemplate = BuildRankingNode;
    // Hidden until OnLeaderboardDone has prizes or a reset time to show.
    const auto details = side.Panel().Named("ResetDetails").Hidden();
    menu.panelResetDetails = details.node();
    menu.labelResetTime = details.Label({}, Type::Body).Height(kResetTextHeight);
    menu.labelRank1 = PrizeLine(details);
    menu.labelRank2 = PrizeLine(details);
    menu.labelRank3 = PrizeLine(details);

    // The chosen board
    const auto board = body.Column(kSmallGap).Grow();
    menu.labelLeaderboardHeader =
        board.Label({}, Type::Heading).Aligned(Align::Left).Height(32).Named("BoardHeader");
    const auto area = board.Stack().Grow();
    PanelLeaderboard& panel = BuildPanelLeaderboard(area.node());
    menu.panelLeaderboard = &panel;
}

}  // namespace dravelin
