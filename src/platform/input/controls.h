#pragma once

#include <variant>

namespace dravelin {

/// Keys by their place on a US keyboard, so that W, A, S and D form a cross on every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End,
    Enter, Escape, Space, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

/// The four face buttons go by their place: `South` is the lowest.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    Count
};

/// Sticks run from -1 to 1 with y up, triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class DeviceType { Keyboard, Mouse, Gamepad, Count };

using Control = std::variant<Key, MouseButton, GamepadButton, GamepadAxis>;

}  // namespace dravelin
