/*
 * Builds the match's head-up display as a tree of nodes and stores pointers to its parts in the
 * `HUD`, which the rest of the match works through. `BuildHud` runs the steps, and their order
 * matters: the joypad, the hints and the banner must exist before `AddStack`, and nearly
 * everything before `KeepPointersClear`, for both follow the pointers that earlier steps have set.
 * The helpers above it each add one part, and share no state but the `HUD` and the joypad they are
 * given.
 */
#include "match/control/joypad.h"
#include "match/control/switch_hint.h"
#include "match/control/tutorial.h"
#include "match/hud/break_hint.h"
#include "match/hud/broadcast_style.h"
#include "match/hud/figure_pointers.h"
#include "match/hud/hud.h"
#include "match/hud/hud_stack.h"
#include "match/hud/panel_ball_switch.h"
#include "match/hud/shootout_hint.h"
#include "match/menus/menu_pause.h"
#include "match/replay/menu_record.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/mesh_effects.h"
#include "ui/menu/menu_builder.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

using namespace broadcast;

// Fills its parent, so that children can be pinned to the parent's own edges while the whole group
// is switched on or off through one node.
Node& Layer(Node& parent, std::string name) {
    return AddRect(parent, std::move(name)).Stretch().GetNode();
}

void AddTopBar(HUD& hud) {
    constexpr float kHeight = 44;
    Node& bar = AddRect(hud.GetNode(), "TopBar")
                    .Pin(Align::TopLeft, {510, kHeight}, {kMargin, -20})
                    .GetNode();
    hud.panelTopBar = &bar;
    hud.labelMatchInfo =
        &Caption(Bar(bar, "MatchInfo", kEdge, Align::BottomLeft, {104, 22}, {-5, -22}), "", 16);
    Node& teams = Bar(bar, "Teams", kNight, Align::Left, {372, kHeight});
    hud.LogoLeft = &Crest(teams, Align::Left, 34, {16, 0});
    hud.LogoRight = &Crest(teams, Align::Right, 34, {-16, 0});
    // The insets keep a name between its crest and the score. The crest ends at 16 + 34 = 50,
    // hence 52; the score covers 54 to either side of the middle of 372, so the far inset is 186 +
    // 54 = 240. Change the widths and these must follow.
    hud.labelTeamLeft = &Caption(teams, "", 28, kWhite, Align::Center, {52, 0, 240, 0});
    hud.labelTeamRight = &Caption(teams, "", 28, kWhite, Align::Center, {240, 0, 52, 0});
    hud.labelScore =
        &Caption(Bar(teams, "Score", kLime, Align::Center, {108, kHeight}), "", 32, kNight);
    // The clock starts at 361 while the teams' bar is 372 wide, so the two overlap by 11 units.
    hud.labelTime =
        &Figure(Bar(bar, "Clock", kWhite, Align::Left, {120, kHeight}, {361, 0}), 28, kNight);
}

// `crest` is a reference to the pointer, so that one function can fill the field of either team.
// `hud.hudPenalties` must be set already, as the row becomes its child.
void AddPenaltyRow(HUD& hud, HUD::PenaltyMarks& marks, GameEngineSpriteResource*& crest, int row) {
    const auto down = static_cast<float>(row);
    // Row 1 lands at -38, which leaves 2 units under the first row's height of 36, and 8.4 further
    // left.
    Node& bar = Bar(*hud.hudPenalties, "Row", kNight, Align::TopLeft, {256, 36},
                    {-8.4f * down, -38 * down});
    crest = &Crest(bar, Align::Left, 28, {14, 0});
    for (int kick = 0; kick < HUD::kPenaltyMarks; ++kick) {
        const float gap = kick == HUD::kPenaltyMarks - 1 ? 10 : 0;
        // Marks 28 wide stand 30 apart: the first at 52, the second at 82. The last one gets 10
        // more, which sets it off from the others.
        const Vec2 place(52 + 30 * static_cast<float>(kick) + gap, 0);
        marks[kick] = &Art(bar, "Mark", "hud/mark_open", Align::Left, {28, 28}, place);
    }
}

void AddShootout(HUD& hud) {
    // The height of 74 is two rows of 36 and the 2 between them.
    hud.hudPenalties = &AddRect(hud.GetNode(), "Penalties")
                            .Pin(Align::TopLeft, {256, 74}, {kMargin + 112, -68})
                            .GetNode();
    hud.resultOpen = LoadTexture("hud/mark_open");
    hud.resultGoal = LoadTexture("hud/mark_goal");
    hud.resultMiss = LoadTexture("hud/mark_miss");
    AddPenaltyRow(hud, hud.hudPenaltiesResult1, hud.logoPenalties1, 0);
    AddPenaltyRow(hud, hud.hudPenaltiesResult2, hud.logoPenalties2, 1);
}

