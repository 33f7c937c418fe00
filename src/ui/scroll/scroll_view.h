#pragma once

#include <optional>

#include "platform/canvas/controls/scroll_rect.h"
#include "ui/focus/navigatable_content.h"
#include "ui/scroll/scroll_end.h"

namespace dravelin {

/// Sits beside a `ScrollRect`. It keeps the focused node in view, and after a drag brings the list
/// to rest with a node in the middle.
class GameEngineScrollView : public GameEngineNavigatableContent,
                             public DragListener,
                             public WheelListener {
public:
    using ScrollTo = ScrollEnd;

    /// Shares of the remaining way in a second.
    float scrollSpeedOnFocusSelect = 10;
    float scrollSpeedOnSnap = 2;
    float scrollSpeed = 10;
    bool useUnscaledDeltaTime = false;

    /// Call it after filling the list. The beginning is the top, or the left end.
    void Scroll(ScrollEnd scrollTo, bool animated);
    /// Glides along the list's axis to that position, as `ScrollRect` counts it. A vertical list
    /// sets out from its bottom.
    void SetVerticalNormalizedPosition(float position);
    /// Glides just far enough to show the whole node.
    void EnsureVisible(const Node& child);
    void SnapToCenterNode();
    void SnapToNode(const UiRect& child);
    /// In the content's space.
    Rect GetNodeRect(const UiRect& child) const;
    /// Forgets the glide, the drag and the node that it followed.
    void Reset();

    void OnBeginDrag(const PointerEvent&) override { StopGliding(); }
    void OnDrag(const PointerEvent&) override { StopGliding(); }
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2) override { StopGliding(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    ScrollRect& Scroller() const { return *GetNode().Get<ScrollRect>(); }
    CanvasAxis Axis() const { return Scroller().vertical ? kVertical : kHorizontal; }
    /// What the viewport shows, in the content's space.
    Rect Window() const;
    /// The normalised position at which the window has moved that far.
    float PositionAfter(float shift) const;
    void StopGliding();
    void Glide();
    void FollowFocus();

    /// A normalised position.
    std::optional<float> lerpTarget_;
    /// The finger has let go, and the list still coasts.
    bool dragEnd_ = false;
    Handle<Node> lastFocusedObject_;
};

}  // namespace dravelin
