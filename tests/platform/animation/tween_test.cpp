/*
 * Runs tweens on a real engine and counts frames of a sixtieth of a second to see where the value
 * stands. The tests cover the delay and the end, repeated passes at half time scale, and a tween
 * stopped from inside its own step.
 */
#include "platform/animation/tween.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

TEST(Tween, SetsOutAfterItsDelayAndCompletesOnceAtExactlyItsTarget) {
    Engine engine;
    Node& node = CreateNode("Card");
    int completed = 0;
    const Ticket ticket =
        TweenPosition(node, {0.3f, 0, 0},
                      {.seconds = 0.5f, .delay = 0.25f, .ease = Ease::Linear, .onComplete = [&] {
                           ++completed;
                       }});
    engine.RunFrames(14);
    // After 14 frames, 0.233 s, the delay is still running, so the tween has to take its start
    // from here: half way from 10.3 to 0.3 is the 5.3 expected at frame 30.
    node.SetLocalPosition({10.3f, 0, 0});
    engine.RunFrames(16);
    EXPECT_NEAR(node.Position().x, 5.3f, 1e-3);
    engine.RunFrames(15);
    EXPECT_EQ(node.Position().x, 0.3f);
    EXPECT_FALSE(ticket.IsPending());
    engine.RunFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, PassesYoyoAndTimeBase) {
    struct Case {
        TweenOptions options;
        float after21Frames;
    };
    // 21 frames are 0.35 s, or 0.175 s at half scale. In the last case that is 1.75 passes, so the
    // yoyo is on its way back at 0.25, which Ease::In squares to 0.0625.
    const Case cases[] = {
        {{.seconds = 0}, 1},
        {{.seconds = 0.35f, .ease = Ease::Linear}, 0.5f},
        {{.seconds = 0.35f, .ease = Ease::Back, .timeBase = TimeBase::Unscaled}, 1},
        {{.seconds = 0.1f, .ease = Ease::Linear, .passes = 2}, 0.75f},
        {{.seconds = 0.05f, .passes = 2, .yoyo = true}, 0},
        {{.seconds = 0.1f, .ease = Ease::In, .passes = TweenOptions::kForever, .yoyo = true},
         0.0625f}};
    for (const auto& [options, expected] : cases) {
        Engine engine;
        Time::SetScale(0.5f);
        float value = -1;
        TweenValue(
            CreateNode("Owner"), 0.0f, 1.0f, [&](float now) { value = now; }, options);
        engine.RunFrames(21);
        EXPECT_NEAR(value, expected, 1e-4) << options.seconds;
    }
}

TEST(Tween, EndsSilentlyWithItsTicketOrOwnerEvenInItsLastStep) {
    for (const bool destroy : {false, true}) {
        // A tween of 0.1 s takes six steps, so 2 stops it midway and 6 in the step that reaches
        // the target, where onComplete would be due.
        for (const int lastStep : {2, 6}) {
            Engine engine;
            Node& node = CreateNode("Owner");
            int steps = 0;
            Ticket ticket;
            const auto step = [&](float) {
                if (++steps == lastStep) destroy ? node.Destroy() : ticket.Cancel();
            };
            ticket = Tween(node, step, {.seconds = 0.1f, .onComplete = [] { ADD_FAILURE(); }});
            engine.RunFrames(10);
            EXPECT_EQ(steps, lastStep);
        }
    }
}

}  // namespace
}  // namespace dravelin
