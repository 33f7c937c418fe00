/*
 * Keeps the one selection and passes navigation input to it. Update first gives the selected node
 * its frame notice, then at most one of submit, cancel or move, in that order of precedence.
 * RepeatMove turns a held stick into timed moves. The static Submit and Move act on the node they
 * are given and leave the selection alone.
 */
#include "platform/canvas/events/selection.h"

#include "platform/canvas/events/dispatch.h"
#include "platform/input/raw_input.h"

namespace dravelin {
namespace {

constexpr float kDeadZone = 0.5f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.12f;

std::optional<MoveDirection> DirectionOf(Vec2 stick) {
    if (glm::length(stick) < kDeadZone) return std::nullopt;
    // On an exact diagonal the vertical wins: (0.6, 0.6) gives Up.
    if (std::abs(stick.x) > std::abs(stick.y)) {
        return stick.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    return stick.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void Tell(const Node* node, void (SelectionListener::*notice)()) {
    TellListeners<SelectionListener>(node, std::mem_fn(notice));
}

}  // namespace

void Selection::Select(Node* node) {
    Node* const old = Selected();
    if (node == old) return;
    // Nothing is selected in between, so a handler that selects something else has the last word.
    selected_ = nullptr;
    Tell(old, &SelectionListener::OnDeselect);
    if (selected_) return;

    selected_ = node;
    TellListeners<SelectionListener>(node, [&](SelectionListener& listener) {
        // An earlier listener may have selected another node; the remaining ones are then not
        // told.
        if (Selected() == node) listener.OnSelect();
    });
}

void Selection::Submit(Node& node) { Tell(&node, &SelectionListener::OnSubmit); }

void Selection::Move(Node& node, MoveDirection direction) {
    TellListeners<SelectionListener>(
        &node, [direction](SelectionListener& listener) { listener.OnMove(direction); });
}

void Selection::Update() {
    const NavigationInput& input = Engine::Get<NavigationInput>();
    // Runs before the early return, so the held direction and its timer stay current while
    // navigation is disabled.
    const std::optional<MoveDirection> move = RepeatMove(input.move);
    const Handle<Node> target = selected_;
    Tell(target.Get(), &SelectionListener::OnUpdateSelected);
    // If OnUpdateSelected changed the selection, neither the old node nor the new one gets this
    // frame's input.
    if (!navigationEnabled || selected_ != target) return;

    if (input.submit) {
        Tell(target.Get(), &SelectionListener::OnSubmit);
    } else if (input.cancel) {
        Tell(target.Get(), &SelectionListener::OnCancel);
    } else if (move) {
        TellListeners<SelectionListener>(
            target.Get(), [&](SelectionListener& listener) { listener.OnMove(*move); });
    }
}

std::optional<MoveDirection> Selection::RepeatMove(Vec2 stick) {
    const std::optional<MoveDirection> direction = DirectionOf(stick);
    // Any change acts at once and starts the longer wait. A stick held right moves at 0 s, after
    // 0.4 s, and then about every 0.12 s; letting go returns nothing.
    if (std::exchange(heldDirection_, direction) != direction) {
        secondsToRepeat_ = kFirstRepeatSeconds;
        return direction;
    }
    if (!direction) return std::nullopt;
    secondsToRepeat_ -= Time::Delta(TimeBase::Unscaled);
    if (secondsToRepeat_ > 0) return std::nullopt;
    secondsToRepeat_ = kRepeatSeconds;
    return direction;
}

}  // namespace dravelin
