/*
 * Each frame, touches and the mouse position become enter, exit, down, up, click and drag notices
 * for the nearest listening nodes. A finger has its own entry in the map from its Began touch
 * until it ends or drops out of the input; Follow takes it through Press, Enter, Move and Release.
 * The mouse only enters and exits nodes and turns the wheel here. Lost fingers are released before
 * the touches are followed.
 */
#include "platform/canvas/events/pointers.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/events/dispatch.h"
#include "platform/canvas/events/selection.h"
#include "platform/input/raw_input.h"

namespace dravelin {
namespace {

template <class Listener>
void Tell(const Handle<Node>& node, void (Listener::*notice)(const PointerEvent&),
          const PointerEvent& event) {
    TellListeners<Listener>(node.Get(), [&](Listener& listener) { (listener.*notice)(event); });
}

// Climbs from the nearest drag listener to the first node whose drag listeners all accept the
// event. If none does, the nearest one gets the drag after all.
Node* FindDragTaker(Node* nearest, const PointerEvent& event) {
    for (Node* node = nearest; node; node = FindListening<DragListener>(node->Parent())) {
        bool accepted = true;
        TellListeners<DragListener>(
            node, [&](const DragListener& listener) { accepted &= listener.AcceptsDrag(event); });
        if (accepted) return node;
    }
    return nearest;
}

}  // namespace

void Pointers::Update() {
    const RawInput& input = Engine::Get<RawInput>();
    DropLostFingers();
    if (input.touches.empty()) {
        FollowMouse(input.mousePosition);
    } else {
        // The mouse hovers over nothing while there are touches. Afterwards it enters a node again
        // only once its position differs from the last one followed.
        Enter(mouse_, nullptr);
    }
    for (const Touch& touch : input.touches) Follow(touch);
    if (input.wheel != Vec2(0)) {
        TellListeners<WheelListener>(
            FindListening<WheelListener>(HitTestCanvases(input.mousePosition)),
            [&](WheelListener& listener) { listener.OnWheel(input.wheel); });
    }
}

void Pointers::Follow(const Touch& touch) {
    const bool begins = touch.phase == TouchPhase::Began;
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A finger whose start was not seen is ignored, since the lookup below would otherwise create
    // an entry that has no press.
    if (!begins && !fingers_.contains(touch.finger)) return;

    Pointer& pointer = fingers_[touch.finger];
    if (begins) {
        // If the same finger number begins again while it is still tracked, its old press ends
        // here without a click.
        Release(pointer, false);
        pointer = {.event = {touch.finger, touch.position, Vec2(0), touch.position}};
        return Press(pointer, HitTestCanvases(touch.position));
    }
    pointer.event.delta = touch.position - std::exchange(pointer.event.position, touch.position);
    const bool moved = pointer.event.delta != Vec2(0);
    // An ending finger is tested even at rest, because Release compares the entered node with the
    // pressed one to decide on a click.
    if (moved || ends) Enter(pointer, HitTestCanvases(touch.position));
    if (moved) Move(pointer);
    if (ends) {
        Release(pointer, touch.phase == TouchPhase::Ended);
        fingers_.erase(touch.finger);
    }
}

void Pointers::FollowMouse(Vec2 position) {
    mouse_.event.delta = position - std::exchange(mouse_.event.position, position);
    if (mouse_.event.delta != Vec2(0)) Enter(mouse_, HitTestCanvases(position));
}

void Pointers::DropLostFingers() {
    const auto& touches = Engine::Get<RawInput>().touches;
    for (auto entry = fingers_.begin(); entry != fingers_.end();) {
        const bool lost = std::ranges::find(touches, entry->first, &Touch::finger) == touches.end();
        if (lost) Release(entry->second, false);
        // erase returns the next entry, so the loop itself must not advance.
        entry = lost ? fingers_.erase(entry) : std::next(entry);
    }
}

void Pointers::Enter(Pointer& pointer, Node* hit) {
    const Handle<Node> target = FindListening<PointerListener>(hit);
    // Children that share a listening ancestor count as one target, so moving between them sends
    // nothing.
    if (pointer.entered == target) return;
    Tell(std::exchange(pointer.entered, target), &PointerListener::OnPointerExit, pointer.event);
    Tell(target, &PointerListener::OnPointerEnter, pointer.event);
}

void Pointers::Press(Pointer& pointer, Node* hit) {
    pointer.pressed = FindListening<PointerListener>(hit);
    pointer.dragged = FindListening<DragListener>(hit);
    Enter(pointer, hit);
    Selection& selection = Selection::Get();
    // This comes before OnPointerDown, so a node that selects itself in that handler stays
    // selected.
    if (FindListening<SelectionListener>(hit) != selection.Selected()) selection.Select(nullptr);
    Tell(pointer.pressed, &PointerListener::OnPointerDown, pointer.event);
    // Each drag listener up the tree is told, as BeginDrag settles only later which of them takes
    // the drag.
    for (Node* node = pointer.dragged.Get(); node;
         node = FindListening<DragListener>(node->Parent())) {
        Tell(node, &DragListener::OnDragPossible, pointer.event);
    }
}

void Pointers::Move(Pointer& pointer) {
    if (!pointer.dragged) return;
    if (!pointer.dragging) {
        // Measured straight from the press, not along the path. At 3 pixels per unit the drag
        // starts at 30 pixels.
        const float way = glm::distance(pointer.event.position, pointer.event.pressPosition);
        if (way < kDragThreshold * Canvas::PixelsPerUnit()) return;
        BeginDrag(pointer);
    }
    Tell(pointer.dragged, &DragListener::OnDrag, pointer.event);
}

void Pointers::BeginDrag(Pointer& pointer) {
    pointer.dragging = true;
    pointer.dragged = FindDragTaker(pointer.dragged.Get(), pointer.event);
    // When another node takes the drag, the pressed one gets its up notice now and is cleared, so
    // Release does not send it a second one.
    if (pointer.pressed != pointer.dragged) {
        Tell(std::exchange(pointer.pressed, nullptr), &PointerListener::OnPointerUp, pointer.event);
    }
    Tell(pointer.dragged, &DragListener::OnBeginDrag, pointer.event);
}

void Pointers::Release(Pointer& pointer, bool mayClick) {
    Tell(pointer.pressed, &PointerListener::OnPointerUp, pointer.event);
    if (pointer.dragging) {
        Tell(pointer.dragged, &DragListener::OnEndDrag, pointer.event);
    } else if (mayClick && pointer.entered == pointer.pressed) {
        Tell(pointer.pressed, &PointerListener::OnPointerClick, pointer.event);
    }
    Enter(pointer, nullptr);
}

}  // namespace dravelin
