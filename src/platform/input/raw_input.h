#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace dravelin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is down. Every touch is reported as
/// `Began` in one frame and as `Ended` or `Canceled` in a later one, however short it was.
struct Touch {
    /// The same from beginning to end.
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the lower left corner.
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
};

struct ButtonState {
    bool held = false;
    /// In this frame.
    bool pressed = false;
    bool released = false;

    /// Moves on to the next frame.
    void Advance(bool down) { *this = {down, down && !held, !down && held}; }
};

/// One step of typing, with the system's key repeat.
struct Keystroke {
    enum class Kind {
        Text,
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Paste,
        Enter,
        Escape,
        Tab,
        /// Control and A.
        SelectAll
    };
    Kind kind = Kind::Text;
    /// UTF-8: what was typed, or for `Paste` what the clipboard held.
    std::string text;
};

/// What fingers, mouse and typing did in this frame, written in `Phase::Input`.
class RawInput : public Service {
public:
    std::vector<Touch> touches;

    Vec2 mousePosition;
    /// Left, right, middle.
    std::array<ButtonState, 3> mouseButtons;
    /// Notches; positive y is away from the user.
    Vec2 wheel;

    /// Filled only while `typing`.
    std::vector<Keystroke> keystrokes;
    /// Set by an input field while it is edited: keys then type, and trigger no actions.
    bool typing = false;
};

/// The actions that move the canvas's selection, for all players together, written in
/// `Phase::Input`.
class NavigationInput : public Service {
public:
    /// -1 to 1, y up, for as long as it is held.
    Vec2 move;
    /// Pressed in this frame.
    bool submit = false;
    bool cancel = false;
};

}  // namespace dravelin
