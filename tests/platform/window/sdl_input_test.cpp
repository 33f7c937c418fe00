/*
 * Feeds SDL events through SdlInput and checks what the engine's input services make of them.
 * Gamepad events come from a virtual SDL joystick by way of the queue, while pointer events are
 * built by hand and translated directly.
 */
#include "platform/window/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/player_input.h"

namespace dravelin {
namespace {

class SdlEvents : public testing::Test {
protected:
    // Translates all waiting events before the engine's frame, so that this frame already sees
    // them.
    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) input.Translate(event);
        engine.RunFrame();
    }

    // Must come before `input`, whose initializer asks the engine for its queue.
    Engine engine;
    SdlInput input{Engine::Get<InputQueue>()};
};

TEST_F(SdlEvents, AGamepadIsPluggedInUsedAndPulledOut) {
    // The test has no focused window, and without this hint SDL would hold back joystick events.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    auto& players = Engine::Get<PlayerInput>();
    players.SetBindings(
        {.playerCount = 16,
         .actions = {{"Up", 0}, {"Pass", 1}},
         .maps = {{.bindings = {{"Up", GamepadAxis::LeftY}, {"Pass", GamepadButton::West}}}}});
    Frame();
    // The developer's own gamepads come first.
    const int player = players.ControllerCount();

    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    Frame();
    ASSERT_TRUE(players.HasController(player));

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // SDL's vertical axis is negative upwards, so its minimum must arrive as +1 for "Up".
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    Frame();
    EXPECT_EQ(players.Action(player, "Up").axis, 1);
    EXPECT_TRUE(players.Action(player, "Pass").positive.pressed);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_FALSE(players.HasController(player));
    // The stick was never released, so removal itself must clear the axis.
    EXPECT_EQ(players.Action(player, "Up").axis, 0);
}

TEST_F(SdlEvents, PositionsArePixelsFromTheLowerLeftOnADenseDisplay) {
    // 2000 pixels over 1000 window units give a scale of 2. The mouse at (100, 50) becomes (200,
    // 100) from the top, so its height is 1000 - 100 = 900. Finger positions are fractions: 0.75
    // of 1000 from the top leaves 250.
    input.SetWindowSize({2000, 1000}, {1000, 500});
    input.Translate(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}});
    input.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.75f}});
    Frame();
    const auto& touches = Engine::Get<RawInput>().touches;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].position, Vec2(200, 900));
    EXPECT_EQ(touches[1].position, Vec2(1000, 250));
}

}  // namespace
}  // namespace dravelin
