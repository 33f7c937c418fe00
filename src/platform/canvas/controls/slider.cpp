/*
 * The pointer and sideways moves both end in SetValue, which rounds, clamps and then shows the
 * value as a share of the range through the anchors of fill and knob. Moves up and down go on to
 * the navigation.
 */
#include "platform/canvas/controls/slider.h"

namespace dravelin {

void Slider::SetParts(UiRect* fill, UiRect* knob) {
    fill_ = fill;
    knob_ = knob;
    ShowValue();
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    min_ = min;
    max_ = std::max(min, max);
    wholeNumbers_ = wholeNumbers;
    SetValue(value_, Notify::No);
    // SetValue returns early when the value stays, yet its share may differ: 5 is half of 0 to 10
    // but a quarter of 0 to 20.
    ShowValue();
}

void Slider::SetValue(float value, Notify notify) {
    if (!Change(value_, std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_))) return;
    ShowValue();
    if (notify == Notify::Yes) onChanged.Raise(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnMove(MoveDirection direction) {
    constexpr float kStepsInRange = 20;
    const float sign = ToVector(direction).x;
    if (sign == 0 || !CanAct()) return Selectable::OnMove(direction);
    const float step = (max_ - min_) / kStepsInRange;
    // Rounded up, or a range of 0 to 5 would step by 0.25 and round back to the same value.
    SetValue(value_ + sign * (wholeNumbers_ ? std::ceil(step) : step));
}

void Slider::FollowPointer(const PointerEvent& event) {
    const UiRect& track = knob_ && knob_->Parent() ? *knob_->Parent() : GetRect();
    if (!CanAct() || track.Width() <= 0) return;
    const float along = track.ScreenToLocal(event.position).x - track.LocalRect().min.x;
    SetValue(Lerp(min_, max_, along / track.Width()));
}

void Slider::ShowValue() {
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (fill_) fill_->SetAnchors({0, fill_->AnchorMin().y}, {share, fill_->AnchorMax().y});
    if (knob_) knob_->SetAnchors({share, knob_->AnchorMin().y}, {share, knob_->AnchorMax().y});
}

}  // namespace dravelin
