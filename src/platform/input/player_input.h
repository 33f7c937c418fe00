#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/bindings.h"
#include "platform/input/device_state.h"
#include "platform/input/raw_input.h"

namespace dravelin {

struct ActionState {
    /// -1 to 1.
    float axis = 0;
    ButtonState positive;
    ButtonState negative;
};

/// Numbered players and their named actions, as they stand in this frame. An unknown player or
/// action reads as idle, and switching its maps does nothing.
///
/// Keyboard and mouse belong to player 0. A new gamepad goes to the first player who has none and
/// stays there when others leave; the gaps close when a scene is loaded.
class PlayerInput : public Service {
public:
    PlayerInput();

    /// Throws `std::invalid_argument` when a binding names an action that is not defined.
    void SetBindings(InputBindings bindings);
    /// False until it has bindings.
    bool IsReady() const { return !players_.empty(); }
    int PlayerCount() const { return static_cast<int>(players_.size()); }

    // Actions

    ActionState Action(int player, std::string_view name) const;
    ActionState Action(int player, int id) const;
    /// Some action of the player was pressed in this frame, in either direction.
    bool IsAnyPressed(int player) const;
    /// Escape or the device's back key went down in this frame, whatever the maps say.
    bool IsBackKeyPressed() const { return backKey_.pressed; }

    // Maps. A binding counts only while its device type, category and layout are all on.

    void SetDeviceEnabled(int player, DeviceType type, bool enabled);
    void SetCategoryEnabled(int player, std::string_view category, bool enabled);
    void SetLayoutEnabled(int player, DeviceType type, int categoryId, int layoutId, bool enabled);

    // Controllers. These are the gamepads or, while there is none, the keyboard from its first
    // navigation key on.

    int ControllerCount() const;
    std::vector<std::string> ControllerNames() const;
    bool HasController(int player) const;
    /// The kind of device that last came into use for one of the player's actions: the one that
    /// was pressed or pushed most recently, even while another is still held. Nothing until the
    /// player has used one.
    std::optional<DeviceType> LastDeviceUsed(int player) const;

    /// Raised in `Phase::Input`, with the queries above already up to date.
    Event<> onControllerConnected;
    Event<> onControllerDisconnected;

private:
    friend class InputQueue;

    struct MapSwitches {
        bool category = true;
        PerControl<DeviceType, bool> layoutOff;
    };

    struct Player {
        std::optional<int> gamepad;
        PerControl<DeviceType, bool> deviceOff;
        std::vector<MapSwitches> maps;
        std::vector<ActionState> actions;
        /// In the last update, some binding of that kind of device read a value.
        PerControl<DeviceType, bool> inUse;
        std::optional<DeviceType> lastDeviceUsed;
    };

    void Update(const DeviceState& devices);
    void AssignGamepads();
    void CloseGaps();
    void UpdateActions(int player);
    float Read(int player, const Control& control) const;
    void UpdateNavigation() const;
    bool IsNavigationKeyHeld() const;
    bool IsKeyboardTheController() const;
    bool IsPlayer(int player) const { return player >= 0 && player < PlayerCount(); }
    std::optional<std::size_t> FindAction(std::string_view name) const;

    InputBindings bindings_;
    std::vector<Player> players_;
    DeviceState devices_;
    ButtonState backKey_;
    bool keyboardInUse_ = false;
};

}  // namespace dravelin
