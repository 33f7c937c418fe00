/*
 * Catches a ball that enters the goal, brakes it in the net and lets the cloth go of it again. The
 * mouth trigger starts it all: the goal remembers the ball's body, swaps its two colliders and
 * arms its net triggers. From then on each physics step slows the ball while the net holds it, and
 * the net triggers handle its passage through the back. That state lasts until Reset, which must
 * run before the next ball can be treated as new.
 */
#include "match/ball/goal.h"

#include "match/ball/ball.h"
#include "match/ball/net_shape.h"
#include "match/ball/surfaces.h"
#include "match/rules/game.h"
#include "platform/physics/cloth.h"
#include "platform/physics/rigid_body.h"

namespace dravelin {
namespace {

bool IsBall(const Collider& collider) { return collider.GetNode().tag == kBallTag; }

bool IsWithinStretchedNet(Vec3 local) {
    const Vec3 corner = kStretchedNet.Point(Vec3(1));
    // Local x runs from the goal line into the goal and z to both sides of its middle. There is no
    // lower limit for y.
    return local.x > 0 && local.x < corner.x && local.y < corner.y && std::abs(local.z) < corner.z;
}

}  // namespace

void Game::ResetGoals() {
    for (Goal* each : goals) each->Reset();
}

void Goal::OnCreate() {
    mouth->triggerEntered.Subscribe(*this, [this](Collider& other) {
        if (!IsBall(other)) return;
        Catch(other.GetNode().Get<RigidBody>());
        for (NetTrigger* trigger : netTriggers) trigger->BallInGoal();
    });
}

void Goal::Reset() {
    for (NetTrigger* trigger : netTriggers) {
        trigger->Reset();
        // The triggers decide by this which way is out of the goal, so they take it over from
        // their goal.
        trigger->position = position;
    }
    Catch(nullptr);
    tangled_ = false;
}

void Goal::Catch(RigidBody* ball) {
    caught_ = ball;
    // Exactly one of the two colliders is on at a time, depending on whether a ball is caught.
    colliderInside->SetEnabled(ball == nullptr);
    colliderOutside->SetEnabled(ball != nullptr);
}

// The stretched net brakes the ball and hands it back gently, so that it ends up in the goal and
// never behind the cloth.
void Goal::OnPhysicsStep() {
    constexpr float kTension = 110;
    // Per second: while the ball is in the net's grip, and once it has dropped out of it.
    constexpr float kBraking = 16, kTrailing = 7;
    if (!caught_ || caught_->IsKinematic()) return;
    const Vec3 local = GetNode().ToLocal(caught_->Position());
    const Vec3 stretch = kHangingNet.Stretch(local);
    const bool gripped = stretch != Vec3(0);
    // Before its first grip the ball flies freely. Afterwards tangled_ keeps the weaker braking on
    // wherever it is within the stretched net, even when it no longer touches the cloth.
    if (!IsWithinStretchedNet(local) || !(gripped || tangled_)) return;
    tangled_ = true;

    // The exponential makes the braking independent of the step length. For a step of 0.02
    // seconds, 0.73 of the speed is kept in the grip and 0.87 after it.
    const float kept = std::exp(-(gripped ? kBraking : kTrailing) * Time::Delta());
    const Vec3 velocity = caught_->Velocity();
    const Vec3 pull = GetNode().Rotation() * -stretch * kTension;
    // Upward speed is braked but falling is not, so the ball drops to the ground instead of
    // hanging in the net.
    caught_->SetVelocity(velocity * Vec3(kept, velocity.y > 0 ? kept : 1, kept) +
                         pull * Time::Delta());
    caught_->SetAngularVelocity(caught_->AngularVelocity() * kept);
}

void NetTrigger::OnCreate() {
    colliderBack->triggerEntered.Subscribe(*this, [this](Collider& other) {
        if (allowEnter && IsBall(other)) OnBallEntered(other.GetNode());
    });
    colliderBack->triggerExited.Subscribe(*this, [this](Collider& other) {
        if (allowExit && IsBall(other)) OnBallLeft(*other.GetNode().Get<RigidBody>());
    });
}

void NetTrigger::Reset() {
    allowEnter = allowExit = false;
    // Must precede BindBall, or a release still pending from the last goal would take the ball
    // from the cloth again.
    CancelCalls();
    BindBall();
}

void NetTrigger::BallInGoal() {
    allowEnter = true;
    allowExit = false;
}

void NetTrigger::BindBall() {
    // Fills only an empty first slot; a cloth without slots, or one that already has its ball,
    // stays as it is.
    if (cloth->spheres.empty() || cloth->spheres.front()) return;
    cloth->spheres = {game->ball->GetNode().Get<SphereCollider>()};
}

void NetTrigger::OnBallEntered(const Node& ball) {
    const bool toTheRight = ball.Position().x > GetNode().Position().x;
    // The exit is armed only if the ball is on the far side of the trigger, away from the pitch.
    if (toTheRight == (position == GoalPosition::Right)) allowExit = true;
    allowEnter = false;
    // The cloth follows the ball for another 0.2 seconds and then swings free.
    After(0.2f, [this] { cloth->spheres = {nullptr}; });
}

void NetTrigger::OnBallLeft(RigidBody& ball) {
    constexpr float kFastestExit = 10;
    Vec3 velocity = ball.Velocity();
    // In the right goal, -4 becomes -5, while -12 would become -15 and is held to -10. The cap
    // applies only towards the pitch.
    velocity.x = position == GoalPosition::Right ? std::max(1.25f * velocity.x, -kFastestExit)
                                                 : std::min(1.25f * velocity.x, kFastestExit);
    ball.SetVelocity(velocity);
    allowExit = false;
}

}  // namespace dravelin
