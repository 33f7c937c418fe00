// A knock-down: the ragdoll's flight, and getting up where it ends.

#include "match/ball/ball.h"
#include "match/character/animated_character.h"
#include "match/figure/motion.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace dravelin {
namespace {

// Throws a figure into the air as a ragdoll and brings it back to its feet. doFaint launches it
// with faint at 1; StepFall then carries pos3d along and pushes the body until the head is down or
// time runs out, which sets faint to 2. After a short rest doStandUp reads the pose, picks the
// matching animation and hands the body back to the animator.
constexpr float kSecondsLying = 0.5f;

float DrawPush() { return 500 + Jitter(50); }

/// Sweeps the legs away and throws the head back.
void Somersault(const GameEngineAnimatedCharacter& body, Vec3 ahead) {
    // For a run along +x the knees are pushed along (1, -0.2, 0) and the head along (-1, 0.5, 0),
    // which turns the body over backwards.
    const Vec3 sweep = ahead - 0.2f * kUp;
    body.bodyLeftKnee->AddForce(DrawPush() * sweep);
    const float push = DrawPush();
    body.bodyRightKnee->AddForce(push * sweep);
    body.bodyHead->AddForce(push * (0.5f * kUp - ahead));
    body.bodyPelvis->AddForce(push * -ahead);
}

// One who is slumped forward has the skull on the ground and the neck well above it.
bool IsHeadDown(const GameEngineAnimatedCharacter& body) {
    const Vec3 skull = body.boneHead->Get<SphereCollider>()->WorldCenter();
    return std::min(skull.y, body.boneHead->Position().y) < Game::HEAD_R;
}

}  // namespace

void Game::TestPhysic() {
    Stick* carrier = HasBall();
    if (!carrier) return;
    carrier->doFaint();
    // Must come before the next line, which clears hasBall.
    hadBall = hasBall;
    getBall = hasBall = kNobody;
    timer = 0;
}

void Stick::doFaint() {
    if (faint) return;
    resetStats();
    faint = 1;
    Game::PlayRecordableAudioClip(isWoman ? audioClipPaingirl : audioClipPain, pos3d, 1);

    const Vec3 ballsWay = 10.0f * ball->Velocity();
    // Falls the way the ball flies but faces where it came from: a ball at the origin with
    // velocity (2, 0, 0) gives a target at x = 20 and a look towards x = -20.
    runTo = OnGround(ball->Position() + ballsWay);
    HeadForTarget(*this);
    SetRot3d(ball->Position() - ballsWay);
    rot3dnow = rot3d;

    animatedCharacter->EnableRagdoll();
    // Online it goes straight up, so that it comes down in the same place on both devices.
    const float forward = game->isOnline ? 0 : 1;
    curSpeed = forward * 0.33f * speedAttribute;
    animatedCharacter->bodyPelvis->SetVelocity(RunDirection(*this) * (25 * forward) + kUp * 120.0f);
    // Set directly, as no animator state is requested for a fall; SetAnimationStateFromOnline
    // answers this value with doFaint.
    animationStateSendOnline = AnimationState::Faint;
}

void Stick::StepFall(float stride) {
    if (faint == 2 && timer > kSecondsLying) doStandUp();
    if (faint != 1) return;

    MoveOn(*this, stride);
    SlowDown(*this, 0.95f);
    RigidBody& pelvis = *animatedCharacter->bodyPelvis;
    if (pelvis.Velocity().y > 0) {
        Somersault(*animatedCharacter, RunDirection(*this));
    } else {
        pelvis.AddForce({0, -3000, 0});
    }
    if (IsHeadDown(*animatedCharacter) || timer > (IsKeeper(*this) ? 2 : 5)) {
        faint = 2;
        // From here the timer measures the rest on the ground instead of the flight.
        timer = 0;
    }
}

void Stick::doStandUp() {
    if (standup > 0) return;
    resetStats();
    standup = 1;
    switchedFromPhysicToRagdoll = true;
    if (animator->IsEnabled()) return SetAnimationState(AnimationState::StandUpBack);

    // Read before the model is turned below, which would turn the pelvis with it.
    const Node& pelvis = *animatedCharacter->bonePelvis;
    const bool onBack = pelvis.Forward().y >= 0;
    const Vec3 heading = OnGround(onBack ? -pelvis.Up() : pelvis.Up());
    SetAnimationState(onBack ? AnimationState::StandUpBack : AnimationState::StandUpFront);

    const Quat facing = LookRotation(heading);
    animatedCharacter->GetNode().SetRotation(facing);
    lean_ = 0;
    GetNode().SetPosition(pos3d);
    // rot3d is 0 along +x, where the yaw is 90.
    rot3d = rot3dnow = ToEuler(facing).y - 90;
    animatedCharacter->EnableAnimation();
}

}  // namespace dravelin
