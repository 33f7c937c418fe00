/*
 * Gives controls their state looks and focus ring, and holds the behaviour of choices, table lines
 * and meters. `Dress` prepares the node once while it is being built; from then on each state
 * change runs `ShowState`, which sets tint, scale and opacity afresh, so no look depends on the
 * state before.
 */
#include "ui/theme/controls.h"

#include "platform/canvas/canvas_group.h"
#include "platform/scene/scene.h"
#include "ui/focus/focusable.h"
#include "ui/theme/box.h"

namespace dravelin::theme {
namespace {

constexpr float kRingWidth = 4;
constexpr float kRingReach = 6;
constexpr float kDisabledAlpha = 0.4f;
/// How far the edges of a pressed control move inwards, whatever its size.
constexpr float kPressDepth = 3;

void ShowState(Selectable& control, Graphic& face, Selectable::State state) {
    using State = Selectable::State;
    Node& node = control.GetNode();
    const bool pressed = state == State::Pressed;
    const float shade = pressed ? 0.75f : state == State::Hovered ? 0.92f : 1;
    face.tint = {shade, shade, shade, 1};
    // A control 200 long shrinks to 1 - 6 / 200 = 0.97, which moves each end in by 3. The touch
    // size as a lower limit keeps small or still unsized controls from shrinking too far or
    // dividing by zero.
    const float length =
        std::max({control.GetRect().Width(), control.GetRect().Height(), kTouchSize});
    node.SetLocalScale(Vec3(pressed ? 1 - 2 * kPressDepth / length : 1));
    node.Get<CanvasGroup>()->alpha = state == State::Disabled ? kDisabledAlpha : 1;
}

Node& AddFocusRing(Node& node, float radius) {
    const BoxStyle ring{.fill = kClear,
                        .radius = radius + kRingReach,
                        .borderWidth = kRingWidth,
                        .borderColor = kWhite};
    // The negative insets put the ring 6 units outside the control, and its radius grows by the
    // same 6, so the corners run parallel.
    Node& focus = Box(node).Shape(ring).Named("Focus").Stretch(Insets::All(-kRingReach)).node();
    focus.SetActive(false);
    return focus;
}

}  // namespace

void Dress(Selectable& control, Graphic& face, float radius, Moves moves) {
    Node& node = control.GetNode();
    if (node.Parent()->Get<FormLine>()) control.navigation.line = UiRect::Of(*node.Parent());
    face.catchesPointer = true;
    // `ShowState` uses the group without a check, so it must be there before the subscription
    // below.
    node.GetOrAdd<CanvasGroup>();
    control.onStateChanged.Subscribe(
        face, [&control, &face](Selectable::State state) { ShowState(control, face, state); });

    Build([&] {
        auto& focusable = node.Add<GameEngineFocusable>();
        focusable.highlightText = false;
        focusable.activableObjects = {AddFocusRing(node, radius)};
        // The ring breathes between seven eighths and full strength.
        focusable.flashMin = 7;
        focusable.flashMultiplier = 0.125f;
        focusable.overideStandardNavigation = moves == Moves::FollowLinks;
        focusable.upAuto = focusable.downAuto = focusable.leftAuto = focusable.rightAuto = true;
    });
}

void ChoiceButton::ChooseAlone() {
    // Goes through the direct children of the parent, this one included; those without a
    // `ChoiceButton` are passed over.
    for (Node* sibling : GetNode().Parent()->Children()) {
        if (auto* choice = sibling->Get<ChoiceButton>()) choice->SetChosen(choice == this);
    }
}

void Cells::SetHighlighted(bool highlighted) {
    const BoxStyle plain{.fill = kEdge.WithAlpha(0.4f), .radius = kSmallGap};
    face->SetStyle(highlighted ? SurfaceStyle(Tone::Sky, kSmallGap) : plain);
}

void Meter::SetValue(float value) {
    value_ = Clamp01(value);
    // The fill covers that share of its parent's width from the left: 0.4 spans 0 to 40 percent,
    // at full height.
    fill->GetRect().Span({0, 0}, {value_, 1});
}

}  // namespace dravelin::theme
