/*
 * Compares the motion of single bodies with textbook mechanics: bounces, free fall, rolling, drag,
 * sleep, and moves made through the node. The engine advances 1/60 s per frame, so 30 frames of
 * free fall cover g / 8. Contact handlers run after the bounce has been worked out, which lets the
 * tests read the outgoing velocity inside them. Several tests first wait for a body to sleep and
 * then check that a change wakes it.
 */
#include <gtest/gtest.h>

#include "playground.h"

namespace dravelin {
namespace {

struct RigidBodyTest : testing::Test, Playground {};

TEST_F(RigidBodyTest, AFastBallBouncesOffEverythingFromEveryDistance) {
    // Without gravity the path is straight and the speed is exactly 80 at impact.
    world.SetGravity(Vec3(0));
    struct Case {
        Collider& obstacle;
        Vec3 target;
        Vec3 direction;
    };
    auto& post = NodeAt("Post", {0, 0, 20}).Add<CapsuleCollider>(Vec3(0), Vec3(0, 5, 0), 0.12f);
    auto& net = CreateNode("Net").Add<MeshCollider>(Sheet(6, 6));
    auto& board = NodeAt("Board", {0, 3, 40}).Add<BoxCollider>(Vec3(0.02f, 4, 4));
    post.material = {"Pole", 0.4f, 0.8f};
    net.material = {"Net", 0.4f, 0.1f};
    board.material = {"Board", 0.4f, 0.4f};

    // The net is struck on a grid vertex from the front, then inside a triangle from the back,
    // since both must behave alike.
    for (const Case& c : {Case{post, {0, 3, 20}, kRight},
                          {net, {0, 3, 0}, kRight},
                          {net, {0, 3.2f, 0.3f}, -kRight},
                          {board, {0, 3, 40}, kRight},
                          {lawn, {30, 0, 0}, -kUp}}) {
        // The start is just clear of the thickest case, the post, at 0.335 + 0.12 = 0.455. The
        // range is longer than the 1.33 covered in a frame, so the impact falls early, late and in
        // the middle of a step.
        for (float distance = 0.46f; distance < 2; distance += 0.037f) {
            SCOPED_TRACE(c.obstacle.material.name + " from " + std::to_string(distance));
            RigidBody& ball = Ball(c.target - c.direction * distance, c.direction * 80.0f);
            int contacts = 0;
            ShapeOf(ball).contactBegan.Subscribe(listener, [&](const Contact& contact) {
                ++contacts;
                EXPECT_EQ(&contact.other, &c.obstacle);
                EXPECT_NEAR(glm::dot(contact.normal, c.direction), -1, 0.001);
                // The velocity has already been turned round here: off the post it is 80 * 0.8 =
                // 64 away from it.
                EXPECT_NEAR(glm::dot(ball.Velocity(), c.direction),
                            -80 * c.obstacle.material.restitution, 0.1);
            });
            engine.RunFrames(4);
            EXPECT_EQ(contacts, 1);
            EXPECT_LT(glm::dot(ball.Position() - c.target, c.direction), -kBallRadius);
            // The handler refers to this ball and to the local counter, so the ball has to go
            // before the counter does.
            ball.GetNode().Destroy();
        }
    }
}

TEST_F(RigidBodyTest, NoShotEscapesAClosedRoom) {
    for (float yaw : {0, 90, 180, 270}) {
        Node& wall = NodeAt("Wall", FromEuler(0, yaw, 0) * kRight * 3.0f);
        // The same rotation places and turns the sheet, so its front faces outwards and the shots
        // from inside meet its back.
        wall.SetRotation(FromEuler(0, yaw, 0));
        // The four walls get 0, 0.3, 0.6 and 0.9, from a dead stop to a lively bounce.
        wall.Add<MeshCollider>(Sheet(6, 3)).material.restitution = yaw / 300;
    }
    NodeAt("Roof", {0, 6, 0}).Add<BoxCollider>(Vec3(6, 0.02f, 6));
    RigidBody& ball = Ball({0, 3, 0});
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame % 15 == 0)
            ball.SetVelocity(FromEuler(frame * 1.7f, frame * 3.1f, 0) * kUp * 80.0f);
        engine.RunFrame();
        const Vec3 offset = glm::abs(ball.Position() - Vec3(0, 3, 0));
        // Walls, floor and roof are all 3 from the centre. The ball's middle must stay a radius
        // inside them, with 0.05 to spare.
        ASSERT_LT(std::max({offset.x, offset.y, offset.z}), 3.05f - kBallRadius) << frame;
    }
}

