/*
 * Kicks and launches the ball of a quiet pitch and compares what the running match makes of it
 * with worked-out numbers. A test sets the ball down with Reset or Launch, lets the driver run
 * frames, and then reads the ball's position, speed or trail. The ball, the game and the driver
 * come from the fixture, so a loop within a test goes on with the same ball and has to put it back
 * before the next round.
 */
#include "match/quiet_pitch.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawables/trail.h"

namespace dravelin {
namespace {

using BallTest = QuietPitch;
constexpr float kR = Game::BALL_R;

TEST_F(BallTest, KicksLeaveAtTheSpeedOfTheirFormula) {
    struct Case {
        const char* name;
        std::function<void()> kick;
        Vec3 velocity;
        float extraLift = 0;
    };
    // The horizontal part follows the direction of the target. The lob to (3, 4) leaves at 18
    // across the ground, split 3/5 and 4/5 into 10.8 and 14.4. The lob on the spot has no
    // direction at all, and must go straight up instead of dividing by a distance of zero.
    const Case cases[] = {
        {"pass", [&] { ball.PassTo(25, 0, 1, false, true); }, {33.5f, 12, 0}},
        {"long pass", [&] { ball.PassTo(0, -40, 1, false, true); }, {0, 17, -34.25f}},
        {"soft pass", [&] { ball.PassTo(-10, 0, 0.5f, false, false); }, {-19, 0, 0}},
        {"pass to head", [&] { ball.PassTo(10, 0, 0.5f, true, false); }, {13, 8, 0}},
        {"lob", [&] { ball.PassHigh(3, 4, 1); }, {10.8f, 28, 14.4f}},
        {"lob on the spot", [&] { ball.PassHigh(0, 0, 1); }, {0, 28, 0}},
        {"header", [&] { ball.ShotTo(54, 0, 1, true, false); }, {30, 0, 0}},
        {"header over", [&] { ball.ShotTo(54, 0, 1, true, true); }, {30, 8, 0}},
        {"shot", [&] { ball.ShotTo(54, 0, 1, false, false); }, {30, 9, 0}, 1},
        {"blast", [&] { ball.ShotTo(54, 0, 2, false, true); }, {60, 25, 0}, 1},
    };
    for (const Case& c : cases) {
        ball.Reset(0, kR, 0);
        c.kick();
        EXPECT_NEAR(ball.accX(), c.velocity.x, 0.001) << c.name;
        // With an extra lift the vertical speed may lie anywhere in a range: for the shot, 9 + 1/2
        // give or take 1/2, so from 9 to 10. Without one, the tolerance shrinks to 0.001.
        EXPECT_NEAR(ball.accY(), c.velocity.y + c.extraLift / 2, 0.001 + c.extraLift / 2) << c.name;
        EXPECT_NEAR(ball.accZ(), c.velocity.z, 0.001) << c.name;
    }
}

TEST_F(BallTest, PassesArrive) {
    for (const float distance : {6, 12, 18, 25, 30}) {
        ball.Reset(0, kR, 0);
        ball.PassTo(distance, 0, 0.75f, false, false);
        ASSERT_TRUE(driver.RunUntil([&] { return ball.x() >= distance; }, 100)) << distance;
        EXPECT_LT(ball.y(), Game::HEADY) << distance;
        EXPECT_GT(ball.speed, 5) << distance;
    }
    // Both headers must be back at the height they left from after 54 frames, 0.9 s, having gone
    // 1% past the target: 18 becomes 18.18 and 24 becomes 24.24.
    for (const auto& [overhead, height] : {std::pair{false, 4.4f}, {true, 3.0f}}) {
        ball.Reset(0, height, 0);
        ball.PassHeader(18, 24, overhead);
        driver.RunFrames(54);
        EXPECT_LT(glm::distance(ball.Position(), Vec3(18.18f, height, 24.24f)), 0.05f);
    }
}

TEST_F(BallTest, FliesAsItsPreviewSaysAndBouncesWithASpray) {
    Launch({0, kR, 0}, {24, 15, 10});
    const auto preview = ball.preview;
    // Entry n of the preview is the place after n frames, so the comparison starts at 1. The
    // bounce has to fall within the previewed steps, and from then on the match may be looser.
    for (int step = 1; step < Ball::PREV_STEPS; ++step) {
        driver.RunFrames();
        EXPECT_LT(glm::distance(ball.Position(), preview[step]), ball.bounce ? 0.9f : 0.01f)
            << step;
    }
    EXPECT_TRUE(ball.bounce);
    // The speed is measured across the ground: 24 and 10 make 26, the upward 15 does not count,
    // and the bounce keeps 0.6 of it, 15.6.
    EXPECT_NEAR(ball.speed, 0.6f * 26, 0.01f);
    EXPECT_TRUE(ball.grasParticle->IsPlaying());

    ASSERT_TRUE(driver.RunUntil([&] { return ball.speed < 0.2f; }, 8 * 60));
    EXPECT_NEAR(ball.y(), kR, 0.03f);
    EXPECT_LT(ball.x(), 50);
}

TEST_F(BallTest, RollsAtTheFeetAndHangsInTheHands) {
    for (const float height : {0.0f, 2.5f}) {
        Launch({0, kR, 0}, Vec3(0));
        // A held ball closes in on its fixed place gradually: after one frame it has covered half
        // of the 4 units. At height 0 it still rests on its radius and stays with the physics; in
        // the hands it is kinematic.
        ball.fixedPos = {4, 0, 0};
        ball.fixedHeight = height;
        driver.RunFrames();
        EXPECT_NEAR(ball.x(), 2, 0.1f);
        driver.RunFrames(20);
        EXPECT_LT(glm::distance(ball.Position(), Vec3(4, std::max(height, kR), 0)), 0.3f);
        EXPECT_EQ(ball.rigid->IsKinematic(), height != 0);
    }
    // Setting a velocity, even zero, releases the ball from the hands, where the last round left
    // it at 2.5, and it drops.
    ball.SetAcceleration(0, 0, 0);
    driver.RunFrames(20);
    EXPECT_LT(ball.y(), 1);
}

TEST_F(BallTest, OnlyAHardShotDrawsARedTrail) {
    for (const float speed : {40, 60}) {
        Launch({-40, kR, 0}, {speed, 20, 0});
        driver.RunFrames(40);
        // Less green turns the trail from white towards red.
        EXPECT_NEAR(ball.trail->tint.g, speed > Ball::HardShot ? 0.3f : 1, 0.05f);
        EXPECT_EQ(ball.trail->tint.a, 1);
    }
    ball.hideTrail = true;
    driver.RunFrames();
    EXPECT_EQ(ball.trail->tint.a, 0);
}

TEST_F(BallTest, NeverLeavesTheStadium) {
    // Steps of 15 degrees cover the full circle, with upward speeds of 0, 28 and 56 in turn.
    for (int i = 0; i < 24; ++i) {
        const Vec3 way = FromEuler(0, 15.0f * i, 0) * kForward;
        Launch(way * 30.0f + kUp * kR, way * 90.0f + kUp * (i % 3 * 28.0f));
        for (int frame = 0; frame < 150; ++frame) {
            driver.RunFrames();
            ASSERT_TRUE(std::abs(ball.x()) < 66 && std::abs(ball.z()) < 39 && ball.y() > 0) << i;
        }
    }
}

}  // namespace
}  // namespace dravelin