void AddNamePlate(HUD& hud, float x, Text*& label, Image*& sprintBar) {
    // Plates 228 wide, centred at -124 and 124, leave 20 units between them. Their tops are at 14
    // + 40 = 54, under the 72 at which the stack's lowest row begins.
    Node& plate = Bar(hud.GetNode(), "NamePlate", kNight, Align::Bottom, {228, 40}, {x, 14});
    label = &Caption(plate, "", 19, kWhite, Align::Left, {20, 2, 16, 12});
    Image& track = Fill(plate, "Sprint", kEdge);
    track.GetRect().Dock(Align::Bottom, 5, {18, 0, 22, 6});
    sprintBar = &Fill(track.GetNode(), "Reserve", kWhite);
    // With the pivot at the left end, scaling the bar in x shortens it from the right and leaves
    // its start in place.
    sprintBar->GetRect().SetPivot({0, 0.5f});
}

Button& AddRoundButton(HUD& hud, Node& parent, std::string name, const char* picture,
                       const char* key, float x, void (HUD::*onClick)()) {
    Image& image = Art(parent, std::move(name), picture, Align::TopRight, {56, 56}, {x, -14});
    // The button is pressed through its picture, so the picture has to take the pointer.
    image.catchesPointer = true;
    KeyCap(image.GetNode(), key, Align::Bottom, {0, -18});
    Button& button = image.GetNode().Add<Button>();
    button.SetTintTarget(&image);
    // The keys that move the focus steer a figure here.
    button.navigation.mode = NavigationMode::None;
    // The member pointer is captured by value, because the parameter is gone when a click arrives.
    // The `HUD` is captured by reference and has to outlive the subscription.
    button.onClick.Subscribe(hud, [&hud, onClick] { (hud.*onClick)(); });
    return button;
}

void AddMenuButtons(HUD& hud) {
    // This button covers 20 to 76 units from the right edge, so the next one, at 84, leaves 8
    // between them.
    hud.buttonPause = &AddRoundButton(hud, hud.GetNode(), "ButtonPause", "hud/pause", "ESC", -20,
                                      &HUD::OnPauseClicked);
    // The record button has a layer of its own, so that it can be hidden without the pause button.
    hud.panelRecord = &Layer(hud.GetNode(), "Record");
    hud.buttonRecord = &AddRoundButton(hud, *hud.panelRecord, "ButtonRecord", "hud/replay", "TAB",
                                       -84, &HUD::OnRecordClicked);
}

void AddReplayLogo(HUD& hud) {
    Node& logo =
        Art(hud.GetNode(), "Channel", "hud/channel", Align::TopRight, {206, 48}, {-kMargin, -20})
            .GetNode();
    // A child of the logo, so that switching the logo's node on or off takes the tag with it.
    Caption(Bar(logo, "Replay", kCoral, Align::BottomRight, {112, 28}, {-10, -28}), "REPLAY", 21);
    hud.brenvoltixTV = &logo;
}

EasyGameHint& AddKickoffHint(Node& parent) {
    Node& bar = Bar(parent, "EasyGameHint", kNight, Align::Bottom, {560, 40});
    EasyGameHint& hint = bar.Add<EasyGameHint>();
    hint.text = &Caption(bar, "PASS TO KICK OFF, THEN RUN AT THE GOAL AND SHOOT!", 22);
    // The group covers the bar and its caption together, so one alpha fades both.
    hint.group = &bar.Add<CanvasGroup>();
    return hint;
}

// Hangs from the score bar beside its tag, as the players' boxes have theirs and their speech
// bubbles below them, so that little of the far touchline's play is hidden.
Node& AddTurnNotice(Node& parent, std::string text, Color color, float scroll) {
    // The score bar ends 20 + 44 = 64 under the top edge, so at 70 the notice hangs 6 below it.
    // Its 112 to the right clears the match tag, which ends at 104 - 5 = 99.
    Node& bar = Bar(parent, "Turn", color, Align::TopLeft, {256, 36}, {kMargin + 112, -70});
    Image& chevrons = Fill(bar, "Chevrons", kNight.WithAlpha(0.12f));
    // The texture has to repeat, since the scrolled region runs past the picture's own edge.
    chevrons.SetTexture(LoadTexture("hud/chevrons", {.repeat = true}));
    chevrons.GetRect().Stretch(Insets::Symmetric(16, 0));
    chevrons.GetNode().Add<HUDPanelBallSwitch>().offsetSpeed = {scroll, 0};
    Caption(bar, std::move(text), 26, kNight);
    return bar;
}