TEST_F(RigidBodyTest, ABallFliesAParabolaBouncesTrueAndFallsAsleep) {
    RigidBody& ball = Ball({0, 10 + kBallRadius, 0});
    std::vector<float> peaks;
    ShapeOf(ball).contactBegan.Subscribe(listener, [&](const Contact&) {
        const float rising = ball.Velocity().y;
        // The peak of the coming arc follows from the speed after the bounce, v * v / 2g, so it
        // does not depend on where the frames fall.
        peaks.push_back(ball.Position().y - kBallRadius + rising * rising / (2 * kGravity));
    });
    engine.RunFrames(30);
    EXPECT_NEAR(ball.Position().y, 10 + kBallRadius - kGravity / 8, 0.001);

    engine.RunFrames(400);
    ASSERT_GE(peaks.size(), 4u);
    // Keeping 0.65 of the speed keeps 0.4225 of the height: 4.225, 1.785, 0.754, 0.319.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(peaks[i], 10 * std::pow(0.65, 2 * i + 2), 0.01) << i;
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_NEAR(ball.Position().y, kBallRadius, 0.002);

    // The ball sleeps on the lawn, so it falls only if losing its support wakes it.
    lawn.SetEnabled(false);
    engine.RunFrames(30);
    EXPECT_LT(ball.Position().y, -3);
}

TEST_F(RigidBodyTest, ASlidingBallStartsToRollAndStaysOnTheLawn) {
    RigidBody& ball = Ball({0, kBallRadius, 0}, {7, 0, 0});
    // Drag on the spin would slow the rolling ball below the expected speed.
    ball.angularDrag = 0;
    int contacts = 0;
    lawn.contactBegan.Subscribe(listener, [&](const Contact&) { ++contacts; });
    for (int frame = 0; frame < 180; ++frame) {
        engine.RunFrame();
        ASSERT_NEAR(ball.Position().y, kBallRadius, 0.005) << frame;
    }
    // A solid sphere keeps five sevenths of its speed.
    EXPECT_NEAR(ball.Velocity().x, 5, 0.05);
    // Rolling towards +x turns it about -z at 5 / 0.335 = 14.9, still under the cap of 20.
    EXPECT_NEAR(ball.AngularVelocity().z, -5 / kBallRadius, 0.2);
    EXPECT_NEAR(ball.Position().z, 0, 0.01);
    EXPECT_EQ(contacts, 1);

    ball.SetVelocity({40, 0, 0});
    engine.RunFrames(30);
    // The capped spin moves the ball's surface at only 6.7, so it keeps sliding and friction takes
    // 0.4 * 33 / 2 = 6.6 in half a second.
    EXPECT_NEAR(ball.Velocity().x, 40 - 0.4f * kGravity / 2, 0.3);
    EXPECT_NEAR(glm::length(ball.AngularVelocity()), 20, 0.001);
}

