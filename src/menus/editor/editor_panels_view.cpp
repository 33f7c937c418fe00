/*
 * Lays out the editing panels from theme boxes. Each builder adds its component to the node of a
 * box it creates and stores the controls in the component's fields, so the menus work through
 * those fields and not through the layout. Clicks call a method of the component or a callback
 * field that may still be unset. AddPlayerNodes repeats the small player card for a whole team,
 * and DeployMachine supplies the swelling of those cards. Labels that depend on a team or player
 * start out empty.
 */
#include "economy/shop/shop_panel.h"
#include "menus/editor/ball_preview.h"
#include "menus/editor/editor_panels.h"
#include "menus/options/teach_hints.h"
#include "menus/pickers/preview_stand.h"
#include "menus/pickers/team_card.h"
#include "platform/animation/animator.h"
#include "platform/animation/state_machine.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/graphics/camera_view.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "ui/scroll/scroll_indicators.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kCaptionHeight = 20;
constexpr float kEntryHeight = kTouchSize;
constexpr float kPlayerCardHeight = 112;
constexpr float kKitPreviewWidth = 180;
constexpr float kLogoWidth = 170;
constexpr float kShortNameWidth = 160;
constexpr float kBallViewSize = 160;
// Two cards show at once, so a card can be tapped while the other one is selected;
// MenuTeamEditor::OnCharacterCardTapped tells the two cases apart.
constexpr int kCharactersInView = 2;
/// The row of page dots under the characters.
constexpr Vec2 kCharacterDotsSize{400, 12};
constexpr float kNoBonusesIconSize = 48;

// Joins the track of DeployClip to the value bound in AddPlayerNodeSmall. Both sides have to use
// the same name, or the clip would play without moving the card.
constexpr const char* kPop = "Pop";
/// What a card sounds like when a character comes into its slot.
constexpr std::string_view kDeploySound = "ui/Swish";

/// The card swells and settles back, with a little overshoot.
ClipRef DeployClip() {
    // Each key is a time in seconds and a scale: from 1 up to 1.25 at 0.15 s, down to 0.94 at 0.35
    // s, and back to 1 at 0.6 s. The last key falls on the clip's duration, so a change of one
    // needs a change of the other. Starting and ending at 1 keeps the card from jumping.
    return MakeClip({.duration = 0.6f,
                     .tracks = {ClipTrack{{kPop, ChannelKind::Value},
                                          {{0, Vec3(1)},
                                           {0.15f, Vec3(1.25f), Ease::Out},
                                           {0.35f, Vec3(0.94f), Ease::InOut},
                                           {0.6f, Vec3(1), Ease::Out}}}}});
}

// Holds the state machine that AddPlayerNodeSmall fetches through Engine::Get for the animator of
// each card. The second state takes its name from PlayerNodeSmall::kDeployAnimation, so that the
// name is written down in one place only.
struct DeployMachine : Service {
    StateMachineRef machine =
        MakeStateMachine({.states = {{.name = "Idle"},
                                     {.name = std::string(PlayerNodeSmall::kDeployAnimation),
                                      .clip = DeployClip()}}});
};

// Puts the caption and then the field straight into parent, so a row as parent would set them side
// by side. Together they take kCaptionHeight + kEntryHeight, which is the height
// AddPanelEditTeamNode gives its line of names. The caller gets the field; the caption is not
// handed out.
Element<InputField> AddEntry(Box parent, std::string caption, std::string placeholder) {
    parent.Label(std::move(caption), Type::Caption).Height(kCaptionHeight);
    return parent.Input(std::move(placeholder)).Height(kEntryHeight);
}

}  // namespace