void AddOnlineParts(HUD& hud) {
    hud.playerInfoLeft = &BuildPlayerInfoOnline(hud.GetNode(), Align::TopLeft);
    hud.playerInfoRight = &BuildPlayerInfoOnline(hud.GetNode(), Align::TopRight);
    // The `HUD` keeps the boxes' own clock labels, not labels of its own, so writing to either
    // pointer changes the same text.
    hud.labelOnlineTimeLeft = hud.playerInfoLeft->labelTime;
    hud.labelOnlineTimeRight = hud.playerInfoRight->labelTime;
    // The sign sets the way the chevrons run. A falling offset moves the picture to the right, so
    // these go right and the opponent's go left, both at 1.5 tiles a second.
    hud.panelTurnPlay = &AddTurnNotice(hud.GetNode(), "YOUR TURN", kLime, -1.5f);
    hud.panelTurnWait = &AddTurnNotice(hud.GetNode(), "OPPONENT'S TURN", kSky, 1.5f);
}

// They only fetch the crests for the flags of the intro, and are never seen.
void AddFlagLoaders(HUD& hud) {
    Node& loaders = Layer(hud.GetNode(), "FlagLoaders");
    hud.spriteResourceTeamFlagLeft = &Crest(loaders, Align::Center, 0);
    hud.spriteResourceTeamFlagRight = &Crest(loaders, Align::Center, 0);
    // Switching off the parent hides both crests, even if something turns one of them on later.
    loaders.SetActive(false);
}

// A tilted band. At either end of its way it is clear of the tallest and the widest screen.
Node& AddWipe(Node& canvas) {
    constexpr float kLength = 2200;
    // Tilted by 7 degrees, the wipe reaches about 134 + 331 = 465 above its middle, so at -900 its
    // highest point is near -435. The animation takes its range from the absolute height at which
    // it finds the node, so this number also sets where the wipe ends.
    Node& wipe = AddRect(canvas, "Wipe").Pin(Align::Center, {kLength, 520}, {0, -900}).GetNode();
    wipe.SetLocalRotation(FromEuler(0, 0, 7));
    Fill(wipe, "Band", kNight).AddEffect(GradientEffect(kWhite, {0.6f, 0.6f, 0.6f, 1}));
    struct Stripe {
        Color color;
        float height, y;
    };
    // The band covers -260 to 260. The wide lime stripe, 48 high at 284, covers 260 to 308 and so
    // starts just where the band ends; the one in `kEdge` covers 220 to 260, inside it.
    for (const auto& [color, height, y] : {Stripe{kLime, 48, 284},
                                           {kWhite, 10, 328},
                                           {kEdge, 40, 240},
                                           {kSky, 28, -274},
                                           {kLime, 10, -308}}) {
        Fill(wipe, "Stripe", color).GetRect().Pin(Align::Center, {kLength, height}, {0, y});
    }
    Art(wipe, "Channel", "hud/channel", Align::Center, {540, 126});
    return wipe;
}

// From the bottom up: the hints, then the banner, whose tag hangs under it; above the touch
// controls where they would cross.
void AddStack(HUD& hud, const Joypad& joypad) {
    // Has to match how far `BuildPanelOverlay` hangs the tag under the banner, or the tag would
    // run into the row below.
    constexpr float kBannerTag = 37;
    HudStack& stack = hud.GetNode().Add<HudStack>();
    stack.Add(UiRect::Of(hud.panelEasyGameHint->GetNode()));
    stack.Add(UiRect::Of(*hud.switchHint->bar));
    stack.Add(UiRect::Of(*hud.kickHint->bar));
    stack.Add(UiRect::Of(*hud.saveHint->bar));
    stack.Add(UiRect::Of(*hud.breakHint->bar));
    stack.Add(UiRect::Of(hud.panelOverlay->GetNode()), kBannerTag);
    for (const Image* button : {joypad.button1go, joypad.button2go, joypad.button3go}) {
        stack.KeepClearOf(button->GetNode());
    }
    stack.KeepClearOf(joypad.joyBack->GetNode());
    // Gives the rows that are shown their places at once, without waiting for the first frame.
    // Hidden rows are passed over, and take their places in the frame that shows them.
    stack.Arrange();
    hud.stack = &stack;
}

