/*
 * Turns queued device events into the state that the game reads once a frame. `Update` clears what
 * lasted one frame, ages the touches, and then applies events from the front until one is refused.
 * An `Apply` answers false when its event would hide a change made in the same frame; that event
 * and those behind it wait for the next update, so order is kept and a quick tap is still seen.
 * The left mouse button also acts as a finger, so touches cover both.
 */
#include "platform/input/input_queue.h"

#include <algorithm>
#include <optional>

#include "platform/input/player_input.h"

namespace dravelin {
namespace {

// Real fingers count from 0 up, so the mouse can share `fingers_` with them.
constexpr long long kMouseFinger = -1;

// Keys in the first switch act again while held down, those in the second once a press. Nothing
// for a key that does not edit.
std::optional<Keystroke::Kind> EditingKeystroke(const KeyEvent& event, bool control) {
    using Kind = Keystroke::Kind;
    if (control && event.key == Key::A) return Kind::SelectAll;
    switch (event.key) {
        case Key::Backspace: return Kind::Backspace;
        case Key::Delete: return Kind::Delete;
        case Key::Left: return Kind::Left;
        case Key::Right: return Kind::Right;
        case Key::Home: return Kind::Home;
        case Key::End: return Kind::End;
        default: break;
    }
    // The Enter that opened a field may still be down, and must not close it again.
    if (event.repeat) return std::nullopt;
    switch (event.key) {
        case Key::Enter: return Kind::Enter;
        case Key::Escape: return Kind::Escape;
        case Key::Tab: return Kind::Tab;
        default: return std::nullopt;
    }
}

/// -1, 0 or 1: the way in which an axis counts as pressed.
int PressedSide(float value) { return (value >= kPressThreshold) - (value <= -kPressThreshold); }

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsNew(const Touch& touch) { return touch.phase == TouchPhase::Began; }

}  // namespace

InputQueue::InputQueue() : raw_(Engine::Get<RawInput>()) {
    Engine::On(Phase::Input).Subscribe(*this, [this] { Update(); });
}

void InputQueue::Update() {
    changed_.clear();
    raw_.keystrokes.clear();
    raw_.wheel = {};
    AgeTouches();

    // True means that the event is dealt with, even when it was ignored; false leaves it at the
    // front of the queue.
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!events_.empty() && std::visit(apply, events_.front())) events_.pop_front();

    for (std::size_t i = 0; i < raw_.mouseButtons.size(); ++i) {
        raw_.mouseButtons[i].Advance(devices_.mouseButtons.values[i]);
    }
    // Comes after the events, so that players' actions are worked out from this frame's final
    // state.
    Engine::Get<PlayerInput>().Update(devices_);
}