TEST_F(RigidBodyTest, PushesAndDragChangeTheVelocities) {
    world.SetGravity(Vec3(0));
    RigidBody& ball = Ball({0, 5, 0});
    ball.SetMass(2);
    ball.angularDrag = 0;
    engine.RunFrames(150);
    ASSERT_TRUE(ball.IsSleeping());

    // A force counts for one step: 120 / 2 / 60 = 1. If it lasted through the five frames the
    // speed would be 5. The velocities added next ignore the mass.
    ball.AddForce({120, 0, 0});
    ball.AddVelocity({0, 2, 3});
    ball.AddAngularVelocity({0, 1, 0});
    engine.RunFrames(5);
    EXPECT_LT(glm::distance(ball.Velocity(), Vec3(1, 2, 3)), 0.001);
    EXPECT_NEAR(ball.AngularVelocity().y, 1, 0.001);

    ball.drag = 1;
    ball.angularDrag = 0.5f;
    // Drag is a rate of exponential decay, so one second leaves e^-1 = 0.368 of the speed and
    // e^-0.5 = 0.607 of the spin.
    engine.RunFrames(60);
    EXPECT_NEAR(ball.Velocity().x, std::exp(-1), 0.001);
    EXPECT_NEAR(ball.AngularVelocity().y, std::exp(-0.5), 0.001);
}

TEST_F(RigidBodyTest, AKinematicBodyHoldsStillAndResumesWithTheVelocityItWasGiven) {
    RigidBody& ball = Ball({0, 5, 0}, {10, 0, 0});
    engine.RunFrame();
    ball.SetKinematic(true);
    EXPECT_EQ(ball.Velocity(), Vec3(0));
    ball.GetNode().SetPosition({20, 8, 0});
    // Kept for later: the body stands still now, and after its release covers 6 * 0.5 = 3 along z.
    // The old speed of 10 along x is forgotten.
    ball.SetVelocity({0, 0, 6});
    engine.RunFrames(10);
    EXPECT_EQ(ball.Position(), Vec3(20, 8, 0));

    ball.SetKinematic(false);
    engine.RunFrames(30);
    EXPECT_LT(glm::distance(ball.Position(), Vec3(20, 8 - kGravity / 8, 3)), 0.001);
}

TEST_F(RigidBodyTest, MovingTheNodeTeleportsPastWallsAndWakes) {
    NodeAt("Wall", {5, 0, 0}).Add<BoxCollider>(Vec3(1, 40, 40));
    RigidBody& ball = Ball({0, kBallRadius, 0});
    engine.RunFrames(150);
    ASSERT_TRUE(ball.IsSleeping());
    // Jumps over the wall at x = 5. Falling 4.125 from there shows that the body is awake and was
    // not swept into the wall.
    ball.GetNode().SetPosition({10, 6, 0});
    engine.RunFrames(30);
    EXPECT_LT(glm::distance(ball.Position(), Vec3(10, 6 - kGravity / 8, 0)), 0.001);

    // Out of the ground it is lifted, not shot.
    ball.GetNode().SetPosition({10, 0, 0});
    ball.SetVelocity(Vec3(0));
    for (int frame = 0; frame < 40; ++frame) {
        engine.RunFrame();
        ASSERT_LT(ball.Position().y, kBallRadius + 0.01f);
    }
    EXPECT_NEAR(ball.Position().y, kBallRadius, 0.01);
}

TEST_F(RigidBodyTest, NestedBodiesMoveInWorldSpaceUnderAScaledAndMirroredParent) {
    Node& parent = CreateNode("Parent");
    // The scale doubles the colliders, so the balls rest at twice the radius, and the mirrored x
    // must not turn velocities round.
    parent.SetLocalScale({-2, 2, 2});
    RigidBody& inner = Ball({0, 0, 0});
    RigidBody& outer = Ball({0, 1, 0}, Vec3(0), &parent);
    inner.GetNode().SetParent(&outer.GetNode());
    inner.GetNode().SetPosition({0, 2, 5});
    engine.RunFrames(400);
    ASSERT_TRUE(inner.IsSleeping());

    // World +x in spite of the mirrored parent. The inner ball's node hangs below this one, yet
    // its body must stay where it is.
    outer.SetVelocity({7, 0, 0});
    engine.RunFrames(60);
    EXPECT_GT(outer.Position().x, 4);
    EXPECT_NEAR(outer.Position().y, 2 * kBallRadius, 0.01);
    EXPECT_LT(glm::distance(inner.Position(), Vec3(0, 2 * kBallRadius, 5)), 0.01);
}

}  // namespace
}  // namespace dravelin
