/*
 * Answers questions about buttons, axes, devices and focus by passing them on to the shared player
 * mapping, the raw mouse state and the interface's selection. Whatever needs the mapping goes
 * through InputMappingIsReady first, which also repeats the players' set-up after a scene load has
 * cleared its flag. Button queries then share ForPlayer, which can widen one test to all players.
 * OnFrame keeps track of focus changes and notes when the first player uses a mapped control.
 */
#include "framework/input/input.h"

#include "framework/core/game_engine.h"
#include "framework/input/shipped_bindings.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/events/selection.h"
#include "platform/formats/log.h"
#include "platform/input/player_input.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

// The events live in a service of their own, so the static accessors below reach them without an
// input object.
struct ControllerEvents : Service {
    Event<> connected;
    Event<> disconnected;
    Event<> configure;
};

PlayerInput& Mapping() { return Engine::Get<PlayerInput>(); }

}  // namespace

void GameEngineInput::OnCreate() {
    // Clearing the flag makes the next InputMappingIsReady call set the players up again and raise
    // the configure event.
    Engine::Get<SceneLoader>().onSceneLoaded.Subscribe(
        *this, [this](const std::string&) { inputMappingInitialized_ = false; });
    if (forceDisabledMappedControllers) return;

    // A mapping that is ready already keeps the bindings it has.
    if (!Mapping().IsReady()) Mapping().SetBindings(ShippedBindings());
    keyboardDiagonal = ShippedKeyboardDiagonal();
    Mapping().onControllerConnected.Subscribe(*this, [this] { OnControllerConnected(); });
    Mapping().onControllerDisconnected.Subscribe(*this, [this] { OnControllerDisconnected(); });
    // Called for its side effect: the players are set up now rather than at the first query.
    InputMappingIsReady();
}

void GameEngineInput::OnFrame() {
    Node* selected = selectedObject();
    // Compared with the focus of the frame before, so justSelectedObject falls back to null one
    // frame after a change. It is null as well when the focus is lost, since `selected` is null
    // then.
    const bool isNew = lastSelectedObject != selected;
    justSelectedObject = isNew ? selected : nullptr;
    lastSelectedObject = selected;
    if (InputMappingIsReady() && IsAnyButtonDown(0)) firstPlayerOnController = true;
}

// The mapping

bool GameEngineInput::InputMappingIsReady() {
    if (forceDisabledMappedControllers || !Mapping().IsReady()) return false;
    if (inputMappingInitialized_) return true;
    playersCount_ = Mapping().PlayerCount();
    // Set before the event goes out: a handler that queries input comes back to this method and
    // would otherwise start the set-up again, without end.
    inputMappingInitialized_ = true;
    InitializePlayers();
    onControllerConfigure().Raise();
    return true;
}

void GameEngineInput::InitializePlayers() {
    // Switches off what the build does not support, for each player. Nothing here switches a
    // device on again.
    for (int player = 0; player < Mapping().PlayerCount(); ++player) {
        if (!hasMouse()) Mapping().SetDeviceEnabled(player, DeviceType::Mouse, false);
        if (!hasKeyboard()) Mapping().SetDeviceEnabled(player, DeviceType::Keyboard, false);
    }
}

void GameEngineInput::OnControllerConnected() {
    InitializePlayers();
    // Whoever plugs in a pad means to steer with it.
    firstPlayerOnController = true;
    // Raised last, so that handlers find the players set up and firstPlayerOnController already
    // true.
    onControllerConnected().Raise();
}

void GameEngineInput::OnControllerDisconnected() {
    LogInfo("GameEngineInput: Controller disconnected");
    InitializePlayers();
    onControllerDisconnected().Raise();
}

Event<>& GameEngineInput::onControllerConnected() {
    return Engine::Get<ControllerEvents>().connected;
}

Event<>& GameEngineInput::onControllerDisconnected() {
    return Engine::Get<ControllerEvents>().disconnected;
}

Event<>& GameEngineInput::onControllerConfigure() {
    return Engine::Get<ControllerEvents>().configure;
}

// Actions

template <class Test>
bool GameEngineInput::ForPlayer(int playerId, Test test) {
    if (!InputMappingIsReady()) return false;
    // A definite id goes to the test without a range check, so the mapping has to cope with an id
    // that does not exist. For kAnyPlayer the loop below stops at the first player who passes, and
    // with no players the answer is false.
    if (playerId != kAnyPlayer) return test(playerId);
    for (int player = 0; player < playersCount_; ++player) {
        if (test(player)) return true;
    }
    return false;
}

bool GameEngineInput::GetButton(std::string_view button, int playerId) {
    return ForPlayer(playerId, [=](int p) { return Mapping().Action(p, button).positive.held; });
}

bool GameEngineInput::GetButtonDown(std::string_view button, int playerId) {
    return ForPlayer(playerId, [=](int p) { return Mapping().Action(p, button).positive.pressed; });
}

bool GameEngineInput::GetButtonDown(Defs::GameEngineInputActionID actionID, int playerId) {
    const int id = static_cast<int>(actionID);
    return ForPlayer(playerId, [=](int p) { return Mapping().Action(p, id).positive.pressed; });
}

bool GameEngineInput::GetButtonUp(std::string_view button, int playerId) {
    return ForPlayer(playerId,
                     [=](int p) { return Mapping().Action(p, button).positive.released; });
}

bool GameEngineInput::GetNegativeButton(std::string_view button, int playerId) {
    return ForPlayer(playerId, [=](int p) { return Mapping().Action(p, button).negative.held; });
}

bool GameEngineInput::GetNegativeButtonDown(std::string_view button, int playerId) {
    return ForPlayer(playerId, [=](int p) { return Mapping().Action(p, button).negative.pressed; });
}

