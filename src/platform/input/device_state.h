#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/input/controls.h"

namespace dravelin {

/// One value for each member of an enumeration that ends in `Count`.
template <class Enum, class Value>
struct PerControl {
    Value& operator[](Enum member) { return values[static_cast<std::size_t>(member)]; }
    const Value& operator[](Enum member) const { return values[static_cast<std::size_t>(member)]; }

    std::array<Value, static_cast<std::size_t>(Enum::Count)> values{};
};

/// How far a stick or trigger must go to count as a pressed button.
inline constexpr float kPressThreshold = 0.5f;

struct GamepadState {
    int id = 0;
    std::string name;
    PerControl<GamepadButton, bool> buttons;
    PerControl<GamepadAxis, float> axes;
};

/// What is held down at one moment.
struct DeviceState {
    PerControl<Key, bool> keys;
    PerControl<MouseButton, bool> mouseButtons;
    /// In the order in which they were connected.
    std::vector<GamepadState> gamepads;
};

}  // namespace dravelin
