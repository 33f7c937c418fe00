#pragma once

#include "platform/math/math.h"

/// A running component hears the canvas's events by deriving from these interfaces. A pointer event
/// goes to the nearest node, on or above the one that was hit, that has a listener of that kind,
/// and there to all of them. Any handler may destroy nodes or change the selection.
namespace dravelin {

/// Positions are screen pixels.
struct PointerEvent {
    /// The mouse while it hovers or its wheel turns.
    static constexpr int kMouse = -1000;

    int finger = kMouse;
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
    Vec2 pressPosition;
};

class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press: on release wherever that is, or when another node takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the pressed node, unless there was a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

class DragListener {
public:
    /// A finger has come down, and may yet drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked when the finger has moved far enough. One refusal passes the drag to a node further
    /// up that accepts it, if there is one.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame in which the finger has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    /// Positive y is away from the user.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelListener() = default;
};

enum class MoveDirection { Left, Up, Right, Down };

inline Vec2 ToVector(MoveDirection direction) {
    const Vec2 vectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    return vectors[static_cast<int>(direction)];
}

/// These go to the selected node alone.
class SelectionListener {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// In every frame, before the three below.
    virtual void OnUpdateSelected() {}
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

protected:
    ~SelectionListener() = default;
};

}  // namespace dravelin
