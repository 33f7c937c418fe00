/*
 * Translates SDL events into the game's own and pushes them onto an InputQueue. Translate picks a
 * handler by the event's type, and the handlers look codes up in the tables below and drop those
 * without an entry. Positions arrive measured from the top and leave as pixels from the lower left
 * corner, which needs the sizes from SetWindowSize to be current. A gamepad sends its events only
 * while it is open, so `gamepads_` keeps the instance ids of those opened here until they are
 * removed.
 */
#include "platform/window/sdl_input.h"

#include <optional>
#include <utility>

#include <SDL.h>

#include "platform/formats/log.h"

namespace dravelin {
namespace {

// Scancodes name a key by its place, not by what the layout prints on it. Several may share one
// Key, as the two Enter keys do. Letters are absent because KeyAt computes them.
constexpr std::pair<int, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SELECT, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
};

constexpr std::pair<int, MouseButton> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// SDL's letters stand for places here, because the constructor turns button labels off: A is the
// lower button, whatever is printed on it.
constexpr std::pair<int, GamepadButton> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::Right},
};

constexpr std::pair<int, GamepadAxis> kGamepadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger},
};

// The table's length is deduced, so an entry can be added without changing a count. A code that is
// not listed gives nothing.
template <class Ours, std::size_t size>
std::optional<Ours> LookUp(const std::pair<int, Ours> (&table)[size], int theirs) {
    for (const auto& [code, ours] : table) {
        if (code == theirs) return ours;
    }
    return std::nullopt;
}

// SDL's letter scancodes run from A to Z without a gap, so a letter is found by its distance from
// A: the code for C gives Key::A + 2. Key must therefore keep its letters in the same unbroken
// order.
std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code < SDL_SCANCODE_A || code > SDL_SCANCODE_Z) return LookUp(kKeys, code);
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
}

// Tests the symbol rather than the place, so that Ctrl+V follows the user's keyboard layout. The
// masks accept the left and the right modifier alike.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string ClipboardText() {
    // SDL returns a copy that the caller has to free, which happens here after the string has been
    // built from it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool IsTouchpad(SDL_TouchID id) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // A touch screen is SDL_TOUCH_DEVICE_DIRECT; the kinds above it are touchpads, and the
        // invalid kind lies below. A device that is not listed counts as no touchpad.
        if (SDL_GetTouchDevice(i) == id)
            return SDL_GetTouchDeviceType(id) > SDL_TOUCH_DEVICE_DIRECT;
    }
    return false;
}

float AxisValue(GamepadAxis axis, Sint16 raw) {
    // The raw range is lopsided, from -32768 to 32767, so the lowest value would give about
    // -1.00003 without the limit.
    const float value = std::max(raw / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.0f);
    // SDL counts a stick pushed down as positive. The sign is turned so that up is positive, as on
    // the screen.
    return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

}  // namespace

SdlInput::SdlInput(InputQueue& queue) : queue_(queue) {
    // SDL would report every finger a second time as the mouse, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus then reaches the game as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // A failure costs only the gamepads, so it is logged and the other input goes on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning("Gamepads are not available: {}", SDL_GetError());
    }
}

SdlInput::~SdlInput() {
    // The gamepads are closed while their subsystem is still running.
    for (const int id : gamepads_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::SetWindowSize(Vec2i pixels, Vec2i desktopUnits) {
    pixels_ = pixels;
    desktopUnits_ = desktopUnits;
}

void SdlInput::SetTyping(bool typing) {
    // This is called in each round of the main loop, so SDL is told only of a change.
    const bool active = SDL_IsTextInputActive();
    if (typing && !active) SDL_StartTextInput();
    if (!typing && active) SDL_StopTextInput();
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event);
        case SDL_TEXTINPUT: return queue_.Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return TranslateMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event);
        case SDL_CONTROLLERDEVICEADDED: return OpenGamepad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return CloseGamepad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: return TranslateGamepad(event);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.Push(FocusLostEvent{});
            return;
    }
}

void SdlInput::TranslateKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // While text input is off, Ctrl+V stays an ordinary key press.
    if (down && SDL_IsTextInputActive() && IsPaste(event.key.keysym)) {
        queue_.Push(TextEvent{ClipboardText(), true});
    } else if (const auto key = KeyAt(event.key.keysym.scancode)) {
        queue_.Push(KeyEvent{*key, down, event.key.repeat != 0});
    }
}

void SdlInput::TranslateMouse(const SDL_Event& event) {
    const auto onScreen = [this](int x, int y) {
        // Turns y round, then scales desktop units to pixels. In a window of 600 x 400 units and
        // 1200 x 800 pixels, the point (150, 100) becomes (150, 300) and then (300, 600).
        return Vec2(x, desktopUnits_.y - y) * pixels_ / desktopUnits_;
    };
    if (event.type == SDL_MOUSEMOTION) {
        queue_.Push(MouseMoveEvent{onScreen(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        queue_.Push(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    } else if (const auto button = LookUp(kMouseButtons, event.button.button)) {
        queue_.Push(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                     onScreen(event.button.x, event.button.y)});
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a touchpad are already moving the mouse.
    if (IsTouchpad(finger.touchId)) return;
    using enum FingerEvent::Kind;
    const auto kind = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
    // SDL gives a finger's place as fractions of the window, so no desktop units are involved:
    // (0.25, 0.25) in 1200 x 800 pixels becomes (300, 600).
    queue_.Push(FingerEvent{kind, finger.fingerId, Vec2(finger.x, 1 - finger.y) * pixels_});
}

void SdlInput::TranslateGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (const auto axis = LookUp(kGamepadAxes, event.caxis.axis)) {
            queue_.Push(
                GamepadAxisEvent{event.caxis.which, *axis, AxisValue(*axis, event.caxis.value)});
        }
    } else if (const auto button = LookUp(kGamepadButtons, event.cbutton.button)) {
        queue_.Push(GamepadButtonEvent{event.cbutton.which, *button,
                                       event.type == SDL_CONTROLLERBUTTONDOWN});
    }
}

void SdlInput::OpenGamepad(int deviceIndex) {
    // The event for an added device holds an index, which can shift as devices come and go. The
    // instance id stays with the gamepad, and its later events carry it.
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts how often a gamepad is opened, so a second opening would outlast the single close
    // in CloseGamepad.
    if (gamepads_.contains(id)) return;
    SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex);
    if (!gamepad) return LogWarning("Cannot open a gamepad: {}", SDL_GetError());
    gamepads_.insert(id);
    const char* name = SDL_GameControllerName(gamepad);
    queue_.Push(GamepadAddedEvent{id, name ? name : "Gamepad"});
}

void SdlInput::CloseGamepad(int id) {
    // The event for a removed device holds the instance id, not an index. A gamepad that could not
    // be opened is not in the set, and its removal is not reported.
    if (gamepads_.erase(id) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    queue_.Push(GamepadRemovedEvent{id});
}

}  // namespace dravelin
