/*
 * Shoots balls at the goals from inside and outside and watches frame by frame that net, posts and
 * bar hold. Shoot aims through a chosen point whatever the speed, so one list of shots serves slow
 * and fast balls alike. The checks run on every frame because a fast ball could slip through the
 * net and be back before a single look at the end. The last test watches the cloth itself instead
 * of the ball.
 */
#include "match/ball/goal.h"

#include <fmt/core.h>

#include "match/ball/net_shape.h"
#include "match/quiet_pitch.h"
#include "platform/physics/cloth.h"
#include "platform/physics/physics_world.h"

namespace dravelin {
namespace {

constexpr float kR = Game::BALL_R;

// The quiet pitch with a way to aim. Neither helper looks at which goal is meant: callers mirror x
// themselves.
struct GoalTest : QuietPitch {
    /// Along the parabola that passes through both points.
    void Shoot(Vec3 from, Vec3 through, float speed) {
        // The flight takes as long as the straight way would at the given speed; 4 units at 20
        // take 0.2 s. Solving from + v t + g t²/2 = through for v gives the launch velocity, and
        // as gravity points down, taking away its half adds lift. The two points must differ, or
        // the time is zero.
        const float seconds = glm::distance(from, through) / speed;
        Launch(from,
               (through - from) / seconds - Engine::Get<PhysicsWorld>().Gravity() * (seconds / 2));
    }

    // Height and width only; how deep the ball lies is checked separately.
    bool IsInMouth(Vec3 p) const { return std::abs(p.z) <= Game::GOALZ && p.y <= Game::GOALY; }
};

TEST_F(GoalTest, TheNetStopsEveryShotWithinTheGoalAndKeepsIt) {
    const std::pair<Vec3, Vec3> shots[] = {
        {{50, kR, 0}, {54, 0.4f, 0}},    {{50, 2, 0}, {54, 3.1f, 1}},
        {{50, 2, 0}, {54, 3, 4}},        {{51, 1, -6}, {54, 1.5f, 3.2f}},
        {{52, kR, 0}, {54, 2.8f, 0.5f}}, {{50, 1, -4.2f}, {54, 1, -4.2f}}};
    for (const float end : {-1, 1}) {
        for (const float speed : {12, 25, 45, 70, 110}) {
            for (const auto& [from, through] : shots) {
                SCOPED_TRACE(fmt::format("end {}, speed {}, z {}", end, speed, through.z));
                // The shots are written for the goal at positive x. Multiplying x by -1 mirrors
                // them to the other one, and multiplying the ball's x by the same sign lets both
                // ends share the checks.
                Shoot(from * Vec3(end, 1, 1), through * Vec3(end, 1, 1), speed);
                ASSERT_TRUE(driver.RunUntil([&] { return end * ball.x() > Game::HALFX + kR; }, 60));
                EXPECT_NEAR(end * ball.posOverGoalLine.x, Game::HALFX, 1);
                for (int frame = 0; frame < 120; ++frame) {
                    ASSERT_LE(end * ball.x(), Game::HALFX + Game::GOALX);
                    ASSERT_GT(end * ball.x(), Game::HALFX);
                    ASSERT_TRUE(IsInMouth(ball.Position()));
                    driver.RunFrames();
                }
                // Measured from the goal line, the frame in which the net's shape is described. By
                // now the ball must have settled so that it hardly pushes the net out.
                const Vec3 inGoal = ball.Position() * Vec3(end, 1, 1) - kRight * Game::HALFX;
                EXPECT_LT(glm::length(kHangingNet.Stretch(inGoal)), 0.15f);
            }
        }
    }
}

TEST_F(GoalTest, NoBallGetsInThroughTheNet) {
    const std::pair<Vec3, Vec3> shots[] = {{{55, 1, 9}, {55, 1, 4.6f}},
                                           {{50, kR, -9}, {54.8f, kR, -4.7f}},
                                           {{55, 9, 1}, {55, 3.5f, 1}},
                                           {{61, 2, 0}, {56, 2, 0}},
                                           {{59, 6, 7}, {55.7f, 3.3f, 4.4f}}};
    for (const float speed : {10, 40, 110}) {
        for (const auto& [from, at] : shots) {
            Shoot(from, at, speed);
            for (int frame = 0; frame < 120; ++frame) {
                driver.RunFrames();
                // This box is a little smaller than the goal, so that a ball denting the net from
                // outside does not count as in. The points aimed at lie on its limits or beyond.
                const bool inside = ball.x() > 54 && ball.x() < 55.7f && ball.y() < 3.3f &&
                                    std::abs(ball.z()) < 4.45f;
                ASSERT_FALSE(inside) << "speed " << speed << ", from z " << from.z;
            }
            EXPECT_TRUE(game.goals[1]->colliderInside->IsEnabled());
        }
    }
}

TEST_F(GoalTest, PostsAndBarThrowTheBallBack) {
    for (const float speed : {20, 60, 110}) {
        for (const Vec3& at : {Vec3(54, 1, 4.78f), Vec3(54, 2, -4.78f), Vec3(54, 3.73f, 0)}) {
            Shoot(at - kRight * 4.0f, at, speed);
            // Launch has to clear the mark of the previous hit: a stale one would end the wait
            // while the ball still flies towards the goal, with a positive speed along x.
            ASSERT_TRUE(driver.RunUntil([&] { return ball.hitPole; }, 30)) << speed;
            EXPECT_LT(ball.accX(), -0.4f * speed);
        }
    }
}

TEST_F(GoalTest, TheClothBulgesLetsGoAndCatchesAgainAfterAReset) {
    const Cloth& cloth = *game.goals[1]->netTriggers[0]->cloth;
    const auto depth = [](const Vertex& vertex) { return vertex.position.x; };
    // The second shot finds the cloth only if the first ball was let go and the net can wake from
    // its sleep.
    for (int goal = 0; goal < 2; ++goal) {
        Shoot({48, 1, 0}, {54, 2, 0}, 50);
        float deepest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            driver.RunFrames();
            // The deepest vertex is sought in each frame, as the net swings back before the 40
            // frames are over.
            deepest =
                std::max(deepest, depth(std::ranges::max(cloth.GetMesh()->vertices, {}, depth)));
        }
        EXPECT_GT(deepest, kHangingNet.groundDepth + 0.6f);
        EXPECT_FALSE(cloth.spheres.at(0));
        EXPECT_TRUE(driver.RunUntil([&] { return cloth.IsSleeping(); }));
    }
}

}  // namespace
}  // namespace dravelin
