/*
 * Plays small state machines on a few nodes and checks the order of callbacks and clip events, the
 * pose left on the nodes and the exact frame of each change. The fixture hooks the entry and exit
 * of every state and the clip events into one log, so their relative order can be compared as a
 * whole. A test sets parameters or asks for a state, runs engine frames of a sixtieth of a second
 * and then looks at the log and the positions. Requests and the entry of the first state take
 * effect in a frame, not at the call, so the number of frames run matters as much as the calls.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

/// Moves a node along x at an even pace.
ClipRef Slide(const char* node, float from, float to, float seconds, bool loop = false,
              std::vector<ClipEvent> events = {}) {
    // The keyed x is an offset from the node's rest position, not a place: a foot resting at 1
    // stands at 11 under a clip that holds 10. Equal ends give a still pose that tells which state
    // is playing.
    const ClipTrack track{{node, ChannelKind::Position},
                          {{0, {from, 0, 0}}, {seconds, {to, 0, 0}, Ease::Linear}}};
    return MakeClip({.loop = loop, .tracks = {track}, .events = std::move(events)});
}

class AnimatorTest : public testing::Test {
protected:
    /// Adds the animator, with every callback and event written to `log`.
    Animator& Start(StateMachineSource source) {
        // Replaces any onEnter and onExit that the source had, but leaves onUpdate, which Menu
        // relies on. The name is copied into each callback because the source is moved away below.
        for (MachineState& state : source.states) {
            state.onEnter = [this, name = state.name](Animator&, StateInfo) { Note("+" + name); };
            state.onExit = [this, name = state.name](Animator&, StateInfo) { Note("-" + name); };
        }
        auto& animator = root.Add<Animator>(MakeStateMachine(std::move(source)));
        animator.onEvent.Subscribe(root,
                                   [this](std::string_view name) { Note(std::string(name)); });
        return animator;
    }

    // A figure whose left foot tells the state: 0 in Idle0, 10 in Run, -10 to -20 in Kick.
    // Transitions without a source state apply from any of them, and those with a fade of 0.1 s
    // take six frames. Kick starts to leave at 0.9 of its 30 frames, so its event at the clip's
    // end falls inside the fade. Stand leads back to itself at its end, which chooses a variant
    // again.
    StateMachineSource Figure() {
        // Runs when the Stand group has to choose a state, and reads the fixture's variant at that
        // moment, so a test can change the choice between two entries.
        const auto pick = [this](Animator& animator) { animator.SetInt("Variant", variant); };
        return {.parameters = {{"Stand", 0, true},
                               {"Run", 0, true},
                               {"Kick", 0, true},
                               {"Variant"},
                               {"Pace", 1},
                               {"Mirror"}},
                .states = {{.name = "Idle0", .clip = Slide("LeftFoot", 0, 0, 1), .group = "Stand"},
                           {.name = "Idle8",
                            .clip = Slide("Head", 8, 8, 1),
                            .group = "Stand",
                            .variant = 8},
                           {.name = "Run",
                            .clip = Slide("LeftFoot", 10, 10, 0.5f, true),
                            .speedParameter = "Pace"},
                           {.name = "Kick",
                            .clip = Slide("LeftFoot", -10, -20, 0.5f, false, {{0.5f, "hit"}}),
                            .mirrorParameter = "Mirror"}},
                .groups = {{"Stand", "Variant", pick}},
                .transitions = {{.to = "Stand", .when = {{"Stand"}}, .fade = 0.1f},
                                {.to = "Run", .when = {{"Run"}}, .fade = 0.1f},
                                {.to = "Kick", .when = {{"Kick"}}, .fade = 0.1f, .restart = true},
                                {.from = "Kick", .to = "Stand", .exitTime = 0.9f, .fade = 0.1f},
                                {.from = "Stand", .to = "Stand", .exitTime = 1}}};
    }

    // A menu without fades: Open and Closed each last 15 frames, and Closed goes on to Hidden by
    // itself once its clip has ended.
    StateMachineSource Menu() {
        const auto watch = [this](Animator& animator, StateInfo state) {
            // The update goes on after the clip has ended, so DidOpen keeps the entry to one for
            // each opening. Nothing here clears it again; only a reset of the parameters does.
            if (state.normalizedTime < 1 || animator.GetBool("DidOpen")) return;
            animator.SetBool("DidOpen", true);
            Note("opened");
        };
        return {.parameters = {{"IsOpen"}, {"DidOpen"}},
                .states = {{.name = "Hidden"},
                           {.name = "Open", .clip = Slide("Head", 0, 15, 0.25f), .onUpdate = watch},
                           {.name = "Closed", .clip = Slide("Head", 15, 0, 0.25f)}},
                .transitions = {{"Hidden", "Open", {{"IsOpen"}}},
                                {"Open", "Closed", {{"IsOpen", Compare::Equal, 0}}},
                                {.from = "Closed", .to = "Hidden", .exitTime = 1}}};
    }

    // Logs first and reacts second, still inside the animator's callback, so what a reaction sets
    // off is logged after the entry that caused it.
    void Note(const std::string& entry) {
        log.push_back(entry);
        if (react) react(entry);
    }

    // Members are initialised in this order, so root has to stay ahead of the children that are
    // added to it.
    Engine engine;
    Node& root = CreateNode("Root");
    Node& head = root.AddChild("Head");
    Node& leftFoot = root.AddChild("LeftFoot");
    Node& rightFoot = root.AddChild("RightFoot");
    std::vector<std::string> log;
    std::function<void(const std::string&)> react;
    int variant = 0;
};

TEST_F(AnimatorTest, AMenuOpensOnTheExactFrameAndClosesAfterBeingFrozen) {
    Animator& animator = Start(Menu());
    animator.timeBase = TimeBase::Unscaled;
    // With scaled time at a standstill, only the unscaled time base can move the menu.
    Time::SetScale(0);
    animator.SetBool("IsOpen", true);
    // The frame that enters Open already plays a step of it, so the 0.25 s clip is at 14/15 here
    // and reaches its end, x = 15, on the next frame.
    engine.RunFrames(14);
    EXPECT_THAT(log, ElementsAre("+Hidden", "-Hidden", "+Open"));
    engine.RunFrame();
    EXPECT_EQ(log.back(), "opened");
    EXPECT_FLOAT_EQ(head.Position().x, 15);

    animator.SetEnabled(false);
    engine.RunFrames(5);
    // Disabling keeps the parameters and the state, unlike the deactivation further down.
    EXPECT_TRUE(animator.GetBool("IsOpen"));
    animator.SetEnabled(true);
    animator.SetBool("IsOpen", false);
    log.clear();
    // Closed reaches its end on the 15th frame but is left only on the one after, so Hidden is not
    // in the log yet.
    engine.RunFrames(15);
    EXPECT_THAT(log, ElementsAre("-Open", "+Closed"));

    // The closed menu hides itself, and its caller shows it again on the spot.
    react = [&](const std::string& entry) {
        // Deactivating the node resets the animator, DidOpen included, or "opened" could not
        // appear a second time. IsOpen must therefore be set after the node is active again.
        if (entry != "-Closed") return;
        root.SetActive(false);
        root.SetActive(true);
        animator.SetBool("IsOpen", true);
    };
    log.clear();
    // One frame leaves Closed, and the 15 after it play Open to its end.
    engine.RunFrames(16);
    EXPECT_THAT(log, ElementsAre("-Closed", "+Hidden", "-Hidden", "+Open", "opened"));
}

TEST_F(AnimatorTest, ACallbackMayEndItAndNothingFollows) {
    // Four ways to end the animator from within its own callback: with its node, by deactivation,
    // by removing the component and by a reset.
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.Destroy(); }, [](Node& node) { node.SetActive(false); },
        [](Node& node) { node.Get<Animator>()->Destroy(); },
        [](Node& node) { node.Get<Animator>()->Rebind(); }};
    for (const auto& end : endings) {
        for (const char* moment : {"-Hidden", "+Open"}) {
            StateMachineSource source = Menu();
            Node& node = CreateNode("Menu");
            // A handle, since the first ending destroys this child along with its parent and the
            // check below has to notice that.
            const Handle<Node> moved = node.AddChild("Head");
            int calls = 0;
            // Relies on the order in Menu: state 0 is Hidden and state 1 is Open.
            auto& hook = moment[0] == '-' ? source.states[0].onExit : source.states[1].onEnter;
            hook = [&](Animator&, StateInfo) { ++calls, end(node); };
            source.states[1].onUpdate = [&](Animator&, StateInfo) { ADD_FAILURE() << moment; };
            node.Add<Animator>(MakeStateMachine(source)).SetBool("IsOpen", true);
            engine.RunFrames(3);
            // A single call also shows that Rebind cleared IsOpen: had it stayed set, the menu
            // would have opened and called the hook again within the three frames.
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(!moved || moved->Position().x == 0);
        }
    }
}

TEST_F(AnimatorTest, ACallbackThatDisablesItKeepsThePoseButLosesNoOtherCallback) {
    Animator& animator = Start(Menu());
    react = [&](const std::string& entry) {
        if (entry == "-Hidden") animator.SetEnabled(false);
    };
    animator.SetBool("IsOpen", true);
    engine.RunFrames(30);
    // The change of state under way is completed, so "+Open" still comes, but no pose is written
    // and "opened" never follows.
    EXPECT_THAT(log, ElementsAre("+Hidden", "-Hidden", "+Open"));
    EXPECT_EQ(head.Position().x, 0);
}

TEST_F(AnimatorTest, TriggersSetOnEveryStepNeitherStallAFadeNorRestartAState) {
    Animator& animator = Start(Figure());
    for (int frame = 1; frame <= 30; ++frame) {
        animator.SetTrigger("Run");
        engine.RunFrame();
        // The old state stays current during the fade. It starts on frame 1 and is over on frame
        // 6, although the trigger is set anew on each frame.
        EXPECT_EQ(animator.CurrentState().name, frame < 6 ? "Idle0" : "Run") << frame;
        EXPECT_EQ(animator.IsInTransition(), frame < 6);
    }
    // Run has played since the fade began: 30 frames are exactly one lap of its 0.5 s clip. A
    // restart by a later trigger would leave less.
    EXPECT_EQ(animator.CurrentState().normalizedTime, 1);

    variant = 8;
    for (int frame = 0; frame < 30; ++frame) {
        animator.SetTrigger("Stand");
        engine.RunFrame();
        // Only the first frame sees variant 8. Were the group to choose again on a later trigger,
        // Idle0 would show up in the log.
        variant = 0;
    }
    EXPECT_FALSE(animator.GetBool("Stand"));
    // With a fade the new state enters as it starts and the old one exits as it ends, so "+Run"
    // precedes "-Idle0". Without one the exit comes first, as in the menu.
    EXPECT_THAT(log, ElementsAre("+Idle0", "+Run", "-Idle0", "+Idle8", "-Run"));
    EXPECT_EQ(leftFoot.Position().x, 0) << "a channel that the clip does not key rests";

    // Idle8 has played 30 of its 60 frames. It ends after 30 more and is left on the frame after
    // that.
    engine.RunFrames(31);
    EXPECT_EQ(animator.CurrentState().name, "Idle0") << "the next variant is chosen anew";
}

TEST_F(AnimatorTest, AnActionStaysCurrentUntilItHasFadedOutAndLosesNoEvent) {
    Animator& animator = Start(Figure());
    animator.SetTrigger("Kick");
    // Play enters Kick directly. The trigger set just before must not enter it a second time,
    // although that transition may restart the state.
    animator.Play("Kick");
    engine.RunFrames(27);
    EXPECT_FALSE(animator.NextState());
    // The exit time of 0.9 is reached at frame 27, so the fade runs over frames 28 to 33 and
    // "hit", at frame 30, comes while Idle0 is fading in.
    engine.RunFrames(5);
    EXPECT_EQ(animator.CurrentState().name, "Kick");
    EXPECT_EQ(animator.NextState().value().name, "Idle0");
    engine.RunFrame();
    EXPECT_THAT(log, ElementsAre("+Kick", "+Idle0", "hit", "-Kick"));

    animator.Play("Kick");
    engine.RunFrames(20);
    animator.SetTrigger("Kick");
    engine.RunFrames(6);
    // Six frames of 30 since the restart. Without it the state would be at 26/30.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.2f, 1e-4) << "restarted";
}

TEST_F(AnimatorTest, RequestsWaitWhileItIsDisabledAndRebindDropsThem) {
    Animator& animator = Start(Figure());
    // Moved after Start but before the first frame, and still taken as the rest position.
    leftFoot.SetLocalPosition({1, 0, 0});
    animator.SetEnabled(false);
    EXPECT_TRUE(animator.Play("Run"));
    EXPECT_FALSE(animator.Play("Fly"));
    engine.RunFrames(3);
    EXPECT_EQ(animator.CurrentState().name, "Idle0");
    animator.SetEnabled(true);
    animator.SetFloat("Pace", 2);
    engine.RunFrames(3);
    // Three frames at twice the pace are 0.1 s of a 0.5 s clip.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.2f, 1e-4);

    animator.Play("Kick");
    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("Pace"), 1);
    // Rebind resets the parameters and drops the waiting Kick but moves no node: 1 at rest plus 10
    // from Run.
    EXPECT_EQ(leftFoot.Position().x, 11) << "a ragdoll takes over from the pose as it is";
    leftFoot.SetLocalRotation(FromEuler(10, 0, 0));
    animator.RestoreBindPose();
    engine.RunFrame();
    // Neither "-Run" nor "+Kick" is there: Rebind leaves a state without calling its exit.
    EXPECT_THAT(log, ElementsAre("+Run", "+Idle0"));
    EXPECT_EQ(leftFoot.Position().x, 1);
    EXPECT_EQ(leftFoot.LocalRotation(), kNoRotation);
}

TEST_F(AnimatorTest, InterruptedFadesNeverPop) {
    Animator& animator = Start(Figure());
    float last = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Alternates between Run and Kick, and each fade of 12 frames is cut off after three.
        // Jumping to the new pose would move the foot by 20 or more at once.
        if (frame % 3 == 0) animator.CrossFade(frame % 2 ? "Kick" : "Run", 0.2f);
        engine.RunFrame();
        EXPECT_LT(std::abs(leftFoot.Position().x - last), 2) << frame;
        last = leftFoot.Position().x;
    }
    engine.RunFrames(12);
    // The last request, at frame 57, was for Kick. With 15 of its 30 frames played, the foot is
    // halfway from -10 to -20.
    EXPECT_NEAR(leftFoot.Position().x, -15, 1e-3);
    EXPECT_EQ(std::ranges::count(log, "+Run"), std::ranges::count(log, "-Run"));
}

TEST_F(AnimatorTest, TheMirrorParameterIsReadOnEntering) {
    Animator& animator = Start(Figure());
    animator.SetBool("Mirror", true);
    animator.Play("Kick");
    // Kick has to be entered while Mirror is still set; clearing it afterwards must change
    // nothing.
    engine.RunFrame();
    animator.SetBool("Mirror", false);
    engine.RunFrames(14);
    // Mirroring gives the left foot's -15 to the right foot with its sign turned.
    EXPECT_NEAR(rightFoot.Position().x, 15, 1e-3);
    EXPECT_EQ(leftFoot.Position().x, 0);
}

TEST_F(AnimatorTest, ALoopRaisesEachEventOnceALapAtAnySpeed) {
    Animator& animator =
        Start({.states = {{"Loop", Slide("Head", 0, 1, 0.1f, true,
                                         {{0, "a"}, {0.05f, "b"}, {0.1f, "c"}})}}});
    for (const int speed : {1, 7, 20}) {
        animator.Rebind();
        animator.speed = speed;
        log.clear();
        // Each speed covers 7 s, or 70 laps of 0.1 s. At speed 20 a single frame spans more than
        // three laps, and none of their events may be lost.
        engine.RunFrames(420 / speed);
        // The entry, three events a lap, and the "a" of the next lap, as the last frame ends
        // exactly on a lap's end.
        ASSERT_EQ(log.size(), 1 + 70 * 3 + 1) << speed;
        for (std::size_t i = 1; i < log.size(); ++i) ASSERT_EQ(log[i][0], "cab"[i % 3]) << speed;
    }
}

TEST_F(AnimatorTest, ALoopCanBeLeftOnlyAsItPassesTheExitTime) {
    Animator& animator =
        Start({.parameters = {{"Heat"}},
               .states = {{"Loop", Slide("Head", 0, 1, 0.5f, true)}, {"Done"}},
               .transitions = {{"Loop", "Done", {{"Heat", Compare::Greater, 1}}, 0.5f}}});
    // The exit time, half of a 30-frame lap, passes at frame 15 before the heat is there. The next
    // chance is frame 45, and the state is left on the frame after it.
    engine.RunFrames(20);
    animator.SetFloat("Heat", 2);
    engine.RunFrames(25);
    EXPECT_EQ(animator.CurrentState().name, "Loop");
    engine.RunFrame();
    EXPECT_EQ(animator.CurrentState().name, "Done");
}

TEST_F(AnimatorTest, AValueFadesToItsRestAndIsThenLeftAlone) {
    const ClipRef dim = MakeClip({.tracks = {{{"alpha", ChannelKind::Value}, {{0, Vec3(0)}}}}});
    Animator& animator = Start({.states = {{"Dim", dim}, {"Plain"}}});
    float alpha = -1;
    animator.BindValue(
        "alpha", head, [&](float value) { alpha = value; }, 1);
    animator.CrossFade("Plain", 0.5f);
    engine.RunFrames(15);
    // Plain has no clip, so alpha goes from the 0 of Dim towards the rest value 1 given to
    // BindValue, and is halfway after 15 of 30 frames.
    EXPECT_NEAR(alpha, 0.5f, 1e-4);
    engine.RunFrames(16);
    EXPECT_EQ(alpha, 1);
    // Set behind the animator's back: at rest it must not write the value again, and once head is
    // destroyed the binding to it is over, even though Dim keys alpha.
    alpha = 0.3f;
    engine.RunFrame();
    head.Destroy();
    animator.Play("Dim");
    engine.RunFrame();
    EXPECT_EQ(alpha, 0.3f);
}

TEST(StateMachine, RefusesUnknownAndRepeatedNames) {
    // Each source breaks one rule: no states, a repeated name, an undeclared group, an undeclared
    // speed parameter, a group without a state, an unknown target and a condition on an undeclared
    // parameter.
    const StateMachineSource cases[] = {
        {},
        {.states = {{"A"}, {"A"}}},
        {.states = {{.name = "A", .group = "G"}}},
        {.states = {{.name = "A", .speedParameter = "P"}}},
        {.parameters = {{"P"}}, .states = {{"A"}}, .groups = {{"G", "P"}}},
        {.states = {{"A"}}, .transitions = {{"A", "B"}}},
        {.states = {{"A"}}, .transitions = {{"", "A", {{"P"}}}}}};
    for (const auto& source : cases) EXPECT_THROW(MakeStateMachine(source), std::invalid_argument);
}

}  // namespace
}  // namespace dravelin
