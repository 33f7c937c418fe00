/*
 * Lays out the bracket as a row of columns, one for each round, with the final in the middle and
 * connecting lines in the gaps. Ties and lines take their heights from the same fractions of the
 * column, so they meet at any panel size. Each tie keeps its cell, by which it is filled later,
 * and the parts that a smaller bracket hides are collected along the way.
 */
#include <fmt/format.h>

#include "data/screens/season/knockout_panel.h"

namespace dravelin {

using namespace theme;

namespace {

// The height is fixed, so four ties in a column need at least 4 * 74 = 296 units below the
// caption.
constexpr float kTieHeight = 74;
constexpr float kCaptionHeight = 22;
constexpr float kLineWidth = 2;

struct Round {
    const char* caption;
    int ties;
};
/// By column.
constexpr Round kRounds[kBracketColumns] = {
    {"LAST 16", 4},   {"QUARTERFINALS", 2}, {"SEMIFINAL", 1}, {"FINAL", 1},
    {"SEMIFINAL", 1}, {"QUARTERFINALS", 2}, {"LAST 16", 4}};

/// The height of a tie's middle in its column, from 0 at the foot to 1.
float MiddleOf(int row, int rows) { return 1 - (static_cast<float>(row) + 0.5f) / rows; }

void AddTeam(Box row, Handle<Image>& logo, Handle<Text>& name) {
    const Area column = row.Column(0).Grow();
    logo = column.Art().Grow();
    name = column.Label({}, Type::Caption).Centered().Tinted(kNight).Verbatim().Height(18);
}

PanelKnockoutNode& AddTie(Box column, BracketCell cell) {
    // Row 0 is at the top: four ties have their middles at 0.875, 0.625, 0.375 and 0.125.
    const float middle = MiddleOf(cell.y, kRounds[cell.x].ties);
    const auto face =
        column.Shape({.fill = kWhite, .fillEnd = Lerp(kWhite, kQuiet, 0.5f), .radius = kSmallGap});
    // Both corners of the span lie at the same height, so the anchors alone give no height. The
    // negative inset adds 37 units above and 37 below, which makes the tie's 74.
    face.Named(fmt::format("PanelKnockoutNode_{}.{}", cell.x, cell.y))
        .Span({0, middle}, {1, middle}, Insets::Symmetric(0, -kTieHeight / 2));
    auto& tie = face.node().Add<PanelKnockoutNode>();
    tie.cell = cell;
    tie.background = face;
    // An open slot in the dark of the panel, over the plate, until the tie has a team.
    const auto open = face.Shape(SunkenStyle(kSmallGap)).Named("Placeholder").Stretch();
    open.Icon(icon::kShirt).Tinted(kEdge).Pin(Align::Center, Vec2(40));
    tie.placeholder = open.node();

    const Area lines = face.Column(0).Padded({4, 4, 4, 1});
    const Area teams = lines.Row(4).Grow();
    AddTeam(teams, tie.logoTeamLeft, tie.labelTeamLeft);
    AddTeam(teams, tie.logoTeamRight, tie.labelTeamRight);
    tie.labelScore = lines.Label({}, Type::Caption).Centered().Tinted(kEdge).Height(19);
    return tie;
}

Area AddRound(PanelKnockout& panel, Box row, int x) {
    const Area column = row.Column(0).Grow();
    // A long round's name reaches over the tops of the gaps beside it, where no line runs, so that
    // it keeps its least size on a 4:3 screen.
    const Area caption = column.Stack().Height(kCaptionHeight);
    caption.Label(kRounds[x].caption, Type::Caption)
        .Centered()
        .Stretch({.left = -kGap / 2, .right = -kGap / 2});
    // The fractions of MiddleOf refer to this area below the caption. AddLinks leaves out the same
    // caption height, or its lines would miss the ties.
    const Area ties = column.Stack().Grow();
    for (int y = 0; y < kRounds[x].ties; ++y) panel.ties.push_back(AddTie(ties, {x, y}));
    if (x == kFinal.x) {
        // The final is alone in its column, with its middle at 0.5, so the upper half is free for
        // the trophy. Of the 44 units at the bottom the tie covers 37, which leaves 7 between
        // them.
        panel.imageTrophy = ties.Art().Span({0, 0.5f}, {1, 1}, {.top = 4, .bottom = 44});
    }
    return column;
}

/// The lines from column `x` to the next one.
Area AddLinks(Box row, int x) {
    const Area gap = row.Stack().Width(kGap);
    const Area lines = gap.Stack().Stretch({.top = kCaptionHeight});
    // A line is a span without width or height, widened by 1 unit on every side. That makes it 2
    // units thick and lets its ends overlap at the corners.
    const auto addLine = [&](Vec2 from, Vec2 to) {
        lines.Shape({.fill = kQuiet}).Span(from, to, Insets::All(-kLineWidth / 2));
    };
    // Reads the next column too, so `x` must not be the last one.
    const int left = kRounds[x].ties, right = kRounds[x + 1].ties;
    for (int y = 0; y < left; ++y) addLine({0, MiddleOf(y, left)}, {0.5f, MiddleOf(y, left)});
    for (int y = 0; y < right; ++y) addLine({0.5f, MiddleOf(y, right)}, {1, MiddleOf(y, right)});
    const int outer = std::max(left, right);
    // Joins the longer side's ties in pairs. From 4 to 2, the uprights run from 0.625 to 0.875 and
    // from 0.125 to 0.375, and the next round's ties sit halfway at 0.75 and 0.25. With one tie on
    // both sides the loop does not run, and the two halves form a straight line.
    for (int y = 0; y + 1 < outer; y += 2) {
        addLine({0.5f, MiddleOf(y + 1, outer)}, {0.5f, MiddleOf(y, outer)});
    }
    return gap;
}

}  // namespace

Element<PanelKnockout> AddPanelKnockout(Box parent) {
    const auto plate = parent.Panel().Named("PanelKnockout").Padded({12, kSmallGap, 12, kSmallGap});
    auto& panel = plate.node().Add<PanelKnockout>();
    const Area row = plate.Row(0).Grow();
    constexpr int kLast = kBracketColumns - 1;
    for (int x = 0; x <= kLast; ++x) {
        const Area round = AddRound(panel, row, x);
        // The outermost columns are hidden together with the lines that lead to them, so no line
        // is left without a tie.
        if (x == 0 || x == kLast) panel.roundOfSixteen.push_back(round);
        // The last column has no next one to link to.
        if (x == kLast) break;
        const Area links = AddLinks(row, x);
        if (x == 0 || x + 1 == kLast) panel.roundOfSixteen.push_back(links);
    }
    return panel;
}

}  // namespace dravelin
