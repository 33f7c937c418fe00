/*
 * Pushes device events into the input queue, runs frames and checks the state that results, both
 * the players' actions and the raw touches and keystrokes. A button can show one change per frame,
 * so events that arrive together may take several frames to play out. State carries over from one
 * step of a test to the next: a key stays down until its release or a loss of focus, and many
 * expectations rest on that.
 */
#include <gmock/gmock.h>

#include "platform/input/input_queue.h"
#include "platform/input/player_input.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using Finger = FingerEvent::Kind;

class Input : public testing::Test {
protected:
    Input() {
        // The factor of -1 makes the left arrow drive the negative side of X. The number beside an
        // action's name is its id, by which PlayerOf asks for Submit.
        players.SetBindings({
            .actions = {{"X", 0}, {"Y", 1}, {"Submit", 6}, {"Shoot", 9}},
            .maps = {{.category = "Menu",
                      .bindings = {{"X", Key::Right},
                                   {"X", Key::Left, -1},
                                   {"X", GamepadAxis::LeftX},
                                   {"Y", GamepadAxis::LeftY},
                                   {"Submit", Key::Enter},
                                   {"Submit", GamepadButton::South}}},
                     {.category = "Match",
                      .categoryId = 1,
                      .bindings = {{"Shoot", Key::K}, {"Shoot", GamepadAxis::RightTrigger}}}},
            .navigation = {"X", "Y", "Submit"},
        });
        // Logs connections and disconnections in their order, so that one comparison checks both
        // their number and their sequence.
        players.onControllerConnected.Subscribe(owner, [this] { notices += '+'; });
        players.onControllerDisconnected.Subscribe(owner, [this] { notices += '-'; });
    }

    // Events pushed together reach the engine in the same frame; separate calls keep them in
    // separate frames.
    void Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) queue.Push(event);
        engine.RunFrame();
    }

    /// A letter for each of the next frames: pressed, held, released or idle.
    std::string Trace(std::string_view action, std::initializer_list<DeviceEvent> events) {
        // All events are queued before the first frame, so any spreading over the five frames is
        // done by the input code and not by the test.
        for (const DeviceEvent& event : events) queue.Push(event);
        std::string trace;
        while (trace.size() < 5) {
            Frame();
            const ButtonState state = players.Action(0, action).positive;
            // A press also counts as held, so it must be asked for first.
            trace += state.pressed ? 'P' : state.held ? 'h' : state.released ? 'R' : '.';
        }
        return trace;
    }

    /// Presses a button on the gamepad, and tells whose action that is.
    int PlayerOf(int gamepad) {
        Frame({GamepadButtonEvent{gamepad, GamepadButton::South}});
        // Searches from the last player down and ends at -1 if no one has the press. The button is
        // released in a frame of its own, so the next call finds a fresh press.
        int player = players.PlayerCount() - 1;
        while (player >= 0 && !players.Action(player, 6).positive.pressed) --player;
        Frame({GamepadButtonEvent{gamepad, GamepadButton::South, false}});
        return player;
    }

    // Members are initialised in the order of their declaration, so the engine must come before
    // the references fetched from it.
    Engine engine;
    InputQueue& queue = Engine::Get<InputQueue>();
    PlayerInput& players = Engine::Get<PlayerInput>();
    RawInput& raw = Engine::Get<RawInput>();
    Owner owner;
    std::string notices;
};

TEST_F(Input, EveryEdgeIsSeenInExactlyOneFrame) {
    const KeyEvent down{Key::K}, up{Key::K, false};
    // Two clicks in one batch take four frames, one for each edge, and none is lost.
    EXPECT_EQ(Trace("Shoot", {down, up, down, up}), "PRPR.");
    // The third value marks a key repeat, which must not count as a second press. The key is still
    // down afterwards, which is why the next line sees a release.
    EXPECT_EQ(Trace("Shoot", {down, KeyEvent{Key::K, true, true}}), "Phhhh");
    EXPECT_EQ(Trace("Shoot", {up}), "R....");

    const auto trigger = [](float to) {
        return GamepadAxisEvent{7, GamepadAxis::RightTrigger, to};
    };
    // Four values hold only one rise and one fall. Going on from 0.7 to 1 presses nothing again
    // and takes no frame of its own.
    EXPECT_EQ(Trace("Shoot",
                    {GamepadAddedEvent{7}, trigger(0.3f), trigger(0.7f), trigger(1), trigger(0)}),
              "PR...");
}