Element<PanelEditLeagues> AddPanelEditLeagues(Box parent) {
    const Area column = parent.Column().Named("League Panel");
    // The click handlers below hold this panel by reference. It is a component of the column's
    // node, which also contains the buttons that call it.
    auto& panel = column.node().Add<PanelEditLeagues>();
    panel.panelLeagueSelect = AddLeagueSelect(column);

    const Area body = column.Row().Grow();
    const auto logo = body.Panel().Named("League Logo").Grow();
    logo.Label("LOGO", Type::Caption).Centered().Height(kCaptionHeight);
    panel.imageLeagueLogo = logo.Art().Grow();
    panel.buttonLogo = logo.Secondary(
        "DOWNLOAD LOGO", [&panel] { panel.OnLeagueLogoEditClicked(); }, icon::kDownload);

    const auto ball = body.Panel().Named("League Ball").Grow();
    ball.Label("BALL", Type::Caption).Centered().Height(kCaptionHeight);
    // The stand is created without a parent, apart from this layout, and only its camera's picture
    // appears in the panel. That is why the panel also gets the stand and its material: they
    // cannot be reached through the boxes.
    BallPreviewStand& stand = BallPreviewStand::Create();
    // Square, so that the ball is whole however narrow the panel.
    const Area turning = ball.Stack().Grow();
    // The rays come first so that they lie behind the ball, with the same size and centre as the
    // view.
    turning.Art(picture::kRays).Pin(Align::Center, {kBallViewSize, kBallViewSize});
    turning.View(*stand.camera).Pin(Align::Center, {kBallViewSize, kBallViewSize});
    panel.ballPreview = stand;
    panel.materialLeagueBall = stand.material;
    panel.buttonBall = ball.Secondary(
        "DOWNLOAD BALL", [&panel] { panel.OnLeagueBallEditClicked(); }, icon::kDownload);

    const auto name = body.Panel().Named("League Name").Grow(1.4f);
    panel.inputLeagueName = AddEntry(name, "LEAGUE NAME", "League name");
    name.Label("A league kit renames the league and its teams and brings their logos and kits.",
               Type::Note)
        .Grow();
    panel.buttonConfiguration = name.Secondary(
        "LEAGUE KIT", [&panel] { panel.OnDownloadLeagueConfigurationClicked(); }, icon::kDownload);
    return panel;
}

Element<PanelEditTeamNode> AddPanelEditTeamNode(Box parent) {
    const auto plate = parent.Panel().Named("Team Node");
    // The handlers look at the callback fields when a click comes, not while the card is built.
    // The callbacks can therefore be set or replaced later, and a click with none set does
    // nothing.
    auto& node = plate.node().Add<PanelEditTeamNode>();
    const Area row = plate.Row();

    const auto logo = row.Plate([&node] {
                             if (node.onTeamLogoEdit) node.onTeamLogoEdit();
                         })
                          .Named("Team Logo")
                          .Width(kLogoWidth);
    // The logo doubles as the way into the card: MenuTeamEditor focuses this button on confirm and
    // links the league list above and the team list below to it.
    node.buttonLogo = logo;
    node.imageTeamLogo = AddTeamLogo(logo).Stretch(Insets::All(12));
    logo.Icon(icon::kEdit, 28).Pin(Align::BottomRight, {28, 28}, {8, 8});

    const Area names = row.Column(kSmallGap).Grow();
    // Both names on one line, so that the card fits under the leagues on a wide screen.
    const Area line = names.Row(kSmallGap).Height(kCaptionHeight + kEntryHeight);
    node.inputTeamName = AddEntry(line.Column(0).Grow(), "TEAM NAME", "Team name");
    node.inputTeamAbbreviation =
        AddEntry(line.Column(0).Width(kShortNameWidth), "SHORT NAME", "Short name");
    const Area kits = names.Row(kSmallGap).Height(kTouchSize);
    node.buttonTeamHome = kits.Secondary(
                                  "HOME KIT",
                                  [&node] {
                                      if (node.onDownloadKitHome) node.onDownloadKitHome();
                                  },
                                  icon::kShirt)
                              .Grow();
    node.buttonTeamAway = kits.Secondary(
                                  "AWAY KIT",
                                  [&node] {
                                      if (node.onDownloadKitAway) node.onDownloadKitAway();
                                  },
                                  icon::kShirt)
                              .Grow();

    node.panelTeamStats = AddPanelTeamStats(names);
    return node;
}

