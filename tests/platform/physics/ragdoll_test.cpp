/*
 * Drops jointed figures on the lawn and checks that their joints hold, that they come to rest and
 * that a run can be repeated exactly. A figure comes back as an array of bodies, which the tests
 * index by the enum below. Each scenario builds its own Playground, so nothing carries over from
 * one run to the next.
 */
#include <gtest/gtest.h>

#include "playground.h"

namespace dravelin {
namespace {

// The numbers follow the order in which Figure passes its joints, without the four limb ends:
// pelvis, two for each leg, two for each arm, spine, head.
enum Body { kPelvis, kLeftThigh, kLeftShin, kLeftForearm = 6, kHead = 10 };

/// Degrees by which a hanging limb is bent towards the front.
float Bend(const RigidBody& limb) {
    // Hanging straight gives (0, -1, 0) and so 0 degrees; pointing to the front gives (0, 0, 1)
    // and so 90.
    const Vec3 along = limb.GetNode().LocalRotation() * -kUp;
    return std::atan2(along.z, -along.y) * kDegreesPerRadian;
}

TEST(Ragdoll, ThrownHardItTumblesWithinItsLimitsAndFallsAsleep) {
    for (float yaw : {0, 70, 160, 250}) {
        SCOPED_TRACE(yaw);
        Playground ground;
        const RagdollBodies bodies = Playground::Figure(Vec3(0), yaw);
        const Vec3 shinPlace = bodies[kLeftShin]->GetNode().LocalPosition();
        bodies[kPelvis]->SetVelocity({25, 120, 0});
        float peak = 0;
        for (int frame = 0; frame < 480 && !bodies[kPelvis]->IsSleeping(); ++frame) {
            // The head is pulled back for a third of a second while the pelvis flies forward,
            // which sets off the tumbling. The zero force added afterwards must not keep the body
            // awake.
            bodies[kHead]->AddForce(Vec3(frame < 20 ? -500 : 0, 0, 0));
            ground.engine.RunFrame();
            peak = std::max(peak, bodies[kPelvis]->Position().y);
            // Knees fold only backwards and elbows only forwards, so each is checked on the side
            // where it must stop, with some give.
            ASSERT_LT(Bend(*bodies[kLeftShin]), 15) << frame;
            ASSERT_GT(Bend(*bodies[kLeftForearm]), -15) << frame;
        }
        // The pelvis is 16 % of the mass, so the whole leaves at 19 and rises by about 5.
        EXPECT_NEAR(peak, 7, 1);
        EXPECT_LT(bodies[kHead]->Position().y, 0.5f);
        // Joints may turn but not drift, so the offset from the thigh has to be exactly the one it
        // began with.
        EXPECT_EQ(bodies[kLeftShin]->GetNode().LocalPosition(), shinPlace);
        for (const RigidBody* body : bodies) {
            EXPECT_TRUE(body->IsSleeping());
            EXPECT_GT(body->Position().y, 0.05f);
            EXPECT_LT(body->Position().y, 1.1f);
        }
    }
}

TEST(Ragdoll, IsOutOfTheWorldWhileInactiveAndFallsFromWhereItWasPosed) {
    Playground ground;
    const RagdollBodies bodies = Playground::Figure(Vec3(0));
    Node& pelvis = bodies[kPelvis]->GetNode();
    ground.engine.RunFrame();
    pelvis.SetActive(false);
    // Kinematic bodies keep the pose given to their nodes; the simulation takes over once this is
    // undone below.
    for (RigidBody* body : bodies) body->SetKinematic(true);
    pelvis.Parent()->SetPosition({30, 5, 0});
    // Far beyond the hip's limit, as in an overhead kick.
    bodies[kLeftThigh]->GetNode().SetLocalRotation(FromEuler(-150, 0, 0));
    ground.engine.RunFrames(10);
    EXPECT_EQ(ground.world.Raycast({{30, 20, 0}, -kUp})->collider, &ground.lawn);

    const Vec3 start = pelvis.Position();
    pelvis.SetActive(true);
    for (RigidBody* body : bodies) body->SetKinematic(false);
    ground.engine.RunFrames(15);
    // A quarter of a second of free fall covers g / 2 / 16 = g / 32, about 1.03. A larger error
    // would mean that the overbent hip had kicked the figure away.
    EXPECT_LT(glm::distance(pelvis.Position(), start - kUp * (Playground::kGravity / 32)), 0.2f);
    EXPECT_NEAR(Bend(*bodies[kLeftThigh]), 150, 10);
}

std::vector<Vec3> PileUp() {
    Playground ground;
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 3; ++i) {
        const RagdollBodies figure = Playground::Figure({i * 0.7f, i * 1.5f, 0}, i * 50.0f);
        figure[kPelvis]->SetVelocity({-10.0f * i, 20, 5});
        bodies.insert(bodies.end(), figure.begin(), figure.end());
        bodies.push_back(&Playground::Ball({-20.0f - i, 4, 0}, {40, 0, 1}));
    }
    ground.engine.RunFrames(150);
    std::vector<Vec3> state;
    for (RigidBody* body : bodies) state.insert(state.end(), {body->Position(), body->Velocity()});
    return state;
}

TEST(Ragdoll, APileUpRepeatsBitForBitWhereverItsMemoryLies) {
    const std::vector<Vec3> first = PileUp();
    std::vector<std::vector<char>> holes;
    for (int i = 0; i < 4000; ++i) holes.emplace_back(16 + i * 37 % 1500);
    // Assigning a new vector gives the memory back, which clear() would not. As 1237 and 4000
    // share no factor, 2000 different blocks become holes, and the second run's objects land at
    // other addresses.
    for (int i = 0; i < 2000; ++i) holes[i * 1237 % holes.size()] = std::vector<char>();
    EXPECT_TRUE(PileUp() == first);
}

}  // namespace
}  // namespace dravelin