TEST_F(Input, SticksHaveARoundDeadZoneAndJoinTheKeys) {
    const auto push = [this](float x, float y) {
        Frame({GamepadAxisEvent{7, GamepadAxis::LeftX, x},
               GamepadAxisEvent{7, GamepadAxis::LeftY, y}});
        return Engine::Get<NavigationInput>().move;
    };
    Frame({GamepadAddedEvent{7}});
    EXPECT_EQ(push(0.1f, -0.1f), Vec2(0));
    // The dead zone goes by the stick's whole deflection. An x of 0.1 is dropped when the stick
    // barely moves, but kept unchanged when y is at 0.8.
    EXPECT_EQ(push(0.1f, 0.8f), Vec2(0.1f, 0.8f));
    Frame({KeyEvent{Key::Left}});
    EXPECT_TRUE(players.Action(0, "X").negative.pressed);
    // The held key gives -1 and the stick -0.9, and together they stay at -1.
    EXPECT_EQ(push(-0.9f, 0), Vec2(-1, 0));
}

TEST_F(Input, GamepadsKeepTheirPlayersUntilASceneLoads) {
    Frame(
        {GamepadAddedEvent{7}, GamepadAddedEvent{8}, GamepadButtonEvent{7, GamepadButton::South}});
    // The gamepad leaves with its button down, so the action must be released without an event for
    // it.
    Frame({GamepadRemovedEvent{7}});
    EXPECT_TRUE(players.Action(0, "Submit").positive.released);
    // The other gamepad stays with player 1 although player 0 is free. The next one to be added
    // takes the free place.
    EXPECT_EQ(PlayerOf(8), 1);
    Frame({GamepadAddedEvent{9}});
    EXPECT_EQ(PlayerOf(9), 0);

    Frame({GamepadRemovedEvent{9}});
    Engine::Get<SceneLoader>().Register("Next", {[] {}});
    Engine::Get<SceneLoader>().Load("Next");
    // Loading a scene closes the gap and moves the remaining gamepad to player 0. That adds no
    // notice to the log.
    EXPECT_EQ(PlayerOf(8), 0);
    EXPECT_EQ(notices, "++-+-");
}

TEST_F(Input, TheKeyboardIsAControllerFromItsFirstNavigationKey) {
    Frame({KeyEvent{Key::K}, KeyEvent{Key::Escape}});
    EXPECT_TRUE(players.IsBackKeyPressed());
    // Neither K nor Escape is bound to a navigation action, so they do not make the keyboard a
    // controller.
    EXPECT_EQ(players.ControllerCount(), 0);
    Frame({KeyEvent{Key::Right}});
    Frame({KeyEvent{Key::Right, false}, KeyEvent{Key::Left}});
    EXPECT_TRUE(players.HasController(0));
    EXPECT_EQ(notices, "+");

    Frame({GamepadAddedEvent{7, "Pad"}});
    // A gamepad takes the keyboard's place in the list instead of joining it.
    EXPECT_THAT(players.ControllerNames(), ElementsAre("Pad"));
}

TEST_F(Input, MapsAreSwitchedByDeviceCategoryAndLayout) {
    const auto shoots = [this] {
        Frame();
        return players.Action(0, "Shoot").positive.held;
    };
    players.SetDeviceEnabled(0, DeviceType::Keyboard, false);
    Frame({KeyEvent{Key::K}, KeyEvent{Key::Right}});
    // Enabling the category must not bring back the keyboard that was switched off, although K is
    // down. Its right arrow does not make it a controller either.
    players.SetCategoryEnabled(0, "Match", true);
    EXPECT_FALSE(shoots());
    EXPECT_EQ(players.ControllerCount(), 0);

    Frame({GamepadAddedEvent{7}, GamepadAxisEvent{7, GamepadAxis::RightTrigger, 1}});
    // Switching off another category, or the same one for another player, must leave player 0
    // shooting.
    players.SetCategoryEnabled(0, "Menu", false);
    players.SetCategoryEnabled(9, "Match", false);
    EXPECT_TRUE(shoots());
    // The trigger stays fully pulled with no new event, so the action follows the switches alone.
    players.SetCategoryEnabled(0, "Match", false);
    EXPECT_FALSE(shoots());
    players.SetCategoryEnabled(0, "Match", true);
    // Names the map by its numbers; the 1 is the categoryId given to "Match" in the bindings.
    players.SetLayoutEnabled(0, DeviceType::Gamepad, 1, 0, false);
    EXPECT_FALSE(shoots());
}

