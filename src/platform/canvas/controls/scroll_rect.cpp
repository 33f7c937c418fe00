/*
 * Dragging and the wheel place the content directly, while OnLateFrame covers the frames in
 * between. As long as a finger holds the content, it measures the content's speed from frame to
 * frame; once `finger_` is empty, Coast carries the content on or springs it back. The ends come
 * from Travel in each case. A wheel turn, a new touch or disabling clears `velocity_`, so that no
 * old throw goes on.
 */
#include "platform/canvas/controls/scroll_rect.h"

#include "platform/canvas/layout/layout.h"

namespace dravelin {
namespace {

/// Canvas units, and canvas units a second.
constexpr float kRestDistance = 0.05f;
constexpr float kRestSpeed = 2;
/// Per second. The spring is critically damped, and has done its work in about a third of a second.
constexpr float kSpringRate = 18;
/// How much of each frame's speed goes into the speed of a throw.
constexpr float kThrowSmoothing = 0.4f;

/// How far the content follows a finger that is `pull` past the end: ever less, up to `limit`.
float RubberBand(float pull, float limit) {
    constexpr float kGive = 0.5f;
    const float followed = std::abs(pull) * kGive;
    // A pull of 100 against a limit of 200 gives 200 * 50 / 250 = 40. A limit of 0, as for a list
    // that is not elastic, holds the content at its end.
    return limit > 0 ? std::copysign(limit * followed / (limit + followed), pull) : 0;
}

}  // namespace

UiRect& ScrollRect::Viewport() const {
    UiRect* parent = content ? content->Parent() : nullptr;
    return parent ? *parent : GetRect();
}

Rect ScrollRect::Travel() const {
    const Rect view = Viewport().LocalRect();
    // Positions are in the parent's space, so the content's own scale counts. With a viewport from
    // 0 to 100, content 300 wide and a pivot of 0.5, `max` is 150 and `min` is -50. Shorter
    // content counts as viewport-sized, which makes both ends the same place.
    const Vec2 scaled = content->Size() * Vec2(content->GetNode().LocalScale());
    const Vec2 size = glm::max(scaled, view.Size());
    const Vec2 max = view.min + size * content->Pivot();
    return {max - (size - view.Size()), max};
}

void ScrollRect::MoveContent(Vec2 position) {
    if (position == ContentPosition()) return;
    Node& node = content->GetNode();
    node.SetLocalPosition({position, node.LocalPosition().z});
}

float ScrollRect::NormalizedPosition(CanvasAxis axis) const {
    if (!content) return 0;
    const Rect travel = Travel();
    const float length = travel.Size()[axis];
    return length > kRestDistance ? (travel.max[axis] - ContentPosition()[axis]) / length : 0;
}

void ScrollRect::SetNormalizedPosition(CanvasAxis axis, float position) {
    UpdateLayouts();
    if (!content) return;
    const Rect travel = Travel();
    Vec2 moved = ContentPosition();
    moved[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    MoveContent(moved);
    velocity_[axis] = 0;
}

bool ScrollRect::CatchesPointerAt(Vec2 screenPoint) const {
    return GetRect().ContainsScreenPoint(screenPoint);
}

// Coasting

void ScrollRect::OnLateFrame() {
    // The ends must be those of this frame's content.
    UpdateLayouts();
    if (!content) return;
    Vec2 position = ContentPosition();
    if (finger_) {
        const Vec2 speed = (position - previousPosition_) / Time::Delta(TimeBase::Unscaled);
        // A finger that rests before it lifts throws less: each still frame leaves 0.6 of the
        // speed.
        velocity_ = inertia ? Lerp(velocity_, speed, kThrowSmoothing) : Vec2(0);
        previousPosition_ = position;
        return;
    }
    const Rect travel = Travel();
    for (CanvasAxis axis : {kHorizontal, kVertical}) {
        if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], travel);
    }
    MoveContent(position);
}

float ScrollRect::Coast(CanvasAxis axis, float position, const Rect& travel) {
    const float seconds = Time::Delta(TimeBase::Unscaled);
    const auto inside = [&](float p) { return std::clamp(p, travel.min[axis], travel.max[axis]); };
    float& speed = velocity_[axis];
    const float end = inside(position);
    const float beyond = position - end;

    if (elastic && std::abs(beyond) > kRestDistance) {
        // The exact solution of the damped spring over the frame, so that a long frame cannot make
        // it swing out further.
        const float decay = std::exp(-kSpringRate * seconds);
        const float drift = (speed + kSpringRate * beyond) * seconds;
        speed = (speed - kSpringRate * drift) * decay;
        return end + (beyond + drift) * decay;
    }
    speed *= std::pow(speedKeptPerSecond, seconds);
    if (std::abs(speed) < kRestSpeed) speed = 0;
    // Starting from `end` drops a remainder too small for the spring, or the whole excess where
    // the list is not elastic. An elastic list may pass its end here; the spring takes over in the
    // next frame.
    const float next = end + speed * seconds;
    if (elastic || inside(next) == next) return next;
    speed = 0;
    return inside(next);
}

void ScrollRect::OnDisable() {
    finger_.reset();
    StopMovement();
}

// Dragging

bool ScrollRect::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return Scrolls(way.x > way.y ? kHorizontal : kVertical);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (finger_ || !content) return;
    finger_ = event.finger;
    // One frame back, so that the movement that came with this event still counts in OnDrag.
    grabPoint_ = Viewport().ScreenToLocal(event.position - event.delta);
    positionAtGrab_ = previousPosition_ = ContentPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (finger_ != event.finger || !content) return;
    // Measured from the grab, not from the current position, which the rubber band may have
    // shortened; else the content would slip from under the finger.
    const Vec2 wanted = positionAtGrab_ + Viewport().ScreenToLocal(event.position) - grabPoint_;
    const Rect travel = Travel();
    const Vec2 inside = glm::clamp(wanted, travel.min, travel.max);
    Vec2 position = ContentPosition();
    for (CanvasAxis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        const float limit = elastic ? Viewport().Size()[axis] : 0;
        position[axis] = inside[axis] + RubberBand(wanted[axis] - inside[axis], limit);
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (finger_ == event.finger) finger_.reset();
}

void ScrollRect::OnWheel(Vec2 notches) {
    if (!content || finger_ || wheelStep == 0) return;
    // Most wheels turn one way only, which then serves a sideways list too.
    const Vec2 way = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    const Rect travel = Travel();
    const Vec2 target = glm::clamp(ContentPosition() + way * wheelStep, travel.min, travel.max);
    // Leaves an axis that does not scroll where it was, since the clamp may have moved it.
    MoveContent(glm::mix(ContentPosition(), target, glm::bvec2(horizontal, vertical)));
    StopMovement();
}

}  // namespace dravelin
