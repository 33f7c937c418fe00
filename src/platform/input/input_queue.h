#pragma once

#include <bitset>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "platform/input/device_event.h"
#include "platform/input/device_state.h"
#include "platform/input/raw_input.h"

namespace dravelin {

/// Takes events from the window or a test, and turns them into `RawInput` and `PlayerInput` in
/// `Phase::Input`.
///
/// Nothing changes twice in one frame: the second change, and all that came after it, waits for the
/// next. So the shortest press lasts a frame, and every edge is seen exactly once.
class InputQueue : public Service {
public:
    InputQueue();

    void Push(DeviceEvent event) { events_.push_back(std::move(event)); }
    bool IsEmpty() const { return events_.empty(); }

private:
    void Update();
    void AgeTouches();

    // Each answers false when the event has to wait.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const GamepadAddedEvent& event);
    bool Apply(const GamepadRemovedEvent& event);
    bool Apply(const GamepadButtonEvent& event);
    bool Apply(const GamepadAxisEvent& event);
    bool Apply(const FocusLostEvent& event);

    bool Change(bool& held, bool down, Control control, int device = 0);
    bool BeginTouch(long long id, Vec2 position);
    GamepadState* FindGamepad(int id);

    RawInput& raw_;
    std::deque<DeviceEvent> events_;
    DeviceState devices_;
    /// The controls that changed in this frame, each with its gamepad.
    std::set<std::pair<Control, int>> changed_;
    /// From the device's id of each finger that is down to its `Touch::finger`.
    std::map<long long, int> fingers_;
    /// The left and the right control key.
    std::bitset<2> controlsDown_;
};

}  // namespace dravelin
