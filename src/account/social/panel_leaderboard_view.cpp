/*
 * Builds the nodes of the leaderboard panel and its rows, and hands the parts to the components
 * that fill them later. BuildLeaderboardRow lays out one plate and stores its labels and images in
 * a LeaderboardEntry. BuildPanelLeaderboard uses it twice: at once for the own row, and inside the
 * row template that the panel calls for each entry of an answer.
 */
#include "account/social/panel_leaderboard_view.h"

#include "account/social/panel_leaderboard.h"
#include "menus/widgets/rank_status.h"
#include "platform/canvas/controls/button.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/controls.h"
#include "ui/theme/theme.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

using namespace theme;

namespace {

// The name takes the width that the fixed slots leave. In a coin row these take 56 + 40 + 36 + 44
// + 150 = 326, before gaps and padding.
constexpr float kRowHeight = 64;
constexpr float kPlaceWidth = 56;
constexpr float kPictureSize = 40;
constexpr float kFlagWidth = 36, kFlagHeight = 24;
constexpr float kBadgeSize = 44;
constexpr float kAmountWidth = 150;
// Holds the number and the ball: 96 - 28 leaves 68 for the number, less the gap between them.
constexpr float kGoalsWidth = 96;
constexpr float kBallSize = 28;

}  // namespace

LeaderboardEntry& BuildLeaderboardRow(Box parent, Tone tone, std::string name, float height,
                                      LeaderboardAmount amount) {
    const auto outer = parent.Stack().Height(height).Named(std::move(name));
    auto& entry = outer.node().Add<LeaderboardEntry>();
    // The entry sits on the node that holds this row, so the reference lasts as long as the press
    // can come. OnClicked looks up onClicked at the press, which lets the panel set it after
    // building.
    const auto row = outer.ListRow([&entry] { entry.OnClicked(); }).Stretch();
    if (tone != Tone::Panel) row->face->SetStyle(SurfaceStyle(tone, kControlRadius));
    entry.panelBackground = row.node();
    entry.labelRank = row.Label({}, Type::Number).Centered().Width(kPlaceWidth);
    // Slots of their own, so that names line up whether or not the pictures show.
    entry.imageProfile = row.Stack()
                             .Size(kPictureSize, kPictureSize)
                             .Icon(icon::kProfile, kPictureSize)
                             .Tinted(kSky);
    entry.imageCountry = row.Stack().Size(kFlagWidth, kFlagHeight).Art();
    entry.labelName = row.Label({}, Type::Strong).Aligned(Align::Left).Verbatim().Grow();
    const auto badge = row.Stack().Size(kBadgeSize, kBadgeSize);
    entry.rankStatus = &BuildRankStatus(badge.node());
    // Exactly one of labelCurrency and labelScore is set here, and that decides how the panel
    // shows the amount.
    if (amount == LeaderboardAmount::Coins) {
        entry.labelCurrency = row.Amount().Width(kAmountWidth);
    } else {
        const auto goals = row.Row(kSmallGap).Width(kGoalsWidth);
        entry.labelScore = goals.Label({}, Type::Number).Aligned(Align::Right).Tinted(kGold).Grow();
        goals.Icon(icon::kBall, kBallSize);
    }
    return entry;
}

PanelLeaderboard& BuildPanelLeaderboard(Node& parent) {
    const Box area(parent);
    const auto column = area.Column(kSmallGap).Stretch().Named("PanelLeaderboard");
    auto& panel = column.node().Add<PanelLeaderboard>();
    const auto shelf = column.Shape(SunkenStyle(kCardRadius)).Grow();
    const auto list = shelf.List(kVertical, kSmallGap).Stretch(Insets::All(kSmallGap));
    panel.scrollView = list;
    panel.scrollRect = &UiRect::Of(list.node());
    panel.content = list.Content().node();
    // Placed on the shelf and not in the list's content, whose children are destroyed at each
    // refresh.
    panel.labelEmpty = shelf.EmptyLabel({}, picture::kRanking).Named("BoardEmpty").Hidden();
    panel.rowTemplate = [](Node& content) -> LeaderboardEntry& {
        return BuildLeaderboardRow(Box(content), Tone::Panel, "LeaderboardEntry", kRowHeight,
                                   LeaderboardAmount::Coins);
    };
    // Outside the list's content, so the own row does not scroll, survives RemoveRows and is not
    // among Rows().
    panel.playerEntry = &BuildLeaderboardRow(column, Tone::Teal, "PlayerEntry", kRowHeight,
                                             LeaderboardAmount::Coins);
    return panel;
}

}  // namespace dravelin
