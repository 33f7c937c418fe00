/*
 * Runs particle emitters inside a real engine and checks how many particles they hold, where these
 * are and how they are drawn. The fixture starts a fresh engine with seed 7 and one node; a test
 * adds an emitter to it, advances whole frames of 1/60 s and then reads particles, quads, mesh or
 * overlay vertices. Birth takes up the first frame, which is why 31 or 61 frames stand for an age
 * of a half or a whole second.
 */
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/particles/particle_drawable.h"
#include "platform/particles/particle_graphic.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

class Particles : public testing::Test {
protected:
    Engine engine{7};
    Node& node = CreateNode("Effect");
};

TEST_F(Particles, RateAndBurstsEmitForOneCycleOrEveryCycleUpToTheLimit) {
    struct Case {
        bool loop;
        int limit, expected;
    };
    for (const auto [loop, limit, expected] :
         {Case{false, 99, 13}, {true, 99, 44}, {true, 20, 20}}) {
        auto& emitter = node.Add<ParticleEmitter>(ParticleEffect{.duration = 0.5f,
                                                                 .loop = loop,
                                                                 .rate = 13,
                                                                 .bursts = {{0, 3}, {0.49f, 4}},
                                                                 .maxParticles = limit,
                                                                 .lifetime = 9});
        // 95 frames are about 1.58 s and a lifetime of 9 lets no particle die. One cycle gives 13
        // * 0.5 = 6 whole particles plus bursts of 3 and 4, so 13. Looping gives 13 * 1.58 = 20,
        // four bursts of 3 and three of 4, so 44.
        engine.RunFrames(95);
        EXPECT_EQ(std::ssize(emitter.Particles()), expected);
        EXPECT_EQ(emitter.IsEmitting(), loop);
    }
    // The engine's shared generator still yields the first value for seed 7, which holds only if
    // the emitters drew nothing from it.
    EXPECT_EQ(Random().Value(), RandomGenerator(7).Value()) << "the match's draws are untouched";
}

TEST_F(Particles, PlayPauseAndStopReachChildEmitters) {
    const ParticleEffect effect{.playOnEnable = false, .rate = 60, .lifetime = 0.5f};
    auto& parent = node.Add<ParticleEmitter>(effect);
    auto& child = node.AddChild("Sparks").Add<ParticleEmitter>(effect);
    engine.RunFrames(5);
    EXPECT_FALSE(child.IsPlaying());

    parent.Play();
    engine.RunFrames(10);
    parent.Pause();
    // Read after pausing, so the exact comparison 60 frames later fails if even one step ages the
    // particle.
    const float age = child.Particles().front().age;
    engine.RunFrames(60);
    EXPECT_TRUE(child.IsPaused());
    EXPECT_EQ(child.Particles().front().age, age);

    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    parent.Stop();
    // Stopping ends the births but lets living particles finish. After 10 frames some remain, and
    // after 35, or 0.58 s, even the youngest has outlived its 0.5 s.
    engine.RunFrames(10);
    EXPECT_TRUE(child.IsPlaying() && !child.IsEmitting());
    engine.RunFrames(25);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_FALSE(Engine::On(Phase::Effects).HasSubscribers()) << "idle emitters cost nothing";

    parent.Play();
    engine.RunFrames(5);
    parent.StopAndClear();
    EXPECT_TRUE(child.Particles().empty());
}

TEST_F(Particles, ReactivatingRestartsAndPrewarmingFillsAtOnce) {
    auto& emitter = node.Add<ParticleEmitter>(ParticleEffect{.prewarm = true, .rate = 50});
    engine.RunFrames(3);
    node.SetActive(false);
    EXPECT_TRUE(emitter.Particles().empty());
    node.SetActive(true);
    // At a rate of 50 a single frame is worth less than one particle, so about 50 of them can only
    // come from prewarming, which has to happen again on reactivation.
    engine.RunFrame();
    EXPECT_NEAR(emitter.Particles().size(), 50, 1);
}

