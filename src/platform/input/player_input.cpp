/*
 * Turns a snapshot of the devices into named actions for numbered players. An update compares the
 * new snapshot with the last to count gamepads gone and come, hands gamepads to players, then sums
 * the bindings into action axes, from which the pressed and released edges follow. Navigation is
 * derived from those actions, and the connection events go out last. The vectors in a `Player` run
 * parallel to `bindings_.maps` and `bindings_.actions`, so one index serves both.
 */
#include "platform/input/player_input.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

/// A stick at rest lies somewhere within this distance of its centre.
constexpr float kDeadZone = 0.15f;

DeviceType TypeOf(const Control& control) {
    if (std::holds_alternative<Key>(control)) return DeviceType::Keyboard;
    return std::holds_alternative<MouseButton>(control) ? DeviceType::Mouse : DeviceType::Gamepad;
}

/// How far the whole stick is pushed, so that the dead zone is round and bends no direction.
float Deflection(const GamepadState& gamepad, GamepadAxis axis) {
    using enum GamepadAxis;
    const auto& axes = gamepad.axes;
    // With `LeftX` at 0.1 and `LeftY` at 0.9 the stick is about 0.91 out, so the small x part
    // survives; tested alone, it would fall into the dead zone.
    if (axis == LeftX || axis == LeftY) return glm::length(Vec2(axes[LeftX], axes[LeftY]));
    if (axis == RightX || axis == RightY) return glm::length(Vec2(axes[RightX], axes[RightY]));
    return axes[axis];
}

// An empty `id` equals no gamepad's id, so a player without a gamepad gets null. The pointer leads
// into `devices` and holds until its list changes.
const GamepadState* FindGamepad(const DeviceState& devices, std::optional<int> id) {
    const auto found = std::ranges::find(devices.gamepads, id, &GamepadState::id);
    return found == devices.gamepads.end() ? nullptr : &*found;
}

/// How many of the gamepads in `these` are not in `others`.
auto CountMissing(const DeviceState& these, const DeviceState& others) {
    return std::ranges::count_if(
        these.gamepads, [&](const auto& gamepad) { return !FindGamepad(others, gamepad.id); });
}

}  // namespace

PlayerInput::PlayerInput() {
    Engine::Get<SceneLoader>().onSceneLoaded.Subscribe(*this, [this](const auto&) { CloseGaps(); });
}

void PlayerInput::SetBindings(InputBindings bindings) {
    for (const ControlMap& map : bindings.maps) {
        for (const Binding& binding : map.bindings) {
            // Checked before anything is stored, so a throw leaves the former bindings and players
            // as they were. `UpdateActions` relies on it when it dereferences `FindAction` without
            // a test.
            if (std::ranges::count(bindings.actions, binding.action, &ActionDefinition::name) ==
                0) {
                throw std::invalid_argument("No input action is named " + binding.action);
            }
        }
    }
    bindings_ = std::move(bindings);
    // The players start afresh: former switches, action states and gamepads are dropped, and
    // `AssignGamepads` hands out again what the last snapshot holds.
    Player player;
    player.maps.resize(bindings_.maps.size());
    player.actions.resize(bindings_.actions.size());
    players_.assign(bindings_.playerCount, player);
    AssignGamepads();
}

ActionState PlayerInput::Action(int player, std::string_view name) const {
    const auto action = FindAction(name);
    return action && IsPlayer(player) ? players_[player].actions[*action] : ActionState{};
}

ActionState PlayerInput::Action(int player, int id) const {
    const auto found = std::ranges::find(bindings_.actions, id, &ActionDefinition::id);
    return found == bindings_.actions.end() ? ActionState{} : Action(player, found->name);
}

bool PlayerInput::IsAnyPressed(int player) const {
    return IsPlayer(player) &&
           std::ranges::any_of(players_[player].actions, [](const auto& action) {
               return action.positive.pressed || action.negative.pressed;
           });
}

// Switching off shows in the next update: an action held through this device alone then reads 0
// and gets its `released` edge.
void PlayerInput::SetDeviceEnabled(int player, DeviceType type, bool enabled) {
    if (IsPlayer(player)) players_[player].deviceOff[type] = !enabled;
}

