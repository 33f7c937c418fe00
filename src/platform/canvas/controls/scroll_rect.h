#pragma once

#include <optional>

#include "platform/canvas/events/listeners.h"
#include "platform/canvas/widget.h"

namespace dravelin {

/// Moves a content rectangle behind a viewport, by dragging and by the wheel. The viewport is the
/// content's parent, which may be this node; give it a `Clipper`. The whole rectangle catches the
/// pointer. Content that is shorter than the viewport rests where its pivot says.
class ScrollRect : public Widget, public DragListener, public WheelListener {
public:
    ScrollRect() = default;
    explicit ScrollRect(CanvasAxis axis)
        : horizontal(axis == kHorizontal), vertical(axis == kVertical) {}

    Handle<UiRect> content;
    bool horizontal = true;
    bool vertical = true;
    /// The content can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// The share of its speed that the content keeps after a second.
    float speedKeptPerSecond = 0.12f;
    /// Canvas units for a notch; 0 ignores the wheel.
    float wheelStep = 64;

    UiRect& Viewport() const;

    /// 0 shows the content's left or bottom end, 1 its right or top end. 0 when all of it fits.
    float NormalizedPosition(CanvasAxis axis) const;
    /// Runs the layouts that are due, then moves the content at once and stops it. Not clamped.
    void SetNormalizedPosition(CanvasAxis axis, float position);

    /// Canvas units a second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return finger_.has_value(); }

    bool CatchesPointerAt(Vec2 screenPoint) const override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

private:
    /// The content's local positions at normalised positions 1 (`min`) and 0 (`max`).
    Rect Travel() const;
    bool Scrolls(CanvasAxis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Vec2 ContentPosition() const { return Vec2(content->GetNode().LocalPosition()); }
    void MoveContent(Vec2 position);
    float Coast(CanvasAxis axis, float position, const Rect& travel);

    std::optional<int> finger_;
    Vec2 grabPoint_;
    Vec2 positionAtGrab_;
    Vec2 previousPosition_;
    Vec2 velocity_;
};

}  // namespace dravelin
