/*
 * Throws, carries and jumps a ball through a net pinned along its four edges, and reads the result
 * from the mesh that the cloth rewrites. The net hangs at x = 10 while its vertices stay in the
 * node's own space, so a displacement is simply a vertex's x. The cloth reacts to the spheres in
 * its list, and the mesh version tells whether it is still writing vertices.
 */
#include "platform/physics/cloth.h"

#include <gtest/gtest.h>

#include "playground.h"

namespace dravelin {
namespace {

bool IsOnRim(Vec3 p) { return p.y < 0.01f || p.y > 5.99f || std::abs(p.z) > 2.99f; }

struct ClothTest : testing::Test, Playground {
    // The empty entry is deliberate: the cloth has to pass over it and still find the ball.
    ClothTest() { cloth.spheres = {nullptr, ShapeOf(ball)}; }

    /// The displacement along x that is farthest from the net's plane.
    float Bulge() const {
        const auto depth = [](const Vertex& vertex) { return std::abs(vertex.position.x); };
        return std::ranges::max(mesh->vertices, {}, depth).position.x;
    }

    MeshRef mesh = Sheet(6, 10);
    Cloth& cloth = NodeAt("Net", {10, 0, 0}).Add<Cloth>(mesh, ClothSetup{.isPinned = IsOnRim});
    RigidBody& ball = Ball({0, kBallRadius, 0});
};

TEST_F(ClothTest, AFastBallBulgesItFromEitherSideAndItSwingsBackToSleep) {
    engine.RunFrames(5);
    EXPECT_EQ(mesh->version, 1u);
    for (float side : {1, -1}) {
        // Catches the ball 1.5 behind the net, which fixes how deep the bulge can get.
        Node& stop = NodeAt("Stop", {10 + side * 1.5f, 0, 0});
        stop.Add<MeshCollider>(Sheet(6, 1));
        // Aimed at the middle of a mesh that is nearly as wide as the ball.
        ball.GetNode().SetPosition({10 - side * 5, 3.3f, 0.3f});
        ball.SetVelocity({side * 80, 1, 0});
        engine.RunFrames(8);
        EXPECT_NEAR(Bulge(), side * 1.5f, 0.25f);
        for (const Vertex& vertex : mesh->vertices) EXPECT_GT(vertex.normal.x, 0.1f);
        // Rows hold 11 vertices, so this is row 5, column 2, beside the middle, where the bulge
        // must tilt the normal. Vertex 5 below is in the pinned bottom row.
        EXPECT_LT(mesh->vertices[5 * 11 + 2].normal.x, 0.99f);
        EXPECT_EQ(mesh->vertices[5].position, Vec3(0));

        cloth.spheres.clear();
        engine.RunFrames(240);
        EXPECT_TRUE(cloth.IsSleeping());
        EXPECT_NEAR(Bulge(), 0, 0.01);
        const auto version = mesh->version;
        engine.RunFrames(5);
        EXPECT_EQ(mesh->version, version);

        stop.Destroy();
        cloth.spheres = {ShapeOf(ball)};
    }
}

TEST_F(ClothTest, SleepsAroundAStillBallAndLetsGoWhenItIsDestroyed) {
    ball.SetKinematic(true);
    // Steps of 0.25 are shorter than the ball's radius, so it meets the net gradually. The last
    // stop is 10.5, which puts its front 0.5 plus a radius beyond the net's plane.
    for (float x = 9; x < 10.6f; x += 0.25f) {
        ball.GetNode().SetPosition({x, 3, 0});
        engine.RunFrame();
    }
    engine.RunFrames(240);
    EXPECT_TRUE(cloth.IsSleeping());
    EXPECT_NEAR(Bulge(), 0.5f + kBallRadius, 0.02);

    // The cloth still lists the destroyed ball's collider, and has to notice the loss even though
    // it is asleep.
    ball.GetNode().Destroy();
    engine.RunFrames(240);
    EXPECT_NEAR(Bulge(), 0, 0.01);
}

TEST_F(ClothTest, NeverStretchesBeyondItsLimit) {
    const std::vector<Vertex> home = mesh->vertices;
    ball.SetKinematic(true);
    for (int frame = 0; frame < 300; ++frame) {
        // Each frame the ball jumps to another point 2.5 from the net's middle, often across the
        // net, which pulls harder than any steady motion. No vertex may stray more than 2 from
        // home.
        ball.GetNode().SetPosition(Vec3(10, 3, 0) +
                                   FromEuler(frame * 47.0f, frame * 83.0f, 0) * kUp * 2.5f);
        engine.RunFrame();
        for (std::size_t i = 0; i < home.size(); ++i) {
            ASSERT_LT(glm::distance(mesh->vertices[i].position, home[i].position), 2.001f);
        }
    }
    EXPECT_FALSE(cloth.IsSleeping());
}

}  // namespace
}  // namespace dravelin