void PlayerInput::SetCategoryEnabled(int player, std::string_view category, bool enabled) {
    if (!IsPlayer(player)) return;
    for (std::size_t i = 0; i < bindings_.maps.size(); ++i) {
        if (bindings_.maps[i].category == category) players_[player].maps[i].category = enabled;
    }
}

void PlayerInput::SetLayoutEnabled(int player, DeviceType type, int categoryId, int layoutId,
                                   bool enabled) {
    if (!IsPlayer(player)) return;
    for (std::size_t i = 0; i < bindings_.maps.size(); ++i) {
        const ControlMap& map = bindings_.maps[i];
        if (map.categoryId == categoryId && map.layoutId == layoutId) {
            players_[player].maps[i].layoutOff[type] = !enabled;
        }
    }
}

int PlayerInput::ControllerCount() const {
    return IsKeyboardTheController() ? 1 : static_cast<int>(devices_.gamepads.size());
}

std::vector<std::string> PlayerInput::ControllerNames() const {
    if (IsKeyboardTheController()) return {"Keyboard"};
    std::vector<std::string> names;
    for (const GamepadState& gamepad : devices_.gamepads) names.push_back(gamepad.name);
    return names;
}

bool PlayerInput::HasController(int player) const {
    if (!IsPlayer(player)) return false;
    return players_[player].gamepad || (player == 0 && IsKeyboardTheController());
}

std::optional<DeviceType> PlayerInput::LastDeviceUsed(int player) const {
    return IsPlayer(player) ? players_[player].lastDeviceUsed : std::nullopt;
}

void PlayerInput::Update(const DeviceState& devices) {
    // Both counts need the old snapshot beside the new one, so they come before it is overwritten.
    // Exchanging gamepad 3 for gamepad 4 gives 1 and 1, though the number stays the same.
    const auto left = CountMissing(devices_, devices);
    auto joined = CountMissing(devices, devices_);
    devices_ = devices;
    // Reads the keys just stored. The flag stays set from then on, so the keyboard is announced at
    // most once.
    if (!keyboardInUse_ && IsNavigationKeyHeld()) {
        keyboardInUse_ = true;
        if (IsKeyboardTheController()) ++joined;
    }

    // The order matters: `Read` looks up the player's gamepad, and `UpdateNavigation` needs this
    // frame's actions.
    AssignGamepads();
    for (int player = 0; player < PlayerCount(); ++player) UpdateActions(player);
    backKey_.Advance(devices_.keys[Key::Escape]);
    UpdateNavigation();

    for (int i = 0; i < left; ++i) onControllerDisconnected.Raise();
    for (int i = 0; i < joined; ++i) onControllerConnected.Raise();
}

void PlayerInput::AssignGamepads() {
    for (Player& player : players_) {
        // Ids that are gone must go first, or their players would not count as free below.
        if (!FindGamepad(devices_, player.gamepad)) player.gamepad.reset();
    }
    for (const GamepadState& gamepad : devices_.gamepads) {
        if (std::ranges::count(players_, gamepad.id, &Player::gamepad) > 0) continue;
        // With no player free, the gamepad stays unassigned and is tried again in the next update.
        const auto free = std::ranges::find_if(players_, [](auto& p) { return !p.gamepad; });
        if (free != players_.end()) free->gamepad = gamepad.id;
    }
}

void PlayerInput::CloseGaps() {
    auto next = players_.begin();
    for (Player& player : players_) {
        // `next` moves at most once per player and so never overtakes `player`: the swap is with
        // an empty place before it or with itself, and the order is kept. Gamepads none, 7, none,
        // 9 become 7, 9, none, none.
        if (player.gamepad) std::swap((next++)->gamepad, player.gamepad);
    }
}

