#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/defs.h"
#include "framework/core/singleton.h"
#include "platform/input/controls.h"
#include "platform/input/raw_input.h"

namespace dravelin {

/// The one place through which the game reads controllers, touch, mouse and the interface's focus.
/// The actions and their controls are in content/settings/input.json.
///
/// While the mapping is not ready, and for a player or action that does not exist, every query
/// answers false, 0 or nothing.
class GameEngineInput : public GameEngineSingleton<GameEngineInput> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineInput"};
    /// Before the components that read `justSelectedObject`.
    static constexpr int kOrder = -100;
    /// As a player id: any player, or all of them.
    static constexpr int kAnyPlayer = -1;

    bool forceDisabledMappedControllers = false;
    /// From content/settings/input.json.
    float keyboardDiagonal = 1;

    bool IsReady() { return InputMappingIsReady(); }
    /// Also sets the players up when that is due: at first, and after every scene load.
    bool InputMappingIsReady();
    int PlayersCount() const { return playersCount_; }

    // Actions. "Down" and "Up" hold for the one frame of the change.

    bool GetButton(std::string_view button, int playerId);
    bool GetButtonDown(std::string_view button, int playerId);
    bool GetButtonDown(Defs::GameEngineInputActionID actionID, int playerId);
    bool GetButtonUp(std::string_view button, int playerId);
    bool GetNegativeButton(std::string_view button, int playerId);
    bool GetNegativeButtonDown(std::string_view button, int playerId);
    bool GetNegativeButtonUp(std::string_view button, int playerId);
    bool IsAnyButtonDown(int playerId);
    /// From -1 to 1. 0 for `kAnyPlayer`.
    float GetAxis(std::string_view axis, int playerId);
    /// Two axes read as one stick. While the keys steer it, a key held on each axis reads as
    /// `keyboardDiagonal` on both rather than as a square's far corner, so that a diagonal aims a
    /// shot or a penalty inside the far post as well as the near one.
    Vec2 GetStick(std::string_view horizontal, std::string_view vertical, int playerId);

    void SetCategoryActive(std::string_view category, bool active, int playerId);
    void EnableLayoutForJoystick(int categoryId, int layoutId, bool enable, int playerId);

    // Controllers. While there is no gamepad, a keyboard that was used to navigate counts as one.

    bool IsControllerConnected() { return ConnectedControllersCount() > 0; }
    int ConnectedControllersCount();
    bool PlayerHasControllerAssigned(int playerIndex);
    /// Of the first one.
    std::optional<std::string> GetControllerName();
    /// The controls that the screen explains: the first controller's, else the keyboard's where the
    /// device has one, so that a keyboard player sees the keys before pressing any.
    std::optional<std::string> ExplainedControllerName();
    bool IsKeyboardConnected() const { return false; }
    /// What the player pressed or pushed last: keys, mouse or gamepad. Nothing before the first.
    std::optional<DeviceType> LastDeviceUsed(int playerId);
    /// Whether the first player steers with keys or a pad rather than by touch. It lasts the whole
    /// run, so that every match begins as the last match or menu left off: any press of his sets
    /// it, in a menu as in a match, and so does a pad being plugged in; a finger on a match's touch
    /// controls clears it.
    bool firstPlayerOnController = false;

    static Event<>& onControllerConnected();
    static Event<>& onControllerDisconnected();
    /// After every set-up of the players.
    static Event<>& onControllerConfigure();

    // Touch and mouse, in screen pixels from the lower left corner

    const std::vector<Touch>& touches() const { return Engine::Get<RawInput>().touches; }
    int touchCount() const { return static_cast<int>(touches().size()); }
    Vec2 mousePosition() const { return Engine::Get<RawInput>().mousePosition; }
    /// 0 is left, 1 right, 2 middle.
    bool GetMouseButton(int button) const { return MouseButtonState(button).held; }
    bool GetMouseButtonDown(int button) const { return MouseButtonState(button).pressed; }
    bool GetMouseButtonUp(int button) const { return MouseButtonState(button).released; }
    bool hasTouch() const;
    bool hasMouse() const;
    bool hasKeyboard() const;

    // Focus

    Node* selectedObject() const;
    void SetSelectedObject(Node* object) { SelectObject(object); }
    /// The node gets a fresh select notice even when it has the focus already.
    void SelectObject(Node* object);
    /// The first that is active and has no button or an interactable one; else nothing changes.
    void SelectObject(std::span<const Handle<Node>> objects);
    void Select(Node* object, bool nextFrame);
    bool IsObjectSelected(const Node* object, bool includeChildren) const;
    void SendNavigationEvents(bool send);

    Handle<Node> lastSelectedObject;
    /// The node that took the focus, for one frame.
    Handle<Node> justSelectedObject;

    void OnCreate() override;
    void OnFrame() override;

private:
    static ButtonState MouseButtonState(int button);

    template <class Test>
    bool ForPlayer(int playerId, Test test);
    void InitializePlayers();
    void OnControllerConnected();
    void OnControllerDisconnected();
    Task SelectNextFrame(Handle<Node> object);

    bool inputMappingInitialized_ = false;
    int playersCount_ = 0;
};

}  // namespace dravelin