bool GameEngineInput::GetNegativeButtonUp(std::string_view button, int playerId) {
    return ForPlayer(playerId,
                     [=](int p) { return Mapping().Action(p, button).negative.released; });
}

bool GameEngineInput::IsAnyButtonDown(int playerId) {
    return ForPlayer(playerId, [](int p) { return Mapping().IsAnyPressed(p); });
}

float GameEngineInput::GetAxis(std::string_view axis, int playerId) {
    // Unlike the button queries, this does not go through ForPlayer, so kAnyPlayer reaches the
    // mapping as it is and is not spread over the players.
    return InputMappingIsReady() ? Mapping().Action(playerId, axis).axis : 0;
}

Vec2 GameEngineInput::GetStick(std::string_view horizontal, std::string_view vertical,
                               int playerId) {
    const Vec2 stick(GetAxis(horizontal, playerId), GetAxis(vertical, playerId));
    // Before any device has been used the optional is empty and compares unequal, so the stick
    // stays as read.
    const bool keys = LastDeviceUsed(playerId) == DeviceType::Keyboard;
    // With keyboardDiagonal at 0.8, keys that read (1, -1) give (0.8, -0.8), while (1, 0) is left
    // alone because only one axis is full. A gamepad in the same corner keeps (1, -1).
    const bool diagonal = std::abs(stick.x) == 1 && std::abs(stick.y) == 1;
    return keys && diagonal ? keyboardDiagonal * stick : stick;
}

void GameEngineInput::SetCategoryActive(std::string_view category, bool active, int playerId) {
    if (!InputMappingIsReady()) return;
    for (int player = 0; player < playersCount_; ++player) {
        // An id that is neither kAnyPlayer nor below the player count matches nobody and changes
        // nothing.
        if (playerId == kAnyPlayer || playerId == player) {
            Mapping().SetCategoryEnabled(player, category, active);
        }
    }
}

void GameEngineInput::EnableLayoutForJoystick(int categoryId, int layoutId, bool enable,
                                              int playerId) {
    if (!InputMappingIsReady()) return;
    Mapping().SetLayoutEnabled(playerId, DeviceType::Gamepad, categoryId, layoutId, enable);
}

// Devices

int GameEngineInput::ConnectedControllersCount() {
    return InputMappingIsReady() ? Mapping().ControllerCount() : 0;
}

bool GameEngineInput::PlayerHasControllerAssigned(int playerIndex) {
    return InputMappingIsReady() && Mapping().HasController(playerIndex);
}

std::optional<std::string> GameEngineInput::GetControllerName() {
    if (!IsControllerConnected()) return std::nullopt;
    // front() needs a list that is not empty; the check above stands in for that, so the mapping
    // must name at least one controller whenever it counts one.
    return Mapping().ControllerNames().front();
}

std::optional<std::string> GameEngineInput::ExplainedControllerName() {
    if (auto controller = GetControllerName()) return controller;
    if (hasKeyboard()) return "Keyboard";
    return std::nullopt;
}

std::optional<DeviceType> GameEngineInput::LastDeviceUsed(int playerId) {
    return InputMappingIsReady() ? Mapping().LastDeviceUsed(playerId) : std::nullopt;
}

ButtonState GameEngineInput::MouseButtonState(int button) {
    const auto& buttons = Engine::Get<RawInput>().mouseButtons;
    // An index outside the list gives a default state instead of reading past the end. std::ssize
    // is signed, which keeps the comparison with an int free of sign conversion.
    return button >= 0 && button < std::ssize(buttons) ? buttons[button] : ButtonState{};
}

bool GameEngineInput::hasTouch() const {
    // Support comes from the build configuration, not from what is plugged in at the moment.
    return GameEngine::RequireBuildConfiguration().touchSupported();
}

bool GameEngineInput::hasMouse() const {
    return GameEngine::RequireBuildConfiguration().mouseSupported();
}

bool GameEngineInput::hasKeyboard() const {
    return GameEngine::RequireBuildConfiguration().keyboardSupported();
}

// Focus

Node* GameEngineInput::selectedObject() const { return Selection::Get().Selected(); }

void GameEngineInput::SelectObject(Node* object) {
    // Dropping the focus first makes the second call a real change even for the node that is
    // selected already. With a null object the focus simply stays empty.
    Selection::Get().Select(nullptr);
    Selection::Get().Select(object);
}

void GameEngineInput::SelectObject(std::span<const Handle<Node>> objects) {
    for (const Handle<Node>& object : objects) {
        // Handles that no longer lead to a node are passed over, like inactive nodes.
        if (!object || !object->IsActive()) continue;
        const Button* button = object->Get<Button>();
        // Returns at the first fit, so the order of the list is the order of preference.
        if (!button || button->IsInteractableSelf()) return SelectObject(object.Get());
    }
}

void GameEngineInput::Select(Node* object, bool nextFrame) {
    if (nextFrame) {
        Start(SelectNextFrame(object));
    } else {
        SelectObject(object);
    }
}

Task GameEngineInput::SelectNextFrame(Handle<Node> object) {
    // The wait is why this takes a handle: the node can be destroyed before the next frame. If the
    // handle gives null by then, the call below just clears the focus.
    co_await NextFrame();
    SelectObject(object.Get());
}

bool GameEngineInput::IsObjectSelected(const Node* object, bool includeChildren) const {
    const Node* selected = selectedObject();
    // Two nulls do not count as a match: with nothing selected the answer is false even for a null
    // object.
    if (!selected || !object) return false;
    return includeChildren ? selected->IsWithin(*object) : selected == object;
}

void GameEngineInput::SendNavigationEvents(bool send) { Selection::Get().navigationEnabled = send; }

}  // namespace dravelin
