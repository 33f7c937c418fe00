#pragma once

#include <string>
#include <variant>

#include "platform/input/controls.h"
#include "platform/math/math.h"

/// What devices report. Positions are screen pixels from the lower left corner.
namespace dravelin {

struct KeyEvent {
    Key key;
    bool down = true;
    bool repeat = false;
};

/// UTF-8, typed or pasted.
struct TextEvent {
    std::string text;
    bool pasted = false;
};

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down = true;
    Vec2 position;
};

struct WheelEvent {
    Vec2 notches;
};

struct FingerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    /// Any number from 0 up that tells this finger from the others on the screen.
    long long id = 0;
    Vec2 position;
};

struct GamepadAddedEvent {
    int gamepad = 0;
    std::string name;
};

struct GamepadRemovedEvent {
    int gamepad = 0;
};

struct GamepadButtonEvent {
    int gamepad = 0;
    GamepadButton button;
    bool down = true;
};

struct GamepadAxisEvent {
    int gamepad = 0;
    GamepadAxis axis;
    float value = 0;
};

/// No release will be heard from here on, so everything counts as let go.
struct FocusLostEvent {};

using DeviceEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent,
                                 FingerEvent, GamepadAddedEvent, GamepadRemovedEvent,
                                 GamepadButtonEvent, GamepadAxisEvent, FocusLostEvent>;

}  // namespace dravelin
