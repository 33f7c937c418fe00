#pragma once

namespace dravelin {

class Animator;
class GameEngineMenu;

/// How a menu comes and goes. Each also fades.
enum class MenuMotion {
    /// The whole menu slides sideways.
    Page,
    /// Its child "Panel" pops up, so that a backdrop beside it stays still. The focus cannot leave
    /// such a menu.
    Popup,
    Fade,
};

/// The names in a menu's state machine.
namespace MenuAnimation {

inline constexpr const char* kIsOpen = "IsOpen";
inline constexpr const char* kDidOpen = "DidOpen";
/// The state before opening and after closing.
inline constexpr const char* kHidden = "Hidden";
/// The state that closes without motion.
inline constexpr const char* kClosed = "Closed";

inline constexpr float kOpenSeconds = 0.25f;
inline constexpr float kCloseSeconds = 0.2f;

}  // namespace MenuAnimation

/// Gives the menu the animator that moves it and runs its open and close hooks.
Animator& AddMenuAnimator(GameEngineMenu& menu, MenuMotion motion);

}  // namespace dravelin
