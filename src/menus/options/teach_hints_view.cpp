#include "menus/options/teach_hints.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr std::string_view kFinger = "pictures/finger";
constexpr const char* kPosition = "Position";
constexpr const char* kPress = "Press";
/// The picture's own shape, so that the finger's rectangle is the hand and nothing around it.
constexpr Vec2 kFingerSize = {72, 88};
/// Where the fingertip lies, from the picture's lower left.
constexpr Vec2 kFingertip = {0.37f * kFingerSize.x, 0.82f * kFingerSize.y};
/// How far in from the control's left end the fingertip touches: before the icon, so that all of
/// the hand lies left of the caption.
constexpr float kTouchInset = 8;

ClipTrack Track(const char* value, std::vector<CurveKey> keys) {
    return ClipTrack{{value, ChannelKind::Value}, std::move(keys)};
}

/// Across, a rest, and back to the start.
ClipRef SwipeClip() {
    return MakeClip({.duration = 2.4f,
                     .loop = true,
                     .tracks = {Track(kPosition, {{0, Vec3(0.2f)},
                                                  {0.3f, Vec3(0.2f)},
                                                  {1.5f, Vec3(0.8f), Ease::InOut},
                                                  {2.4f, Vec3(0.2f), Ease::Step}})}});
}

/// A press, and a pause after it.
ClipRef TouchClip() {
    return MakeClip({.duration = 1.6f,
                     .loop = true,
                     .tracks = {Track(kPress, {{0, Vec3(1)},
                                               {0.3f, Vec3(0.8f), Ease::Out},
                                               {0.6f, Vec3(1), Ease::Back},
                                               {1.6f, Vec3(1)}})}});
}

StateMachineSource FingerMachine(ClipRef clip) {
    return {.states = {{.name = "Idle"},
                       {.name = std::string(TeachHint::kAnimation), .clip = std::move(clip)}}};
}

struct FingerMachines : Service {
    StateMachineRef swipe = MakeStateMachine(FingerMachine(SwipeClip()));
    StateMachineRef touch = MakeStateMachine(FingerMachine(TouchClip()));
};

Animator& AddFingerAnimator(Node& node, StateMachineRef FingerMachines::*machine) {
    return node.Add<Animator>(Engine::Get<FingerMachines>().*machine, TimeBase::Unscaled);
}

}  // namespace

Element<PanelTeachSwipe> AddPanelTeachSwipe(Box parent, std::string name, float delay,
                                            PanelTeachSwipe::Direction direction) {
    const auto panel = parent.Stack().Named(std::move(name)).Stretch();
    auto& hint = panel.node().Add<PanelTeachSwipe>();
    hint.delay = delay;
    hint.direction = direction;
    hint.imageFinger = panel.Art(kFinger).Pin(Align::Center, kFingerSize);
    Animator& animator = AddFingerAnimator(panel.node(), &FingerMachines::swipe);
    animator.BindValue(
        kPosition, hint, [&hint](float x) { hint.animatedPosition = x; }, 0.2f);
    hint.animator = animator;
    return hint;
}

Element<PanelTeachTouch> AddPanelTeachTouch(Box parent, std::string name, float delay) {
    const auto panel = parent.Stack().Named(std::move(name)).Stretch();
    auto& hint = panel.node().Add<PanelTeachTouch>();
    hint.delay = delay;
    // Its tip on the button's icon end and the hand hanging below, so that the caption can
    // still be read.
    const Vec2 tip = {kTouchInset, 0};
    const auto finger = panel.Art(kFinger).Pin(Align::Left, kFingerSize,
                                               tip - kFingertip + Vec2(0, kFingerSize.y / 2));
    hint.images.emplace_back(finger);
    Animator& animator = AddFingerAnimator(panel.node(), &FingerMachines::touch);
    animator.BindValue(
        kPress, hint,
        [node = Handle<Node>(finger.node())](float scale) {
            if (node) node->SetLocalScale({scale, scale, 1});
        },
        1);
    hint.animator = animator;
    return hint;
}

}  // namespace dravelin
