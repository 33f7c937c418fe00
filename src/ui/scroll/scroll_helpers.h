#pragma once

#include <string>
#include <vector>

#include "platform/canvas/events/listeners.h"
#include "platform/scene/node.h"

namespace dravelin {

/// Moves the `ScrollRect` on its node up and down while an input action is held.
class ScrollRectController : public Component {
public:
    std::string scrollUp = "UIScrollUp";
    std::string scrollDown = "UIScrollDown";
    /// Whole scroll ranges a second.
    float speed = 0.5f;

    void OnFrame() override;
};

/// Slides the content of the `ScrollRect` on its node to the left, again and again.
class SlidingText : public Component {
public:
    /// Seconds for one pass.
    float speed = 5;

    void OnFrame() override;
};

/// Hands its node's drags on to other components, once the finger has gone far enough.
class GameEngineOnDragPropagator : public Component, public DragListener {
public:
    /// Each is a `DragListener`.
    std::vector<Handle<Component>> targets;
    /// Screen pixels: in a straight line, sideways and up or down. All must be reached.
    float threshold = 0;
    float thresholdHorizonal = 0;
    float thresholdVertical = 0;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool IsThresholdReached(const PointerEvent& event) const;
    void Forward(void (DragListener::*notice)(const PointerEvent&),
                 const PointerEvent& event) const;

    bool beginCalled_ = false;
};

}  // namespace dravelin
