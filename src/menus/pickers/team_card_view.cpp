/*
 * Lays out the team card and the logo image, and hands the parts to the handles of the component
 * on the card's own node. Below the crest, the foot holds two alternatives, the large name with
 * the ratings and the unlock block, between which `SetTeam` switches.
 */
#include "menus/pickers/team_card.h"
#include "platform/canvas/layout/line_layout.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {

using namespace theme;

Element<Image> AddTeamLogo(Box parent) {
    const auto logo = parent.Art().Named("Logo");
    // `ShowTeamLogo` fetches this resource from the logo's node and fails without it.
    logo.node().Add<GameEngineSpriteResource>().animatedRotate = false;
    return logo;
}

Element<PanelTeamLeagueSelectTeamNode> AddTeamCard(Box parent) {
    const auto face = parent.Shape(TeamStyle(kEdge)).Named("TeamCard");
    auto& card = face.node().Add<PanelTeamLeagueSelectTeamNode>();
    card.face = face;
    face->catchesPointer = true;

    const Area column = face.Column(0);
    const Area stage = column.Stack().Grow();
    stage.Art(picture::kRays);
    // Fractions of the stage: the crest gets the middle 60 percent of its width and 84 percent of
    // its height.
    card.imageTeamLogo = AddTeamLogo(stage).Span({0.2f, 0.08f}, {0.8f, 0.92f});

    const auto foot = column.Shape(CaptionStyle());
    foot.node().Add<ColumnLayout>();
    foot.Padded({kGap, 6, kGap, 12});
    card.labelTeamName = foot.Label({}, Type::Title).Centered().Verbatim().Height(42);
    card.panelTeamStats = AddPanelTeamStats(foot);

    const Area unlock = foot.Column(4).Named("Unlock").Hidden();
    card.panelUnlock = unlock;
    card.labelTeamNameSmall = unlock.Label({}, Type::Heading).Centered().Verbatim().Height(34);
    const Area ways = unlock.Row(kSmallGap).Centered().Height(kTouchSize);
    ways.Icon(icon::kLock).Tinted(kGold);
    // The handlers keep a reference to the component, which belongs to the node and so outlasts
    // this function.
    const auto video = ways.TextButton(
        "VIDEO", Tone::Violet, [&card] { card.OnVideoClicked(); }, icon::kVideo);
    card.buttonVideo = video.Height(kTouchSize);
    // The button's own caption serves as the unlock text: "VIDEO" stands there until `SetTeam`
    // puts in what the team still needs.
    card.labelVideoInfo = video->label;
    card.buttonPass = ways.TextButton("PASS", Tone::Gold, [&card] { card.OnGetPassClicked(); })
                          .Height(kTouchSize);
    return card;
}

}  // namespace dravelin