// Everything over play that a pointer must neither hide nor be hidden by.
void KeepPointersClear(HUD& hud, Game& game) {
    Joypad& joypad = *game.joypad;
    // A reference to the pointers' own list, so what is pushed here is what they will avoid.
    std::vector<const UiRect*>& clear = hud.figurePointers->keepClearOf;
    // The name plates have no field in the `HUD`, so they are reached as the parents of their
    // labels. Wrapping a label in a further node would put the wrong rectangle in the list. Each
    // node is dereferenced below, so none may be null.
    for (Node* node : {hud.panelTopBar,
                       &hud.buttonPause->GetNode(),
                       &hud.buttonRecord->GetNode(),
                       hud.brenvoltixTV,
                       hud.hudPenalties,
                       hud.labelPlayerLeft->GetNode().Parent(),
                       hud.labelPlayerRight->GetNode().Parent(),
                       &hud.panelEasyGameHint->GetNode(),
                       hud.switchHint->bar,
                       &hud.panelOverlay->GetNode(),
                       &hud.playerInfoLeft->GetNode(),
                       &hud.playerInfoRight->GetNode(),
                       hud.panelTurnPlay,
                       hud.panelTurnWait,
                       hud.breakHint->bar,
                       &game.tutorial->GetNode(),
                       &joypad.joyBack->GetNode(),
                       &joypad.button1go->GetNode(),
                       &joypad.button2go->GetNode(),
                       &joypad.button3go->GetNode()}) {
        clear.push_back(&UiRect::Of(*node));
    }
    // These hints are components on the `HUD`'s own node, so their bars are taken instead. The
    // node of the hint itself would put the whole screen out of bounds.
    for (const ShootoutHint* hint : {hud.kickHint, hud.saveHint}) {
        clear.push_back(&UiRect::Of(*hint->bar));
    }
}

void TakeJoypadButtons(HUD& hud, const Joypad& joypad) {
    // The same images that the joypad shows, not copies: a picture set through the `HUD` changes
    // the button under the player's thumb.
    hud.button1 = joypad.button1go;
    hud.button2 = joypad.button2go;
    hud.button3 = joypad.button3go;
    hud.buttonPass = LoadTexture("hud/button_pass");
    hud.buttonShoot = LoadTexture("hud/button_shoot");
    hud.buttonDefend = LoadTexture("hud/button_defend");
    hud.buttonSlide = LoadTexture("hud/button_slide");
    hud.buttonSkip = LoadTexture("hud/button_skip");
}

}  // namespace

void BuildHud(Game& game, Global& global) {
    global.menuManager = &CreateMenuCanvas();
    Node& canvas = MenuCanvas(*global.menuManager);
    HUD& hud = Layer(canvas, "HUD").Add<HUD>();
    // The game and the global state point at one `HUD`, and both are set before any part is built.
    game.hud = global.hud = &hud;

    game.joypad = &BuildJoypad(hud.GetNode());
    game.joypad->game = &game;
    game.tutorial = &BuildTutorial(hud.GetNode());
    TakeJoypadButtons(hud, *game.joypad);

    AddTopBar(hud);
    AddShootout(hud);
    AddNamePlate(hud, -124, hud.labelPlayerLeft, hud.playerSprintBarLeft);
    AddNamePlate(hud, 124, hud.labelPlayerRight, hud.playerSprintBarRight);
    AddMenuButtons(hud);
    AddReplayLogo(hud);
    AddOnlineParts(hud);
    AddFlagLoaders(hud);
    // Built here because the stack below needs its rectangle; the game is set apart, as the
    // builder is not given it.
    hud.panelEasyGameHint = &AddKickoffHint(hud.GetNode());
    hud.panelEasyGameHint->game = &game;
    hud.switchHint = &BuildSwitchHint(hud.GetNode(), game);
    hud.kickHint = &BuildShootoutHint(hud.GetNode(), game, ShootoutHint::Role::Taker);
    hud.saveHint = &BuildShootoutHint(hud.GetNode(), game, ShootoutHint::Role::Keeper);
    hud.breakHint = &BuildBreakHint(hud.GetNode(), game);
    hud.panelOverlay = &BuildPanelOverlay(hud.GetNode());
    AddStack(hud, *game.joypad);
    hud.figurePointers = &BuildFigurePointers(hud.GetNode(), game);
    KeepPointersClear(hud, game);
    // The wipe and the two menus hang from the canvas, not from the `HUD`'s layer, so they can
    // still be shown while that layer is hidden.
    hud.swipeImage = &AddWipe(canvas);

    hud.menuPause = &BuildMenuPause(canvas);
    hud.menuRecord = &BuildMenuRecord(canvas);
    hud.menuRecord->hud = &hud;
}

}  // namespace dravelin
