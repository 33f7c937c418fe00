/*
 * Drives the input facade with device events and checks what it answers about buttons, axes,
 * players, the pointer and the selected node. `Send` is the usual path: it makes sure the facade
 * exists, pushes one event into the queue and runs a frame, after which the test asks `In()`.
 * Pressed keys and buttons stay down until a release is sent, so several calls build up a combined
 * state. One test reads the shipped bindings alone and checks them against the ids used in code.
 */
#include "framework/input/input.h"

#include "framework/input/shipped_bindings.h"
#include "framework_test_base.h"
#include "platform/canvas/controls/button.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/device.h"

namespace dravelin {
namespace {

using ActionID = Defs::GameEngineInputActionID;

class InputFacade : public FrameworkTest {
protected:
    static GameEngineInput& In() { return *GameEngineInput::Instance(); }
    void Send(DeviceEvent event) {
        // The facade must exist before the event arrives. Repeated calls change nothing, so this
        // may stand before each event.
        GameEngineInput::Initialize();
        Engine::Get<InputQueue>().Push(std::move(event));
        engine->RunFrame();
    }
};

TEST_F(InputFacade, EveryActionHasItsIdAKeyAndAGamepadControl) {
    const InputBindings bindings = ShippedBindings();
    std::map<int, std::string> names;
    for (const ActionDefinition& action : bindings.actions) {
        // `emplace` reports false for an id that is already taken, so two actions cannot share
        // one.
        EXPECT_TRUE(names.emplace(action.id, action.name).second) << action.name;
        int keys = 0, others = 0;
        for (const ControlMap& map : bindings.maps) {
            for (const Binding& binding : map.bindings) {
                // Bindings refer to actions by name, so a misspelt name would leave its action
                // without a control and fail below.
                if (binding.action != action.name) continue;
                // `others` counts any control that is not a `Key`.
                ++(std::holds_alternative<Key>(binding.control) ? keys : others);
            }
        }
        EXPECT_TRUE(keys > 0 && others > 0) << action.name;
    }
    for (auto [id, name] : {std::pair{ActionID::Action, "Action"},
                            {ActionID::UICancel, "UICancel"},
                            {ActionID::UISubmit, "UISubmit"},
                            {ActionID::Pause, "Pause"},
                            {ActionID::SwitchCharacter, "SwitchCharacter"},
                            {ActionID::SwitchJump, "SwitchJump"},
                            {ActionID::SwitchParachute, "SwitchParachute"}}) {
        // Looking up an id that no action has gives an empty name, which fails the comparison.
        EXPECT_EQ(names[static_cast<int>(id)], name);
    }
}

TEST_F(InputFacade, AnswersForOnePlayerOrAnyAndNeverForOneOutOfRange) {
    Send(GamepadAddedEvent{0, "First"});
    Send(GamepadAddedEvent{1, "Second"});
    Send(GamepadAxisEvent{1, GamepadAxis::LeftX, -1});
    Send(GamepadButtonEvent{1, GamepadButton::South});
    EXPECT_EQ(In().GetControllerName(), "First");
    for (int player : {-2, -1, 0, 1, 4, INT32_MAX}) {
        SCOPED_TRACE(player);
        // Only the second pad, player 1, is used, and -1 asks for any player. Players out of range
        // must get false or 0, not an error.
        const bool asked = player == -1 || player == 1;
        EXPECT_EQ(In().GetButtonDown("Pass", player), asked);
        EXPECT_EQ(In().GetButtonDown(ActionID::UISubmit, player), asked);
        EXPECT_EQ(In().IsAnyButtonDown(player), asked);
        EXPECT_EQ(In().GetNegativeButton("Move Horizontal", player), asked);
        // Unlike the buttons, an axis has no answer for "any player": -1 yields 0 although the
        // stick of player 1 is leaning.
        EXPECT_EQ(In().GetAxis("Move Horizontal", player), player == 1 ? -1 : 0);
        EXPECT_EQ(In().PlayerHasControllerAssigned(player), player == 0 || player == 1);
        // Here the number is a mouse button, and odd ones must be just as harmless.
        EXPECT_FALSE(In().GetMouseButton(player));
    }

    // "Pass" and "UISubmit" hang on the same held button, but only the first belongs to "Default",
    // so switching that category off silences one and leaves the other.
    In().SetCategoryActive("Default", false, -1);
    engine->RunFrame();
    EXPECT_FALSE(In().GetButton("Pass", -1));
    EXPECT_TRUE(In().GetButton("UISubmit", -1));
}

TEST_F(InputFacade, TheKeyboardPlaysExceptOnATelevision) {
    for (bool television : {false, true}) {
        Restart();
        Engine::Get<Device>().isTelevision = television;
        // The keys are never released, so all three are still held when the answers are read.
        for (Key key : {Key::A, Key::Up, Key::Space}) Send(KeyEvent{key});
        EXPECT_EQ(In().GetAxis("Move Horizontal", 0), television ? 0 : -1);
        EXPECT_EQ(In().GetAxis("Move Vertical", 0), television ? 0 : 1);
        EXPECT_EQ(In().GetButton("Shoot", 0), !television);
        // The keyboard alone already counts as a connected controller.
        EXPECT_EQ(In().IsControllerConnected(), !television);
    }
}

// Two keys lean the stick as far as the content says; one key, or a pad in any corner, as far as
// they go.
TEST_F(InputFacade, TwoKeysMakeAShorterDiagonalAndAPadKeepsItsOwn) {
    Send(GamepadAddedEvent{0, "Pad"});
    const float diagonal = In().keyboardDiagonal;
    // At 1 or more the keyboard's diagonal could not be told from the pad's, and the comparisons
    // below would prove nothing.
    ASSERT_LT(diagonal, 1);
    const auto stick = [&] { return In().GetStick("Move Horizontal", "Move Vertical", 0); };
    Send(KeyEvent{Key::Right});
    EXPECT_EQ(stick(), Vec2(1, 0));
    Send(KeyEvent{Key::Down});
    EXPECT_EQ(stick(), Vec2(diagonal, -diagonal));
    // The keys go up first, so that the last reading comes from the pad alone.
    Send(KeyEvent{Key::Right, false});
    Send(KeyEvent{Key::Down, false});
    Send(GamepadAxisEvent{0, GamepadAxis::LeftX, -1});
    Send(GamepadAxisEvent{0, GamepadAxis::LeftY, 1});
    EXPECT_EQ(stick(), Vec2(-1, 1));
}

TEST_F(InputFacade, ConfiguresAfterEverySceneAndPassesEachNoticeOnOnce) {
    Owner listener;
    std::string heard;
    // The listeners subscribe before `Initialize`, or the first "configure" would be missed.
    GameEngineInput::onControllerConfigure().Subscribe(listener, [&] { heard += "configure "; });
    GameEngineInput::onControllerConnected().Subscribe(listener, [&] { heard += "in "; });
    GameEngineInput::onControllerDisconnected().Subscribe(listener, [&] { heard += "out "; });
    GameEngineInput::Initialize();
    Engine::Get<SceneLoader>().Register("Next", {.build = [] {}});
    Engine::Get<SceneLoader>().Load("Next");
    engine->RunFrame();
    Send(GamepadAddedEvent{0, "Pad"});
    Send(GamepadRemovedEvent{0});
    // One "configure" for the start and one for the scene. The pad adds only its own two notices.
    EXPECT_EQ(heard, "configure configure in out ");
}

TEST_F(InputFacade, WithoutTheMappingOnlyThePointerWorks) {
    // Has to be registered before `Send` first creates the facade from this template.
    RegisterTemplate("GameEngineInput", [](Node& node) {
        node.Add<GameEngineInput>().forceDisabledMappedControllers = true;
    });
    Send(GamepadAddedEvent{0, "Pad"});
    Send(MouseButtonEvent{MouseButton::Left});
    EXPECT_FALSE(In().IsReady() || In().IsControllerConnected() || In().GetControllerName());
    EXPECT_TRUE(In().GetMouseButtonDown(0));
    // A pressed left mouse button counts as one touch.
    EXPECT_EQ(In().touchCount(), 1);
}

TEST_F(InputFacade, FocusGoesToTheFirstUsableNodeAndIsNewForOneFrame) {
    Node& panel = CreateNode("Panel");
    // In order: an empty handle, an inactive node, a button that cannot be used, and a plain node.
    // The first three are passed over, and the fourth needs no control of its own to be chosen.
    const std::vector<Handle<Node>> nodes{nullptr, panel.AddChild("hidden"),
                                          panel.AddChild("locked"), panel.AddChild("usable")};
    nodes[1]->SetActive(false);
    nodes[2]->Add<Button>().SetInteractable(false);
    In().SelectObject(nodes);
    EXPECT_EQ(In().selectedObject(), nodes[3].Get());
    // With true a selected child counts for its parent, with false only the node itself does.
    EXPECT_TRUE(In().IsObjectSelected(&panel, true));
    EXPECT_FALSE(In().IsObjectSelected(&panel, false));
    engine->RunFrame();
    EXPECT_EQ(In().justSelectedObject, nodes[3]);
    engine->RunFrame();
    EXPECT_FALSE(In().justSelectedObject);

    // The second argument delays the change: the old node stays selected until the next frame has
    // run.
    In().Select(&panel, true);
    EXPECT_EQ(In().selectedObject(), nodes[3].Get());
    engine->RunFrame();
    EXPECT_EQ(In().selectedObject(), &panel);
}

}  // namespace
}  // namespace dravelin
