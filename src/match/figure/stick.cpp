// The figure's template, and the engine's steps.

#include "match/figure/stick.h"

#include "match/ball/surfaces.h"
#include "match/character/figure_animator.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "match/rules/ground.h"
#include "platform/render/drawables/blob_shadow.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

/// The arrow's scale at rest. Charging a kick adds up to 4 to its length.
constexpr float kArrowScale = 10;
/// Across the marker under a steered figure, and under a pass's target.
constexpr Vec2 kRingSize{2.2f}, kTargetMarkerSize{2.4f};
/// In metres, of the dark patch under a figure.
constexpr float kShadowRadius = 0.65f;

// Holding the ball outranks guarding: a keeper with the ball in hand gets `HoldBall`.
IdleDuty DutyOf(const Stick& figure) {
    if (figure.holdingBall) return IdleDuty::HoldBall;
    return IsKeeper(figure) && figure.IsConcentrated() ? IdleDuty::GuardGoal : IdleDuty::None;
}

WorldSprite& AddGroundSprite(Node& parent, std::string name, std::string_view texture, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    // Raised a little so that the flat sprite does not flicker against the lawn.
    node.SetLocalPosition({0, 0.03f, 0});
    node.SetLocalRotation(FromEuler(90, 0, 0));
    node.SetActive(false);
    return node.Add<WorldSprite>(LoadTexture(texture), size);
}

}  // namespace

// `OnCreate` reads `arrow` and `control`, so both must be built before it runs.
void BuildStick(Node& node) {
    node.layer = kFigureLayer;
    auto& figure = node.Add<Stick>();
    AddFigureAnimator(node, [&figure] { return DutyOf(figure); });
    figure.audioClipPain = LoadAudioClip("figure/Pain");
    figure.audioClipPaingirl = LoadAudioClip("figure/PainWoman");

    Node& parts = node.AddChild("VisualParts");
    figure.visualParts = &parts;
    // Inside the steered figure's ring, so that the ring's white lies on bare lawn.
    figure.shadow1 = &parts.AddChild("Shadow").Add<BlobShadow>(kShadowRadius);
    figure.shadow1->always = true;
    WorldSprite& control = AddGroundSprite(parts, "Control", "match/control_marker", kRingSize);
    figure.control = &control.GetNode();
    figure.controlLook = {control.GetTexture(), kRingSize};
    figure.targetLook = {LoadTexture("match/target_marker"), kTargetMarkerSize};

    // Divided by the scale set below, 3.8 by 1.7 becomes 0.38 by 0.17, and the node's scale of 10
    // restores it.
    WorldSprite& arrow =
        AddGroundSprite(parts, "Arrow", "match/control_arrow", Vec2(3.8f, 1.7f) / kArrowScale);
    // The pivot sits on the tail's edge: a length scale of 14 draws 5.32 instead of 3.8, and the
    // growth all goes to the tip.
    arrow.pivot = {0, 0.5f};
    figure.arrow = &arrow.GetNode();
    figure.arrow->SetLocalScale({kArrowScale, kArrowScale, 1});
}

void Stick::OnCreate() {
    animator = GetNode().Get<Animator>();
    // The ball leaves the hands on this event, so the animator must keep running during a
    // throw-in; `IsOnScreen` counts the thrower as visible for that.
    animator->OnEvent(*this, kReleaseBallEvent, [this] { throwInReleaseBallEvent(); });
    animator->OnEvent(*this, kShowCardEvent, [this] { RefShowCard(); });
    spriteRendererArrow = arrow->Get<WorldSprite>();
    spriteRendererControl = control->Get<WorldSprite>();
    global = Global::global();
    game = global->game;
}

void Stick::OnFirstFrame() {
    scaleArrow = arrow->LocalScale();
    ball = game->ball;
    joypad = game->joypad;
    sprint = 1;
}

void Stick::OnPhysicsStep() {
    if (Game::playbackModeActive() || poseMode) return;
    // During synchronised playback only the referee and fainted figures go on; for the others both
    // timers and actions stand still.
    if (game->syncPlaybackModeActive && _role != Role::Referee && !faint) return;

    const float step = Game::deltaTime();
    // The timers advance first, so `StepAction` sees a time that includes this step.
    timer += step;
    timerEvalRun += step;
    timerEvalSprint += step;
    life += step;
    StepAction();
}

// Visibility is judged by where the node was left before this frame's `Position`. `Player` must
// come before `Position`, which hands the clamped `pos3d` to the node. A figure off the screen is
// still kept to the pitch, tired and placed, but neither turns nor picks a new heading.
void Stick::OnFrame() {
    if (Game::playbackModeActive() || poseMode) return;
    const bool visible = IsOnScreen();
    AnimateOnlyIf(visible);
    ChooseShadow();
    Player();
    Position();
    if (!visible) return;
    Rotations();
    LookAt();
}

void Stick::OnLateFrame() {
    ShowMarkers();
    UpdateEffects();
}

}  // namespace dravelin
