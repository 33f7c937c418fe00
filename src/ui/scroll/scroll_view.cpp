/*
 * Moves a scroll rectangle by easing its normalised position toward one shared target,
 * `lerpTarget_`, which the focus, the end of a drag and direct calls all write. A frame first
 * takes a step of the running glide, then looks for a resting place if a released list has slowed
 * down, then checks the focus. A target set during a frame therefore starts to act in the next
 * one. Dragging or turning the wheel clears the target, so the user's hand wins over a glide.
 */
#include "ui/scroll/scroll_view.h"

#include <limits>

#include "framework/input/input.h"
#include "platform/canvas/layout/layout.h"

namespace dravelin {
namespace {

/// Canvas units a second, below which a thrown list looks for its resting place.
constexpr float kSettleSpeed = 20;

/// The upright bounds of `rect` in the space of another node.
Rect BoundsIn(const Node& space, const UiRect& rect) {
    // Only two opposite corners go through world space, so the bounds hold as long as neither
    // space is turned against the other.
    const auto convert = [&](Vec2 corner) {
        return Vec2(space.ToLocal(rect.GetNode().ToWorld({corner, 0})));
    };
    return {convert(rect.LocalRect().min), convert(rect.LocalRect().max)};
}

}  // namespace

void GameEngineScrollView::OnCreate() {
    content = Scroller().content;
    GameEngineNavigatableContent::OnCreate();
}

void GameEngineScrollView::OnFrame() {
    if (!content || content->GetNode().ChildCount() == 0) return;
    if (lerpTarget_) Glide();
    if (dragEnd_ && std::abs(Scroller().Velocity()[Axis()]) < kSettleSpeed) {
        dragEnd_ = false;
        SnapToCenterNode();
    }
    FollowFocus();
}

// Targets

Rect GameEngineScrollView::GetNodeRect(const UiRect& child) const {
    return BoundsIn(content->GetNode(), child);
}

Rect GameEngineScrollView::Window() const { return GetNodeRect(Scroller().Viewport()); }

float GameEngineScrollView::PositionAfter(float shift) const {
    // With content of 1000 and a window of 400, the range is 600, so a shift of 60 adds 0.1.
    // Content that fits its window leaves no range to divide by and stays at 0.
    const float range = (content->Size() - Window().Size())[Axis()];
    return range > 0 ? Clamp01(Scroller().NormalizedPosition(Axis()) + shift / range) : 0;
}

void GameEngineScrollView::Scroll(ScrollEnd scrollTo, bool animated) {
    if (!content) return;
    Reset();
    // New children must be laid out first, or the position would refer to the old content length.
    RebuildLayout(Scroller().GetRect());
    // Position 1 is the top or the right end, so the beginning means 1 on a vertical list and 0 on
    // a horizontal one.
    const bool isTopOrRight = (scrollTo == ScrollEnd::Beginning) == (Axis() == kVertical);
    SetVerticalNormalizedPosition(isTopOrRight ? 1 : 0);
    if (!animated) Scroller().SetNormalizedPosition(Axis(), *lerpTarget_);
}

void GameEngineScrollView::SetVerticalNormalizedPosition(float position) {
    if (!content) return;
    Scroller().SetNormalizedPosition(kVertical, 0);
    dragEnd_ = false;
    lerpTarget_ = position;
}

void GameEngineScrollView::EnsureVisible(const Node& child) {
    const UiRect* rect = child.Get<UiRect>();
    if (!content || !rect) return;
    UpdateLayouts();
    const Rect node = GetNodeRect(*rect), window = Window();
    // For a window of 0 to 400, a node at 380 to 450 shifts it by 50. A node that sticks out at
    // both ends is aligned by its far edge. A visible node leaves the target as it was.
    if (const float beyond = (node.max - window.max)[Axis()]; beyond > 0) {
        lerpTarget_ = PositionAfter(beyond);
    } else if (const float before = (node.min - window.min)[Axis()]; before < 0) {
        lerpTarget_ = PositionAfter(before);
    }
}

void GameEngineScrollView::SnapToCenterNode() {
    constexpr float kEndSlack = 0.001f;
    // A list that was pulled to an end stays there, so that its outer node shows whole.
    const float position = Scroller().NormalizedPosition(Axis());
    if (position < kEndSlack || position > 1 - kEndSlack) {
        lerpTarget_ = std::round(Clamp01(position));
        return;
    }
    const float middle = Window().Center()[Axis()];
    const UiRect* nearest = nullptr;
    float leastGap = std::numeric_limits<float>::max();
    for (const Node* child : content->GetNode().Children()) {
        const UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (!rect) continue;
        const Rect node = GetNodeRect(*rect);
        // Negative when the middle lies inside the node. With the middle at 200, a node at 150 to
        // 230 gives -30 and one at 240 to 320 gives 40, so the first wins.
        const float gap = std::max(node.min[Axis()] - middle, middle - node.max[Axis()]);
        if (gap < leastGap) {
            leastGap = gap;
            nearest = rect;
        }
    }
    if (nearest) SnapToNode(*nearest);
}

void GameEngineScrollView::SnapToNode(const UiRect& child) {
    lerpTarget_ = PositionAfter((GetNodeRect(child).Center() - Window().Center())[Axis()]);
}

// Moving

void GameEngineScrollView::Glide() {
    const TimeBase base = useUnscaledDeltaTime ? TimeBase::Unscaled : TimeBase::Scaled;
    // At speed 10 a sixtieth of a second covers a sixth of the remaining way. The clamp makes a
    // long frame land on the target instead of beyond it.
    const float share = Clamp01(scrollSpeed * Time::Delta(base));
    const float position = Scroller().NormalizedPosition(Axis());
    Scroller().SetNormalizedPosition(Axis(), Lerp(position, *lerpTarget_, share));
}

void GameEngineScrollView::FollowFocus() {
    Node* child = GameEngineInput::Instance()->selectedObject();
    while (child && child->Parent() != &content->GetNode()) child = child->Parent();
    // The same child is followed once, so the user can scroll away from it while it keeps the
    // focus.
    if (!child || lastFocusedObject_ == child) return;
    // `EnsureVisible` sets no target for a node already in view, so an older glide has to be
    // dropped here or it would carry that node away.
    StopGliding();
    EnsureVisible(*child);
    scrollSpeed = scrollSpeedOnFocusSelect;
    lastFocusedObject_ = child;
}

void GameEngineScrollView::StopGliding() {
    dragEnd_ = false;
    lerpTarget_.reset();
}

void GameEngineScrollView::Reset() {
    StopGliding();
    lastFocusedObject_ = nullptr;
}

void GameEngineScrollView::OnEndDrag(const PointerEvent&) {
    dragEnd_ = true;
    scrollSpeed = scrollSpeedOnSnap;
}

}  // namespace dravelin
