/*
 * Plays the figure's animations on a bare rig and measures when they end, where hands, head and
 * feet are, and which events they raise. The rig is stepped by frames or seconds and then read
 * through the animator's state or the model's bones. It does not lift the figure as a leap in the
 * match would, so the tests that need a height add it with Leap. Most tests build a new rig for
 * each animation, so that no state carries over.
 */
#include <set>

#include <gtest/gtest.h>

#include "figure_rig.h"
#include "support/log_capture.h"

namespace dravelin {
namespace {

/// How high the figure's own leap has lifted it: half a sine wave.
float Leap(float height, float start, float length, float seconds) {
    // Holds from start to start + length, and turns negative outside it. With a height of 2, a
    // start of 0.1 and a length of 0.5, the top of 2 is reached at 0.35 s.
    return height * std::sin(kPi * (seconds - start) / length);
}

TEST(FigureAnimator, ActionsPlayOnTheirTriggersAndEndInTime) {
    struct Case {
        const char* state;
        float longest;
    };
    // The second number is the time by which the state must have been left, counted from the
    // trigger. It has to exceed the 0.3 s at which the state is first looked at: the kick is seen
    // at 0.3 s and must be gone at 0.5 s.
    for (auto [state, longest] : {Case{"Kick", 0.5f},
                                  {"Header", 0.8f},
                                  {"FallRueck", 1.25f},
                                  {"Tackle", 1.25f},
                                  {"Stumble", 0.85f},
                                  {"BodyBlock", 1.05f},
                                  {"Slide", 0.9f},
                                  {"ChearJump", 0.75f},
                                  {"StandUpBack", 0.95f},
                                  {"StandUpFront", 0.95f},
                                  {"RefWhistle", 1.25f}}) {
        FigureRig rig;
        rig.animator.SetTrigger(state);
        rig.RunSeconds(0.3f);
        EXPECT_TRUE(rig.IsIn(state)) << state;
        rig.RunSeconds(longest - 0.3f);
        EXPECT_FALSE(rig.IsIn(state)) << state;
    }
}

TEST(FigureAnimator, DancesAndEmotionsMoveOnlyKnownBonesStayAboveTheLawnAndEnd) {
    // Set up before the first rig and read after the last, so that it covers all the variants. A
    // complaint from the rig about a bone would otherwise pass unnoticed, as the animation plays
    // on.
    LogCapture log;
    for (auto [group, count] : {std::pair{"Dancing", 3}, {"Emotion", 12}}) {
        for (int variant = 1; variant <= count; ++variant) {
            const std::string state = group + std::to_string(variant);
            FigureRig rig;
            ASSERT_TRUE(rig.animator.Play(state)) << state;
            float lowest = 1;
            // Four seconds, after which the state must have ended by itself. Both feet are checked
            // in each frame, since a dip below the lawn may be short.
            for (int frame = 0; frame < 240; ++frame) {
                rig.engine.RunFrame();
                lowest = std::min({lowest, rig.model.transformLeftFoot->Position().y,
                                   rig.model.transformRightFoot->Position().y});
            }
            EXPECT_GT(lowest, -0.05f) << state;
            EXPECT_FALSE(rig.IsIn(state)) << state;
        }
    }
    EXPECT_FALSE(log.Contains("Rig:"));
}

TEST(FigureAnimator, APlantedFootKeepsItsPlaceOnTheLawn) {
    // The speed at which each gait is meant to cover the ground, negative for going backwards.
    for (auto [gait, speed] : {std::pair{"Run", 11.0f}, {"Walk", 5.5f}, {"JogBackward", -8.25f}}) {
        FigureRig rig;
        rig.animator.Play(gait);
        std::optional<float> before;
        float travelled = 0;
        int plantedFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            rig.engine.RunFrame();
            const Vec3 ankle = rig.model.transformLeftFoot->Position();
            // The ankle of a standing foot is about 0.1 above the lawn, so anything under 0.13
            // counts as planted.
            const bool planted = ankle.y < 0.13f;
            if (planted && before) {
                // The figure runs on the spot, so a planted foot slides back beneath it just as
                // fast as the figure would move ahead. Backward sliding counts as positive, which
                // makes the sum negative for the backward jog.
                travelled += *before - ankle.z;
                ++plantedFrames;
            }
            // Forgetting the place when the foot lifts keeps the swing through the air out of the
            // sum: the next landing starts a new stretch.
            before = planted ? std::optional(ankle.z) : std::nullopt;
        }
        // Ensures enough contact for a fair average, and keeps the division below from having no
        // frames to divide by.
        ASSERT_GT(plantedFrames, 12) << gait;
        EXPECT_NEAR(travelled / (plantedFrames * kFrameSeconds), speed, 0.1f * std::abs(speed))
            << gait;
    }
}

TEST(FigureAnimator, HeadAndFootAreWhereACrossComesIn) {
    for (const float seconds : {0.317f, 0.367f, 0.433f}) {
        FigureRig rig;
        rig.animator.Play("Header");
        rig.RunSeconds(seconds);
        // The bone sits at the neck, and half a unit more reaches the middle of the head. The 4.4
        // expected there is the height from which the ball tests head a ball on.
        const float neck = rig.model.boneHead->Position().y + Leap(2, 0.1f, 0.5f, seconds);
        EXPECT_NEAR(neck + 0.5f, 4.4f, 0.5f) << seconds;
    }
    // The overhead kick has a longer leap, 0.6 s, and its foot is expected at 3, the height of an
    // overhead pass in the ball tests.
    for (const float seconds : {0.417f, 0.467f, 0.533f}) {
        FigureRig rig;
        rig.animator.Play("FallRueck");
        rig.RunSeconds(seconds);
        const float foot =
            rig.model.transformRightFoot->Position().y + Leap(2, 0.1f, 0.6f, seconds);
        EXPECT_NEAR(foot, 3, 0.4f) << seconds;
    }
}

TEST(FigureAnimator, ADivingKeeperReachesToHisSideAtTheHeightOfTheBall) {
    constexpr float kBallHeight = 2;
    for (const bool mirrored : {false, true}) {
        for (const float seconds : {0.117f, 0.217f, 0.333f}) {
            FigureRig rig;
            // The side is set before the trigger, so that it is known when the dive begins.
            rig.animator.SetBool(kMirrorBodyBlock, mirrored);
            rig.animator.SetTrigger("BodyBlock");
            rig.RunSeconds(seconds);
            const Vec3 lowerHand =
                (mirrored ? rig.model.transformLeftHand : rig.model.transformRightHand)->Position();
            EXPECT_GT(mirrored ? -lowerHand.x : lowerHand.x, 1) << seconds;
            // At 0.217 s the leap alone lifts him by almost 2, so the lower hand must then be near
            // his own ground level. At 0.117 s it lifts him by about 1.46, and the hand has to
            // make up some of the rest by reaching.
            EXPECT_NEAR(lowerHand.y + Leap(kBallHeight, 0, 0.45f, seconds), kBallHeight, 0.72f)
                << seconds;
        }
    }
}

TEST(FigureAnimator, TheThrowAndTheCardRaiseTheirEventOnceAndHold) {
    for (auto [state, event] :
         {std::pair{"ThrowIn", kReleaseBallEvent}, {"RefShowCard", kShowCardEvent}}) {
        FigureRig rig;
        int raised = 0;
        // Registered before the trigger, so that an event early in the animation is counted too.
        rig.animator.OnEvent(rig.figure, event, [&raised] { ++raised; });
        rig.animator.SetTrigger(state);
        rig.RunSeconds(3);
        EXPECT_EQ(raised, 1) << state;
        // After 3 s the state must still be held, and holding it must not raise the event again.
        EXPECT_TRUE(rig.IsIn(state)) << state;
    }
}

TEST(FigureAnimator, AStandingFigureVariesItsIdleUntilItGetsADuty) {
    FigureRig rig;
    const auto standFor = [&rig](int frames) {
        std::set<int> variants;
        for (int frame = 0; frame < frames; ++frame) {
            // The trigger is set again in each frame, as for a figure that keeps being told to
            // stand; this must not restart the idle or stop it from changing.
            rig.animator.SetTrigger("Stand");
            rig.engine.RunFrame();
            variants.insert(rig.animator.GetInt("IdleVariant"));
        }
        return variants;
    };
    // Two minutes are enough for the six variants to turn up, and the comparison also rejects a
    // value outside 0 to 5.
    EXPECT_EQ(standFor(7200), (std::set{0, 1, 2, 3, 4, 5}));
    for (auto [duty, state] :
         {std::pair{IdleDuty::HoldBall, "Idle8"}, {IdleDuty::GuardGoal, "Idle9"}}) {
        // The same rig goes on from its idling to one duty and then straight to the other, so each
        // has to take over from whatever was playing within half a second.
        rig.duty = duty;
        standFor(30);
        EXPECT_TRUE(rig.IsIn(state)) << state;
    }
}

}  // namespace
}  // namespace dravelin