TEST_F(Input, TheShortestClickBeginsWhereItLandedAndEndsAFrameLater) {
    // Press, move and release arrive in one frame, yet the touch must begin at the press and not
    // at the last position.
    Frame({MouseButtonEvent{MouseButton::Left, true, {10, 10}}, MouseMoveEvent{{15, 10}},
           MouseButtonEvent{MouseButton::Left, false, {20, 10}}});
    ASSERT_EQ(raw.touches.size(), 1u);
    EXPECT_EQ(raw.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(raw.touches[0].position, Vec2(10, 10));
    Frame();
    EXPECT_EQ(raw.touches.at(0).phase, TouchPhase::Ended);
    // The movement held back in the first frame is reported with the end: 20 - 10 = 10.
    EXPECT_EQ(raw.touches.at(0).delta, Vec2(10, 0));
    EXPECT_TRUE(raw.mouseButtons[0].released);
    Frame({MouseMoveEvent{{30, 10}}});
    // A mouse moved with no button down makes no touch.
    EXPECT_TRUE(raw.touches.empty());
}

TEST_F(Input, FingersAreFollowedApartAndLosingFocusLetsGoOfEverything) {
    Frame({FingerEvent{Finger::Down, 40, {1, 1}}, FingerEvent{Finger::Down, 41, {9, 9}},
           KeyEvent{Key::K}});
    Frame({FingerEvent{Finger::Move, 41, {9, 5}}});
    ASSERT_EQ(raw.touches.size(), 2u);
    EXPECT_NE(raw.touches[0].finger, raw.touches[1].finger);
    EXPECT_EQ(raw.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(raw.touches[1].phase, TouchPhase::Moved);

    // The finger's own release comes after the loss of focus and must not turn its cancelled touch
    // into an ended one.
    Frame({FocusLostEvent{}, FingerEvent{Finger::Up, 40}});
    EXPECT_THAT(raw.touches, testing::Each(testing::Field(&Touch::phase, TouchPhase::Canceled)));
    // No release of K was sent; the lost focus stands in for it.
    EXPECT_TRUE(players.Action(0, "Shoot").positive.released);
    Frame();
    EXPECT_TRUE(raw.touches.empty());
}

TEST_F(Input, KeysThatTypeTriggerNoActions) {
    raw.typing = true;
    // A repeated Enter is dropped while a repeated Backspace counts. K yields nothing by itself,
    // as its letter arrives in the text event.
    Frame({KeyEvent{Key::Enter, true, true}, KeyEvent{Key::K}, TextEvent{"k"},
           KeyEvent{Key::Backspace, true, true}, KeyEvent{Key::Enter}});
    using Kind = Keystroke::Kind;
    const auto is = [](Kind kind) { return testing::Field(&Keystroke::kind, kind); };
    EXPECT_THAT(raw.keystrokes, ElementsAre(is(Kind::Text), is(Kind::Backspace), is(Kind::Enter)));
    EXPECT_FALSE(players.IsAnyPressed(0));

    raw.typing = false;
    // Enter has been down since the typing. Its repeats must not submit anything once the typing
    // is over.
    EXPECT_EQ(Trace("Submit", {KeyEvent{Key::Enter, true, true}}), ".....");
}

// Control may go down before the typing begins, and either control key will do.
TEST_F(Input, ControlAndAMarkAllOfAFieldAndAAloneDoesNot) {
    using Kind = Keystroke::Kind;
    const auto is = [](Kind kind) { return testing::Field(&Keystroke::kind, kind); };
    Frame({KeyEvent{Key::LeftControl}});
    raw.typing = true;
    // The first A comes with control down and marks everything. The second comes after its release
    // and yields just the text.
    Frame({KeyEvent{Key::A}, KeyEvent{Key::A, false}, KeyEvent{Key::LeftControl, false},
           KeyEvent{Key::A}, TextEvent{"a"}});
    EXPECT_THAT(raw.keystrokes, ElementsAre(is(Kind::SelectAll), is(Kind::Text)));
    Frame({KeyEvent{Key::RightControl}, KeyEvent{Key::A}});
    EXPECT_THAT(raw.keystrokes, ElementsAre(is(Kind::SelectAll)));
    // The right control key is still down here, so without a reset the next A would mark
    // everything again.
    Frame({FocusLostEvent{}});
    Frame({KeyEvent{Key::A}});
    EXPECT_THAT(raw.keystrokes, testing::IsEmpty()) << "no key is held after the focus is lost";
}

}  // namespace
}  // namespace dravelin
