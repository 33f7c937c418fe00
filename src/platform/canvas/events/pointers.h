#pragma once

#include <map>

#include "platform/canvas/events/listeners.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace dravelin {

struct Touch;

/// Turns fingers and the mouse into pointer, drag and wheel events. A press also clears the
/// selection, unless it is on the selected node.
class Pointers : public Service {
public:
    /// How far a finger moves, in canvas units, before its press becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// Hands on this frame's `RawInput`. The canvas calls it in `Phase::Interface`.
    void Update();

private:
    struct Pointer {
        PointerEvent event;
        Handle<Node> entered;
        Handle<Node> pressed;
        /// The nearest drag listener under the press, and then the one that took the drag.
        Handle<Node> dragged;
        bool dragging = false;
    };

    void Follow(const Touch& touch);
    void FollowMouse(Vec2 position);
    void DropLostFingers();
    static void Enter(Pointer& pointer, Node* hit);
    static void Press(Pointer& pointer, Node* hit);
    static void Move(Pointer& pointer);
    static void BeginDrag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> fingers_;
    Pointer mouse_;
};

}  // namespace dravelin
