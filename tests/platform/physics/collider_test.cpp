/*
 * Checks which contact, trigger and ray results colliders report, and in what order. Listen writes
 * each event as a short sentence into a shared list, and the tests compare that list after running
 * some frames, emptying it with std::exchange where they go on. The fixture's listener owns the
 * subscriptions, and the lawn from the playground is always present as something to hit.
 */
#include <gmock/gmock.h>

#include "playground.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ColliderTest : testing::Test, Playground {
    void Listen(Collider& collider) {
        const auto note = [this, &collider](const char* verb, const Collider& other) {
            heard.push_back(collider.GetNode().name + verb + other.GetNode().name);
        };
        // The handlers copy the local lambda, since it is gone when Listen returns. The collider
        // inside it stays a reference and has to be alive whenever an event arrives.
        collider.contactBegan.Subscribe(listener,
                                        [=](const Contact& c) { note(" hit ", c.other); });
        collider.triggerEntered.Subscribe(listener, [=](Collider& other) { note(" in ", other); });
        collider.triggerExited.Subscribe(listener, [=](Collider& other) { note(" out ", other); });
    }

    BoxCollider& Trigger(Vec3 position, Vec3 size) {
        auto& trigger = NodeAt("Goal", position).Add<BoxCollider>(size);
        trigger.SetTrigger(true);
        Listen(trigger);
        return trigger;
    }

    std::vector<std::string> heard;
};

TEST_F(ColliderTest, AThinTriggerNoticesAFastBallOnceAndDoesNotSlowIt) {
    Trigger({0, 5, 0}, {0.02f, 4, 4});
    // At 80 the ball moves 1.33 per frame, more than its own width plus the trigger's, so
    // comparing end positions would often miss the crossing. The varied start shifts where the
    // steps fall.
    for (float distance = 0.5f; distance < 2; distance += 0.1f) {
        RigidBody& ball = Ball({-distance, 5, 0}, {80, 0, 0});
        Listen(ShapeOf(ball));
        engine.RunFrames(5);
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre("Goal in Ball", "Ball in Goal", "Goal out Ball", "Ball out Goal"));
        EXPECT_EQ(ball.Velocity().x, 80);
        ball.GetNode().Destroy();
    }
}

TEST_F(ColliderTest, ATriggerFollowsACarriedBallAndIgnoresTeleportsAcrossIt) {
    Trigger({0, 5, 0}, Vec3(4));
    RigidBody& ball = Ball({-9, 5, 0});
    ball.SetKinematic(true);
    const auto carryTo = [&](float x) {
        ball.GetNode().SetPosition({x, 5, 0});
        engine.RunFrames(2);
        return std::exchange(heard, {});
    };
    EXPECT_THAT(carryTo(-8), IsEmpty());
    // The trigger spans -2 to 2, so this jump passes right over it. Setting a position is no
    // sweep, and no event may result.
    EXPECT_THAT(carryTo(8), IsEmpty());
    EXPECT_THAT(carryTo(0), ElementsAre("Goal in Ball"));
    // Becoming dynamic inside the trigger must not count as a second entry.
    ball.SetKinematic(false);
    EXPECT_THAT(carryTo(1), IsEmpty());
    EXPECT_THAT(carryTo(-8), ElementsAre("Goal out Ball"));
}

TEST_F(ColliderTest, StopsNothingWhileDisabledInactiveOrOnAnIgnoredLayer) {
    auto& wall = NodeAt("Wall", {2, 5, 0}).Add<BoxCollider>(Vec3(1, 8, 8));
    RigidBody& ball = Ball({0, 5, 0});
    const auto passes = [&] {
        // The wall's face is at 1.5. Eight frames at 40 would carry a free ball to 5.3, so ending
        // beyond 2 means that nothing stopped it.
        ball.GetNode().SetPosition({0, 5, 0});
        ball.SetVelocity({40, 0, 0});
        engine.RunFrames(8);
        return ball.Position().x > 2;
    };
    EXPECT_FALSE(passes());
    wall.SetEnabled(false);
    EXPECT_TRUE(passes());
    wall.SetEnabled(true);
    wall.GetNode().SetActive(false);
    EXPECT_TRUE(passes());
    wall.GetNode().SetActive(true);
    world.SetLayersCollide(9, 0, false);
    EXPECT_FALSE(passes());
    wall.GetNode().layer = 9;
    EXPECT_TRUE(passes());
    // The layers are named in the opposite order from before, because the setting belongs to the
    // pair and not to a direction.
    world.SetLayersCollide(0, 9, true);
    EXPECT_FALSE(passes());
}

TEST_F(ColliderTest, AHandlerMayDestroyNodesWhoseEventsAreStillToCome) {
    std::vector<Handle<Node>> balls;
    for (float x : {0, 2, 4}) {
        Node& ball = Ball({x, 0.5f, 0}, {0, -20, 0}).GetNode();
        ball.name = std::to_string(balls.size());
        Listen(*ball.Get<Collider>());
        balls.emplace_back(ball);
    }
    // Subscribed after Listen, so "0 hit Lawn" is already noted when the nodes go. Ball 1 hits in
    // the same step, yet its event must be dropped while that of ball 2 still comes.
    balls[0]->Get<Collider>()->contactBegan.Subscribe(listener, [&](const Contact&) {
        balls[0]->Destroy();
        balls[1]->Destroy();
        // Straight down through the place of ball 1, which must have left the world at once, even
        // in the middle of a step.
        EXPECT_EQ(world.Raycast({{2, 5, 0}, -kUp})->collider, &lawn);
    });
    engine.RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("0 hit Lawn", "2 hit Lawn"));
}

TEST_F(ColliderTest, ARayTellsTheTriangleAndHonoursItsOptions) {
    Node& node = CreateNode("Net");
    node.layer = 3;
    auto& net = node.Add<MeshCollider>(Sheet(2, 1));
    Trigger({5, 1, 0}, Vec3(1, 9, 9));
    // The node moves after this call, so the ray below has to pick up the new place and scale by
    // itself.
    world.SyncTransforms();
    node.SetPosition({1, 0, 0});
    node.SetLocalScale(Vec3(2));

    // The direction has length 5, yet the distance comes back in world units: 10 - 1 = 9. The
    // trigger at x = 5 stands in the way and is passed over.
    const auto hit = world.Raycast({{10, 3, 1}, {-5, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &net);
    EXPECT_EQ(hit->triangle, 1);
    EXPECT_NEAR(hit->distance, 9, 0.001);
    EXPECT_LT(glm::distance(hit->point, Vec3(1, 3, 1)), 0.001);
    EXPECT_FALSE(world.Raycast({.origin = {10, 3, 1}, .direction = -kRight, .maxDistance = 8}));
    // A mask of 7 holds layers 0 to 2, which leaves out the net's layer 3.
    EXPECT_FALSE(world.Raycast({.origin = {10, 3, 1}, .direction = -kRight, .layerMask = 7}));

    RayQuery fromBehind{{-5, 1, -1}, kRight};
    EXPECT_FALSE(world.Raycast(fromBehind));
    fromBehind.hitBackFaces = true;
    EXPECT_EQ(world.Raycast(fromBehind).value().triangle, 0);
    EXPECT_EQ(world.Raycast({{9, 5, 9}, -kUp}).value().triangle, -1);
}

}  // namespace
}  // namespace dravelin