Element<PanelEditTeams> AddPanelEditTeams(Box parent) {
    const Area column = parent.Column().Named("Team Panel");
    auto& panel = column.node().Add<PanelEditTeams>();
    panel.panelLeagueSelect = AddLeagueSelect(column);

    const Area row = column.Row().Named("Teams").Grow();
    // Children of the row stand in the order they are added, so the home preview is made before
    // the column of teams and the away preview after it. Moving either call would move the kit to
    // another side.
    const auto addPreview = [&row](std::string caption) {
        // The name takes a copy of the caption, because the tag further down moves the text away.
        const Area area = row.Stack().Named(caption).Width(kKitPreviewWidth);
        PreviewStand& stand = PreviewStand::Create();
        area.Art(picture::kRays);
        area.View(*stand.camera);
        area.Tag(std::move(caption), Tone::Sky).Pin(Align::TopLeft, {96, 24});
        // The stand is created apart from the row, so the handle is what lets the panel reach it
        // later.
        return Handle<PreviewStand>(&stand);
    };
    panel.kitPreviewLeft = addPreview("HOME");
    const Area teams = row.Column(kSmallGap).Grow();
    // The list component sits on the middle column, and the arrows and the stepper below all end
    // in its TurnPage.
    auto& list = teams.node().Add<PanelEditTeam>();
    const auto carousel = teams.Carousel().Grow();
    list.scrollView = carousel;
    list.nodes = carousel.Content().node();
    const Area pager = teams.Row().Named("Team Pager").Height(kTouchSize);
    // The handler copies step, since the parameter is gone once the arrow is built, while list
    // stays a component of the teams node. Navigation is off for the arrows because the stepper
    // between them turns the same pages when it has the focus.
    const auto addArrow = [&](std::string_view art, int step) {
        pager
            .IconButton(
                art, [&list, step] { list.TurnPage(step); }, Tone::Night)
            .Width(kTouchSize)
            ->navigation.mode = NavigationMode::None;
    };
    addArrow(icon::kBack, -1);
    const Area page = pager.Stack().Grow();
    list.labelPage = page.Label({}, Type::Number).Centered();
    // This stepper is the control that stands for the whole list: MenuTeamEditor links the chosen
    // card to it, and returns the focus here after a team is reset.
    list.selectable = page.Stepper([&list](int step) { list.TurnPage(step); });
    addArrow(icon::kForward, 1);
    panel.kitPreviewRight = addPreview("AWAY");
    panel.panelTeamSelect = list;
    return panel;
}

Element<PlayerNodeSmall> AddPlayerNodeSmall(Box parent) {
    const auto plate = parent.Plate({}).Named("Player Card");
    auto& card = plate.node().Add<PlayerNodeSmall>();
    card.button = plate;
    plate->onClick.Subscribe(card, [&card] { card.OnClicked(); });
    // Everything visible on the card goes into this column, so that its group can fade the
    // contents apart from the plate around them.
    const Area column = plate.Column(2).Padded(Insets::All(4));
    // The plate's own group shows its pressed and disabled states, which would undo the fade.
    card.canvasGroup = column.node().GetOrAdd<CanvasGroup>();
    card.labelPlayerNo = column.Label({}, Type::Number).Centered().Height(22);
    const Area portrait = column.Stack().Grow();
    card.imageBackground = portrait.Art().Hidden();
    card.imagePreview = portrait.Art();
    // A name too long for the card's width takes a second line from the portrait.
    card.labelPlayerName = column.Label({}, Type::Caption).Centered().Verbatim().Wrapped();
    card.panelAttributes = column.Column(2).Named("Attributes").Hidden();
    // Unscaled time lets the swelling run at its normal pace even when game time is slowed or
    // stopped.
    auto& animator =
        plate.node().Add<Animator>(Engine::Get<DeployMachine>().machine, TimeBase::Unscaled);
    // The animator yields only a number, and this binding turns it into the scale of the plate in
    // width and height. The handle is tested at each call, so a value that arrives after the node
    // is gone does nothing.
    animator.BindValue(
        kPop, card,
        [node = Handle<Node>(plate.node())](float scale) {
            if (node) node->SetLocalScale({scale, scale, 1});
        },
        1);
    card.animator = animator;
    card.audioClipDeploy = kDeploySound;
    return card;
}

std::array<Handle<PlayerNodeSmall>, kPlayersPerTeam> AddPlayerNodes(Box parent, int columns,
                                                                    float cellHeight,
                                                                    CardHeight fit) {
    std::array<Handle<PlayerNodeSmall>, kPlayersPerTeam> cards;
    // A height of zero or less stands for the usual 112, so a caller without a wish of its own can
    // pass 0.
    const float height = cellHeight > 0 ? cellHeight : kPlayerCardHeight;
    constexpr float kGap = 4;
    const bool filling = fit == CardHeight::Filling;
    const Area cells = parent.Grid(columns, filling ? 0 : height, kGap).Named("Player Cards");
    if (filling) {
        // Rounds up, so that a last line that is only partly full still counts: eleven cards in 6
        // columns give (11 + 5) / 6 = 2 lines. At the usual height the grid then grows from 2 *
        // 112 + 1 * 4 = 228. The columns must be more than zero.
        const int rows = (kPlayersPerTeam + columns - 1) / columns;
        cells.GrowFrom(static_cast<float>(rows) * height + static_cast<float>(rows - 1) * kGap);
    }
    // The place in the array is the player's slot in the team: the menus give card i the player i,
    // so the order of creation must stay as it is.
    for (auto& card : cards) card = AddPlayerNodeSmall(cells).Grow();
    return cards;
}

