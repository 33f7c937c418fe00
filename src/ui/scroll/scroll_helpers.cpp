/*
 * Drives scroll views from held buttons or from time alone, and passes drags on to other
 * components. The two scrollers work in normalized positions, so their speed does not depend on
 * the content's length. The propagator withholds a drag until it is long enough and keeps its
 * begin and end notices paired.
 */
#include "ui/scroll/scroll_helpers.h"

#include "framework/input/input.h"
#include "platform/canvas/controls/scroll_rect.h"

namespace dravelin {

void ScrollRectController::OnFrame() {
    GameEngineInput& input = *GameEngineInput::Instance();
    // Holding both buttons gives 1 - 1 = 0, so nothing moves.
    const int direction = input.GetButton(scrollUp, GameEngineInput::kAnyPlayer) -
                          input.GetButton(scrollDown, GameEngineInput::kAnyPlayer);
    if (direction == 0) return;
    auto& scroller = *GetNode().Get<ScrollRect>();
    const float step = static_cast<float>(direction) * speed * Time::Delta(TimeBase::Unscaled);
    scroller.SetNormalizedPosition(kVertical, scroller.NormalizedPosition(kVertical) + step);
}

void SlidingText::OnFrame() {
    constexpr float kEnd = 0.999f;
    auto& scroller = *GetNode().Get<ScrollRect>();
    // `speed` is a duration: at 5, a frame of 0.1 seconds moves the text by 0.02 of its range.
    const float position = scroller.NormalizedPosition(kHorizontal) + Time::Delta() / speed;
    scroller.SetNormalizedPosition(kHorizontal, position < kEnd ? position : 0);
}

bool GameEngineOnDragPropagator::IsThresholdReached(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // With thresholds of 20 sideways and 10 vertically, a way of (30, 5) fails despite its length
    // of about 30. With all at 0, any drag passes.
    return way.x >= thresholdHorizonal && way.y >= thresholdVertical &&
           glm::length(way) >= threshold;
}

void GameEngineOnDragPropagator::Forward(void (DragListener::*notice)(const PointerEvent&),
                                         const PointerEvent& event) const {
    // The loop runs over a copy, so a listener may change `targets` while it is being notified.
    for (const auto& target : std::vector(targets)) {
        if (auto* listener = dynamic_cast<DragListener*>(target.Get())) (listener->*notice)(event);
    }
}

void GameEngineOnDragPropagator::OnBeginDrag(const PointerEvent& event) {
    if (!IsThresholdReached(event)) return;
    beginCalled_ = true;
    Forward(&DragListener::OnBeginDrag, event);
}

void GameEngineOnDragPropagator::OnDrag(const PointerEvent& event) {
    if (!IsThresholdReached(event)) return;
    // The begin event often comes before the threshold is reached, so it is made up for here,
    // ahead of the first drag notice.
    if (!beginCalled_) OnBeginDrag(event);
    Forward(&DragListener::OnDrag, event);
}

void GameEngineOnDragPropagator::OnEndDrag(const PointerEvent& event) {
    // The distance is not tested again: a finger that has moved back must still end the drag it
    // began.
    if (std::exchange(beginCalled_, false)) Forward(&DragListener::OnEndDrag, event);
}

}  // namespace dravelin