TEST_F(Particles, TheyFallTowardsTheGroundAndOnlyLocalOnesFollowTheNode) {
    for (const auto space : {ParticleSpace::Local, ParticleSpace::World}) {
        node.SetLocalPosition(Vec3(0));
        // The pitch turns the node's up axis, along which particles leave, to world +z. Gravity
        // must stay in world axes even for local particles.
        node.SetLocalRotation(FromEuler(90, 0, 0));
        auto& emitter = node.Add<ParticleEmitter>(ParticleEffect{.loop = false,
                                                                 .bursts = {{0, 1}},
                                                                 .space = space,
                                                                 .lifetime = 2,
                                                                 .speed = 3,
                                                                 .gravity = {0, -10, 0}});
        engine.RunFrames(61);
        node.SetLocalPosition({7, 0, 0});
        // After one second a particle has gone 3 along z and fallen 10 / 2 = 5. The node moves
        // only after that, so the 7 shows up in local space alone.
        const Vec3 expected(space == ParticleSpace::Local ? 7 : 0, -5, 3);
        EXPECT_LT(glm::distance(emitter.Quads().at(0).center, expected), 0.1f);
    }
}

TEST_F(Particles, TheyAreBornOnTheShapeAndWithinTheSpread) {
    auto& emitter = node.Add<ParticleEmitter>(ParticleEffect{
        .bursts = {{0, 200}}, .shape = EmitterShape::Shell, .extent = {2, 0, 2}, .spread = 30});
    engine.RunFrame();
    float lowest = 1;
    for (const Particle& particle : emitter.Particles()) {
        // An extent without height flattens the shell to a ring of radius 2 around the y axis.
        EXPECT_NEAR(std::hypot(particle.position.x, particle.position.z), 2, 1e-4);
        lowest = std::min(lowest, particle.velocity.y);
    }
    // The steepest tilt allowed is 30 degrees, which leaves 0.866 of the speed upwards; 200 draws
    // are enough for one to come close to it.
    EXPECT_NEAR(lowest, std::cos(30 * kRadiansPerDegree), 0.01f);
}

TEST_F(Particles, InTheWorldTheyFaceTheCameraWithTheSizeAndColourOfTheirAge) {
    AddParticles(node, {.loop = false,
                        .bursts = {{0, 1}},
                        .speed = 0,
                        .size = 2,
                        .sizeOverLife = {{0, 1}, {1, 3}},
                        .colorOverLife = {{0, kWhite}, {1, kClear}}});
    auto& camera = CreateNode("Camera").Add<Camera>();
    camera.GetNode().SetRotation(FromEuler(35, 70, 0));
    // The particle is now halfway through its life: its size is 2 * 2 = 4, so its edges lie 2 from
    // the centre, and its alpha is 0.5.
    engine.RunFrames(31);

    auto& drawable = *node.Get<ParticleDrawable>();
    drawable.PrepareMesh(camera);
    ASSERT_EQ(drawable.mesh->vertices.size(), 4);
    for (const Vertex& vertex : drawable.mesh->vertices) {
        EXPECT_NEAR(glm::dot(vertex.position, camera.GetNode().Forward()), 0, 1e-4);
        EXPECT_NEAR(std::abs(glm::dot(vertex.position, camera.GetNode().Up())), 2, 1e-3);
        EXPECT_NEAR(vertex.color.a, 0.5f, 1e-3);
    }
    // The pitched camera lifts the quad's corners to only about 2 * cos(35) = 1.64, so the bounds
    // must allow for any facing and not just for the current mesh.
    EXPECT_GE(drawable.WorldBounds().max.y, 2);
}

TEST_F(Particles, OnTheCanvasTheyAreMeasuredInItsUnits) {
    Node& holder = AddRect(Canvas::Create("Canvas").GetNode(), "Stars").GetNode();
    holder.SetLocalScale(Vec3(2));
    AddCanvasParticles(holder, {.loop = false, .bursts = {{0, 1}}, .speed = 100, .size = 10});
    engine.RunFrames(31);

    OverlayList list;
    DrawCanvases(list);
    ASSERT_EQ(list.vertices.size(), 4);
    // In half a second it climbs 100 * 0.5 = 50 units, doubled to 100 by the holder's scale. The
    // doubled size of 20 puts the lower left corner 10 to the left and 10 below that.
    const Vec2 lowerLeft = Vec2(holder.Position()) + Vec2(-10, 90) * Canvas::PixelsPerUnit();
    EXPECT_LT(glm::distance(list.vertices[0].position, lowerLeft), 0.01f);
    EXPECT_EQ(HitTestCanvases(Vec2(holder.Position())), nullptr);
}

}  // namespace
}  // namespace dravelin