void PlayerInput::UpdateActions(int index) {
    Player& player = players_[index];
    PerControl<DeviceType, bool> inUse;
    // Clears just the axis, which is summed up below; `positive` and `negative` keep their last
    // state, from which `Advance` finds the edges.
    for (ActionState& action : player.actions) action.axis = 0;
    for (std::size_t i = 0; i < bindings_.maps.size(); ++i) {
        if (!player.maps[i].category) continue;
        for (const Binding& binding : bindings_.maps[i].bindings) {
            const DeviceType type = TypeOf(binding.control);
            if (player.deviceOff[type] || player.maps[i].layoutOff[type]) continue;
            const float value = Read(index, binding.control);
            if (value == 0) continue;
            // Bindings add up: two held keys with signs -1 and 1 give 0, so neither direction is
            // pressed.
            player.actions[*FindAction(binding.action)].axis += binding.sign * value;
            inUse[type] = true;
        }
    }
    for (std::size_t type = 0; type < inUse.values.size(); ++type) {
        // Counts a device that goes from idle to used, so a held key does not take over again from
        // a stick pushed after it. If two kinds start in one update, the later in `DeviceType`
        // wins.
        if (inUse.values[type] && !player.inUse.values[type]) {
            player.lastDeviceUsed = static_cast<DeviceType>(type);
        }
    }
    player.inUse = inUse;
    for (ActionState& action : player.actions) {
        action.axis = std::clamp(action.axis, -1.0f, 1.0f);
        action.positive.Advance(action.axis >= kPressThreshold);
        action.negative.Advance(action.axis <= -kPressThreshold);
    }
}

float PlayerInput::Read(int player, const Control& control) const {
    if (const auto* key = std::get_if<Key>(&control)) return player == 0 && devices_.keys[*key];
    if (const auto* button = std::get_if<MouseButton>(&control)) {
        return player == 0 && devices_.mouseButtons[*button];
    }
    const GamepadState* gamepad = FindGamepad(devices_, players_[player].gamepad);
    if (!gamepad) return 0;
    if (const auto* button = std::get_if<GamepadButton>(&control)) return gamepad->buttons[*button];
    const auto axis = std::get<GamepadAxis>(control);
    // The value is not rescaled past the dead zone: a stick pushed 0.2 along one axis reads 0.2.
    return Deflection(*gamepad, axis) < kDeadZone ? 0 : gamepad->axes[axis];
}

void PlayerInput::UpdateNavigation() const {
    if (!IsReady()) return;
    const NavigationActions& names = bindings_.navigation;
    auto& navigation = Engine::Get<NavigationInput>();
    Vec2 move(0);
    navigation.submit = navigation.cancel = false;
    for (int player = 0; player < PlayerCount(); ++player) {
        move += Vec2(Action(player, names.horizontal).axis, Action(player, names.vertical).axis);
        navigation.submit |= Action(player, names.submit).positive.pressed;
        navigation.cancel |= Action(player, names.cancel).positive.pressed;
    }
    // Two players who push right make 2, cut to 1, and opposite pushes cancel out.
    navigation.move = glm::clamp(move, -1.0f, 1.0f);
}

// Cancel is left out: someone who plays with the mouse presses Escape too.
bool PlayerInput::IsNavigationKeyHeld() const {
    if (!IsReady() || players_[0].deviceOff[DeviceType::Keyboard]) return false;
    const NavigationActions& names = bindings_.navigation;
    for (const ControlMap& map : bindings_.maps) {
        for (const auto& [action, control, sign] : map.bindings) {
            // Looks at the bindings because an action's axis does not tell which device moved it.
            if (TypeOf(control) != DeviceType::Keyboard || Read(0, control) == 0) continue;
            if (action == names.horizontal || action == names.vertical || action == names.submit) {
                return true;
            }
        }
    }
    return false;
}

// Beside a gamepad it does not count, as the two would promise a second player and steer the first.
bool PlayerInput::IsKeyboardTheController() const {
    return keyboardInUse_ && devices_.gamepads.empty();
}

std::optional<std::size_t> PlayerInput::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(bindings_.actions, name, &ActionDefinition::name);
    if (found == bindings_.actions.end()) return std::nullopt;
    return found - bindings_.actions.begin();
}

}  // namespace dravelin
