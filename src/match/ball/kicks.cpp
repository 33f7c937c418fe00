// How the ball is launched, and where it will then fly.

#include "framework/core/defs.h"
#include "framework/helpers/math.h"
#include "match/ball/ball.h"
#include "match/ball/surfaces.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace dravelin {
namespace {

/// What sends a shot over the bar, or a pass to the head.
constexpr float kExtraLift = 8;

/// Negative.
float Gravity() { return Engine::Get<PhysicsWorld>().Gravity().y; }

}  // namespace

// Despite its name this sets a velocity, replacing the one the ball had. `DoPreviews` reads that
// velocity back, so it has to come last.
void Ball::SetAcceleration(float vx, float vy, float vz) {
    BeginFlight();
    rigid->SetKinematic(false);
    SetVelocity({vx, vy, vz});
    DoPreviews();
}

void Ball::Aim(float xx, float zz) { dir = NormalizedOrZero(OnGround(xx - x(), zz - z())); }

// Uses the `dir` that `Aim` has left, so `Aim` must be called first. Aimed at its own place, the
// ball has no direction and only rises.
void Ball::Launch(float groundSpeed, float lift) {
    SetAcceleration(groundSpeed * dir.x, lift, groundSpeed * dir.z);
}

void Ball::ShotTo(float xx, float zz, float power, bool header, bool overGoal) {
    // Power from 0.5 to 1.5 maps to a lift from 1 to 17, so power 1 gives 9 plus the draw. The
    // draw is made for a header too, although its lift is then dropped.
    const float lift =
        GameEngineMath::ScaleValueWithSourceClamped(power, 0.5f, 1.5f, 1, 17) + Draw(0, 1);
    Aim(xx, zz);
    Launch(30 * power, (overGoal ? kExtraLift : 0) + (header ? 0 : lift));
    Play(audioClipBallKick, 30 * power);
}

void Ball::PassTo(float xx, float zz, float power, bool toHead, bool playSound) {
    const float distance = std::min(glm::length(Vec2(xx - x(), zz - z())), 30.0f);
    // Lift costs ground speed. With power 1 over a distance of 25, lift is 5 + 7 = 12 and ground
    // speed 20 + 22.5 - 9 = 33.5. Beyond 30, distance adds nothing more.
    const float lift = std::clamp(12 * power - 7, 0.0f, 15.0f) +
                       std::clamp(distance - 18, 0.0f, 15.0f) + (toHead ? kExtraLift : 0);
    Aim(xx, zz);
    Launch(20 * power + 0.9f * distance - 0.75f * lift, lift);
    if (playSound) Play(audioClipBallKick, Defs::kVolumeBallKick);
}

void Ball::PassHigh(float xx, float zz, float power) {
    Aim(xx, zz);
    Launch(18 * power, 3 * power + 25);
    Play(audioClipBallKick, Defs::kVolumeBallKick);
}

void Ball::PassHeader(float xx, float zz, bool fallrueck) {
    constexpr float kOvershoot = 1.01f;
    const Vec3 way = Vec3(xx, fallrueck ? 3.0f : 4.4f, zz) - Position();
    // Fixes the flight time first, then solves for the speeds. Gravity takes `drop` off the height
    // in that time, so the rise must cover `way.y + drop`. A target 18 away is given 0.7 seconds.
    const float seconds = GameEngineMath::ScaleValueWithSource(glm::length(way), 6, 30, 0.5f, 0.9f);
    const float drop = 0.5f * std::abs(Gravity()) * seconds * seconds;
    Aim(xx, zz);
    SetAcceleration(kOvershoot * way.x / seconds, (way.y + drop) / seconds,
                    kOvershoot * way.z / seconds);
    Play(audioClipBallKick, Defs::kVolumeBallKick);
}

// Fills `preview` with one position for each sixtieth of a second, starting from the present one.
// Height is computed from the last take-off, not step by step, so a landing only has to set a new
// take-off.
void Ball::DoPreviews() {
    const float gravity = Gravity();
    Vec3 stride = OnGround(Velocity()) / 60.0f;
    float takeOffHeight = y();
    float takeOffSpeed = accY();
    float takeOffTime = 0;

    preview[0] = Position();
    for (int n = 1; n < PREV_STEPS; ++n) {
        const float time = n / 60.0f;
        const float aloft = time - takeOffTime;
        preview[n] = preview[n - 1] + stride;
        preview[n].y = takeOffHeight + takeOffSpeed * aloft + 0.5f * gravity * aloft * aloft;
        if (preview[n].y >= Game::BALL_R) continue;

        takeOffHeight = Game::BALL_R;
        // The fall during the last step, times 60, is the landing speed. A step that fell by 0.2
        // means 12 per second, and the ball rises again at 7.8.
        takeOffSpeed = -60 * (preview[n].y - preview[n - 1].y) * kLawnBounce;
        takeOffTime = time;
        stride *= kLawnBounce;
    }
}

}  // namespace dravelin