// Runs before new events are applied: an ended touch has then been visible for one frame, and its
// removal lets `BeginTouch` accept a new one.
void InputQueue::AgeTouches() {
    std::erase_if(raw_.touches, IsOver);
    for (Touch& touch : raw_.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool InputQueue::Apply(const KeyEvent& event) {
    // Followed whether or not a field is edited, for the keys that it combines with.
    if (event.key == Key::LeftControl || event.key == Key::RightControl) {
        // One bit for each of the two keys, so letting go of one while the other is down still
        // counts as control.
        controlsDown_.set(event.key == Key::RightControl, event.down);
    }
    // A key that typed is never held, so it triggers no action once the typing has ended either.
    if (raw_.typing && event.down) {
        if (const auto kind = EditingKeystroke(event, controlsDown_.any())) {
            raw_.keystrokes.push_back({*kind});
        }
        return true;
    }
    // Releases get here during typing too, so a key held since before the field opened is let go.
    return event.repeat || Change(devices_.keys[event.key], event.down, event.key);
}

bool InputQueue::Apply(const TextEvent& event) {
    const auto kind = event.pasted ? Keystroke::Kind::Paste : Keystroke::Kind::Text;
    if (raw_.typing) raw_.keystrokes.push_back({kind, event.text});
    return true;
}

bool InputQueue::Apply(const MouseMoveEvent& event) {
    // The touch goes first: if it refuses the move, the mouse position must wait as well. Without
    // a button down there is no such finger, and the move passes.
    if (!Apply(FingerEvent{FingerEvent::Kind::Move, kMouseFinger, event.position})) return false;
    raw_.mousePosition = event.position;
    return true;
}

bool InputQueue::Apply(const MouseButtonEvent& event) {
    // When the touch below refuses, the whole event comes back next frame. The button then already
    // matches `down`, so `Change` lets it through and only the touch is tried again.
    if (!Change(devices_.mouseButtons[event.button], event.down, event.button)) return false;
    raw_.mousePosition = event.position;
    if (event.button != MouseButton::Left) return true;
    const auto kind = event.down ? FingerEvent::Kind::Down : FingerEvent::Kind::Up;
    return Apply(FingerEvent{kind, kMouseFinger, event.position});
}

bool InputQueue::Apply(const WheelEvent& event) {
    raw_.wheel += event.notches;
    return true;
}

bool InputQueue::Apply(const FingerEvent& event) {
    const auto finger = fingers_.find(event.id);
    if (finger == fingers_.end()) {
        // Moves and releases of a finger that is not followed are dropped, such as a hovering
        // mouse or a finger canceled by a loss of focus.
        return event.kind != FingerEvent::Kind::Down || BeginTouch(event.id, event.position);
    }
    // The search finds its touch, because `BeginTouch` adds both entries and a finger is forgotten
    // in the same step that ends or cancels its touch.
    Touch& touch = *std::ranges::find(raw_.touches, finger->second, &Touch::finger);
    // A touch stays `Began` for a full frame, so its first move or release waits for the next.
    if (IsNew(touch)) return false;

    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    // Adds up over the moves of one frame: from 10 to 14 and back to 11 leaves a delta of 1.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    if (event.kind == FingerEvent::Kind::Up) {
        touch.phase = TouchPhase::Ended;
        fingers_.erase(finger);
    }
    return true;
}

bool InputQueue::Apply(const GamepadAddedEvent& event) {
    if (!FindGamepad(event.gamepad)) devices_.gamepads.push_back({event.gamepad, event.name});
    return true;
}

bool InputQueue::Apply(const GamepadRemovedEvent& event) {
    std::erase_if(devices_.gamepads, [&](const auto& pad) { return pad.id == event.gamepad; });
    return true;
}

bool InputQueue::Apply(const GamepadButtonEvent& event) {
    GamepadState* gamepad = FindGamepad(event.gamepad);
    return !gamepad ||
           Change(gamepad->buttons[event.button], event.down, event.button, gamepad->id);
}

bool InputQueue::Apply(const GamepadAxisEvent& event) {
    GamepadState* gamepad = FindGamepad(event.gamepad);
    if (!gamepad) return true;
    float& value = gamepad->axes[event.axis];
    // Only crossing the press threshold is limited to once a frame. From 0, a value of 0.6 is
    // applied and a following 0.9 too, but a 0.2 after them waits.
    const bool isEdge = PressedSide(value) != PressedSide(event.value);
    if (isEdge && !changed_.emplace(event.axis, gamepad->id).second) return false;
    value = event.value;
    return true;
}

bool InputQueue::Apply(const FocusLostEvent&) {
    // Waits a frame if anything was just pressed, released or touched, so that this is seen before
    // all is let go.
    if (!changed_.empty() || std::ranges::any_of(raw_.touches, IsNew)) return false;
    devices_.keys = {};
    controlsDown_.reset();
    devices_.mouseButtons = {};
    for (GamepadState& gamepad : devices_.gamepads) {
        gamepad.buttons = {};
        gamepad.axes = {};
    }
    for (Touch& touch : raw_.touches) {
        if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
    }
    // Fingers still on the screen are ignored from here on, until they go down anew.
    fingers_.clear();
    return true;
}

// Lets a control change once a frame. If a press and its release arrive together, the release is
// refused until the next update; an event that changes nothing always passes.
bool InputQueue::Change(bool& held, bool down, Control control, int device) {
    if (held != down && !changed_.emplace(control, device).second) return false;
    held = down;
    return true;
}

bool InputQueue::BeginTouch(long long id, Vec2 position) {
    // Whoever follows a single pointer must see one touch end before the next begins.
    if (std::ranges::any_of(raw_.touches, IsOver)) return false;
    // Takes the lowest number that no touch on the screen uses: with 0 and 2 present, the new
    // touch becomes 1.
    int finger = 0;
    while (std::ranges::count(raw_.touches, finger, &Touch::finger) > 0) ++finger;
    fingers_[id] = finger;
    raw_.touches.push_back({finger, TouchPhase::Began, position});
    return true;
}

// The pointer leads into the vector, so it holds only until a gamepad is added or removed. Null
// for an unknown id.
GamepadState* InputQueue::FindGamepad(int id) {
    const auto found = std::ranges::find(devices_.gamepads, id, &GamepadState::id);
    return found == devices_.gamepads.end() ? nullptr : &*found;
}

}  // namespace dravelin