Element<PanelEditPlayer> AddPanelEditPlayer(Box parent) {
    const auto plate = parent.Panel().Named("Player Panel");
    auto& panel = plate.node().Add<PanelEditPlayer>();
    const Area row = plate.Row().Height(220);

    const Area portrait = row.Stack().Width(180);
    panel.imageBackground = portrait.Art().Hidden();
    panel.imagePreview = portrait.Art();

    const Area entries = row.Column(4).Grow();
    const Area team = entries.Row(kSmallGap).Height(40);
    panel.imageTeamLogo = AddTeamLogo(team).Width(40);
    panel.labelTeamName = team.Label({}, Type::Heading).Verbatim().Grow();
    panel.labelCharacterName = entries.Tag({}, Tone::Gold).Hidden();
    panel.inputPlayerName = AddEntry(entries, "PLAYER NAME", "Player name");
    panel.inputPlayerNo = AddEntry(entries, "SHIRT NUMBER", "Number");

    const Area bonuses = plate.Column(4).Grow();
    bonuses.Label("BONUSES", Type::Caption).Height(kCaptionHeight);
    // The list of bonuses and the notice share one stack and so lie over each other. The panel
    // gets both, since only one of them makes sense at a time.
    const Area rows = bonuses.Stack().Grow();
    panel.panelAttributes = rows.Column(4).Named("Attributes");
    // Smaller than a list's empty notice, so that it fits under the fields on a wide screen.
    const Area none = rows.Column(kSmallGap).Named("No Bonuses").Stretch().Centered();
    none.Icon(picture::kStar, kNoBonusesIconSize)->SetAlpha(0.6f);
    none.Label("Bought players bring bonuses", Type::Lead).Centered().Tinted(kQuiet);
    panel.panelNoAttributes = none.node();
    return panel;
}

Element<PanelChangePlayers> AddPanelChangePlayers(Box parent) {
    const Area plate = parent.Stack().Named("Get Players Panel");
    auto& panel = plate.node().Add<PanelChangePlayers>();
    const Area characters = plate.Stack().Named("Characters");
    const auto carousel = characters.Carousel(kCharactersInView, Box::Arrows::Yes);
    // A card that counts what the player owns needs all the height: the dots hang below it.
    theme::detail::Free(carousel->scrollIndicators->GetNode())
        .Pin(Align::Bottom, kCharacterDotsSize, {0, -kCharacterDotsSize.y - kSmallGap});
    // The arrows are for fingers: a controller turns the list from the list itself.
    for (Button* arrow : carousel.node().GetAllInChildren<Button>()) {
        // The search also finds buttons deeper inside the carousel. Testing the parent's parent
        // picks those exactly two levels below it and leaves the navigation of the others alone.
        if (arrow->GetNode().Parent()->Parent() == &carousel.node()) {
            arrow->navigation.mode = NavigationMode::None;
        }
    }
    // The shop component needs both the scroll view and the node its cards go into; MenuTeamEditor
    // later adds itself and the menu manager when it opens.
    auto& shop = characters.node().Add<GameEngineShopPanel>();
    shop.snapScrollView = carousel;
    shop.scrollContent = carousel.Content().node();
    panel.shopPanel = shop;
    panel.selectable = characters.Stepper([&panel](int step) { panel.TurnPage(step); });
    panel.panelNoCharacters =
        characters.EmptyNotice("No characters are for sale for this place.", picture::kPlayer)
            .node();
    // Waits until the editor finds that there is nothing to deploy.
    panel.panelTeachSwipe = AddPanelTeachSwipe(characters, "TeachSwipeCharacters", -1,
                                               PanelTeachSwipe::Direction::RightToLeft);
    // The keeper's place, seven of defence and midfield, three of attack.
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        // The groups have to agree with kMidfielderSlots (1 to 7) and kStrikerSlots (8 to 10) in
        // the team editor. Otherwise it would propose a slot for a character that this filter does
        // not name.
        panel.characterFilterPerPosition[slot] = slot == 0   ? "Goal"
                                                 : slot <= 7 ? "Midfield"
                                                             : "Strike";
    }
    return panel;
}

}  // namespace dravelin
