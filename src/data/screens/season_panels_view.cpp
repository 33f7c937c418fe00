/*
 * Lays out the three season panels that SetDivision fills later, and stores their labels, images
 * and nodes in the panels' handles. Elements stand in a row or column in the order they are added,
 * so the order of the calls is the layout. Texts start empty, apart from the fixed VS between the
 * two sides.
 */
#include "data/screens/season_panels.h"
#include "data/screens/season_screen.h"

namespace dravelin {

using namespace theme;

namespace {

PanelSeasonInfoNextGame::Side AddSide(Box row) {
    const Area column = row.Column(4).Grow();
    const auto card = AddTeamCard(column).Grow();
    // Same order as the fields of Side: the card, then the label for rank and points.
    return {card, column.Label().Centered().Tinted(kQuiet).Height(28)};
}

}  // namespace

Element<PanelSeasonInfo> AddPanelSeasonInfo(Box parent) {
    const Area row = parent.Row(kSmallGap).Named("PanelSeasonInfo");
    auto& panel = row.node().Add<PanelSeasonInfo>();
    // Room for "16 TEAMS, LEAGUE AND PLAY-OFFS" at its least size on a 4:3 screen.
    const Area texts = row.Column(0).Width(320);
    panel.labelDivisionName =
        texts.Label({}, Type::Subheading).Aligned(Align::Right).Verbatim().Height(26);
    panel.labelDivisionInfo = texts.Label({}, Type::Caption).Aligned(Align::Right).Height(22);
    panel.imageDivisionLogo = row.Icon({}, kTouchSize);
    return panel;
}

Element<PanelSeasonInfoNextGame> AddPanelNextGame(Box parent) {
    const auto plate = parent.Panel().Named("PanelNextGame").Padded(Insets::All(12));
    auto& panel = plate.node().Add<PanelSeasonInfoNextGame>();
    panel.labelNextGame = plate.Label({}, Type::Heading).Centered().Height(30);
    const Area row = plate.Row(kSmallGap).Grow();
    panel.left = AddSide(row);
    row.Label("VS", Type::Title).Centered().Tinted(kGold).Width(56);
    panel.right = AddSide(row);
    return panel;
}

Element<PanelSeasonInfoComplete> AddPanelSeasonComplete(Box parent) {
    // The kEdge style holds only until SetDivision styles the face in the team's color.
    const auto face = parent.Shape(TeamStyle(kEdge)).Named("PanelSeasonComplete");
    auto& panel = face.node().Add<PanelSeasonInfoComplete>();
    panel.face = face;
    const Area column = face.Column(0);

    const Area stage = column.Row().Grow().Padded(Insets::Symmetric(kMargin, kSmallGap));
    const auto logo = AddSpotlit(stage);
    panel.imageSeasonCompleteTeamLogo = logo;
    // Smaller than AddSpotlit's own span: 0.6 of the stage's width instead of 0.84, and 0.72 of
    // its height instead of 0.88.
    logo->GetRect().Span({0.2f, 0.14f}, {0.8f, 0.86f});
    const auto trophy = AddSpotlit(stage);
    // One element fills both handles: its node includes the rays, so hiding panelTrophy hides them
    // too, while imageTrophy is just the picture.
    panel.panelTrophy = trophy;
    panel.imageTrophy = trophy;

    const auto foot = column.Shape(CaptionStyle()).Height(120);
    const Area texts = foot.Column(0).Padded(Insets::Symmetric(kGap, kSmallGap));
    panel.labelSeasonCompleteTeamName =
        texts.Label({}, Type::Title).Centered().Verbatim().Height(44);
    panel.labelSeasonCompleteResult = texts.Label({}, Type::Lead).Centered().Tinted(kGold).Grow();
    return panel;
}

}  // namespace dravelin
