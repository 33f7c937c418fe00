#pragma once

#include "platform/canvas/controls/selectable.h"

namespace dravelin {

/// Picks a value from left to right, by pointer or by moves to the left and right.
class Slider : public Selectable, public DragListener {
public:
    /// Either may be null. The fill spans its parent up to the value; the knob is anchored there.
    /// The pointer's range is the knob's parent, or else the slider's own rectangle.
    void SetParts(UiRect* fill, UiRect* knob);

    float Min() const { return min_; }
    float Max() const { return max_; }
    /// Brings the value into the range without raising `onChanged`.
    void SetRange(float min, float max, bool wholeNumbers = false);
    float Value() const { return value_; }
    void SetValue(float value, Notify notify = Notify::Yes);

    Event<float> onChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }
    void OnMove(MoveDirection direction) override;

private:
    void FollowPointer(const PointerEvent& event);
    void ShowValue();

    Handle<UiRect> fill_;
    Handle<UiRect> knob_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace dravelin
