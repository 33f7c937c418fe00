// The ball from step to step: free or held, its trail and shadow, and what it runs into.

#include "match/ball/ball.h"

#include "framework/helpers/game_extensions.h"
#include "match/ball/surfaces.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawables/trail.h"

namespace dravelin {
namespace {

constexpr Color kHardShotColor{0.9f, 0.3f, 0.3f, 1};

/// The spin of something that rolls this way.
Vec3 RollAlong(Vec3 way) { return {way.z, 0, -way.x}; }

}  // namespace

void Ball::OnCreate() {
    shadowRot1 = shadow1->Rotation();
    SetTexture(ballDefaultTexture);

    Collider& sphere = *GetNode().Get<Collider>();
    // Solid hits arrive as contacts, while the net is a trigger that the ball passes through, so
    // each needs its own subscription.
    sphere.contactBegan.Subscribe(*this,
                                  [this](const Contact& contact) { OnContact(contact.other); });
    sphere.triggerEntered.Subscribe(*this, [this](const Collider& other) {
        if (other.material.name.starts_with(kNetMaterial)) Rattle(audioClipBallNet);
    });
    // The match judges a fast ball in the very frame in which it crosses.
    Engine::Get<PhysicsWorld>().stepped.Subscribe(*this, [this] {
        if (IsLive()) NoteGoalLineCrossing();
    });
}

Vec3 Ball::Position() const { return GetNode().Position(); }
void Ball::SetX(float value) { GameExtensions::SetX(GetNode(), value); }
void Ball::SetY(float value) { GameExtensions::SetY(GetNode(), value); }
void Ball::SetZ(float value) { GameExtensions::SetZ(GetNode(), value); }

Vec3 Ball::Velocity() const { return rigid->Velocity(); }
void Ball::SetVelocity(Vec3 velocity) { rigid->SetVelocity(velocity); }
// The other two parts are read back from the body, so each of these setters changes one axis and
// keeps the rest.
void Ball::SetAccX(float value) { SetVelocity({value, accY(), accZ()}); }
void Ball::SetAccY(float value) { SetVelocity({accX(), value, accZ()}); }
void Ball::SetAccZ(float value) { SetVelocity({accX(), accY(), value}); }

void Ball::BeginFlight() {
    flyTime = 0;
    hitPole = bounce = false;
    // Clearing the hold point is what frees the ball; otherwise the next step would pull it back
    // there.
    fixedPos = Vec3(0);
}

void Ball::Reset(float px, float py, float pz) {
    GetNode().SetPosition({px, py, pz});
    SetVelocity(Vec3(0));
    rigid->SetAngularVelocity(Vec3(0));
    BeginFlight();
    speed = 0;
    posOverGoalLine = Vec3(0);
    trailTargetColor = kWhite;
    trail->Clear();
}

void Ball::SetTexture(TextureRef texture) { ballMaterial->texture = std::move(texture); }

// Calls must alternate between true and false. A second true in a row would save the trail as
// switched off, and the ball as kinematic, and the end of the replay would restore that.
void Ball::OnPlayback(bool playbackMode) {
    if (playbackMode) {
        playbackTrailWasEnabled = trail->IsEnabled();
        playbackWasKinematic = rigid->IsKinematic();
    }
    trail->SetEnabled(!playbackMode && playbackTrailWasEnabled);
    rigid->SetKinematic(playbackMode || playbackWasKinematic);
}

bool Ball::IsLive() const { return !Game::playbackModeActive() && !game->syncPlaybackModeActive; }

void Ball::OnPhysicsStep() {
    if (!IsLive()) return;
    flyTime += Time::Delta();
    audioNetTimer -= Time::Delta();

    // Compares the squared length, so a hold point within 0.00001 of the origin counts as free.
    if (glm::dot(fixedPos, fixedPos) < 1e-10f) {
        Fly();
    } else {
        FollowHoldPoint();
    }
    // Taken after the ball has been moved or held, so Fly still works with the speed of the step
    // before.
    speed = glm::length(OnGround(Velocity()));
    UpdateTrail();
    DoPreviews();
    NoteGoalLineCrossing();
    // Only after the crossing check, which needs the old position. The velocity is kept for
    // BounceOnLawn, which runs when the impact has already changed it.
    pos3dPrev = Position();
    accPrev = {accX(), accZ()};

    const float verticalSpeed = std::abs(accY());
    // Ends the trembling of a ball that is almost at rest. Below 0.01 there is nothing left to
    // stop.
    if (speed < 0.2f && verticalSpeed > 0.01f && verticalSpeed < 0.5f) SetVelocity(Vec3(0));
}

void Ball::Fly() {
    // Hands may have made the body kinematic, and physics would not move it until this is undone.
    rigid->SetKinematic(false);
    if (speed > 15) rigid->AddAngularVelocity(RollAlong(Velocity()) * (5 * (speed - 3)));
    if (y() < 0) SetY(0);
}

void Ball::FollowHoldPoint() {
    const bool inHands = fixedHeight != 0;
    // At the feet the ball keeps its own height, so it can still hop and roll while x and z follow
    // the figure.
    fixedPos.y = inHands ? fixedHeight : y();
    rigid->SetKinematic(inHands);
    // Halves the gap in each step: from 2 units away it is 1, then 0.5. The ball glides to the
    // point instead of jumping.
    GetNode().SetPosition(Lerp(Position(), fixedPos, 0.5f));
    dir = NormalizedOrZero(OnGround(fixedPos - pos3dPrev));
    // Keeps a held ball that rises above chest height from climbing further.
    if (y() > Game::CHESTY && accY() > 0) SetAccY(-1);
    if (!inHands) rigid->AddAngularVelocity(RollAlong(dir) * 25.0f);
}

void Ball::UpdateTrail() {
    trailTargetColor = speed > HardShot ? kHardShotColor : kWhite;
    const bool hidden = hideTrail || (IsSet(game->out_) && game->timer > 0.75f);
    // The trail is invisible up to speed 2 and at full strength from 22. The colour eases over by
    // 8% a step, but the opacity follows at once.
    trail->tint = Lerp(trail->tint, trailTargetColor, 0.08f)
                      .WithAlpha(hidden ? 0 : Clamp01(0.05f * speed - 0.1f));
}

void Ball::NoteGoalLineCrossing() {
    if (std::abs(pos3dPrev.x) < Game::HALFX && std::abs(x()) >= Game::HALFX) {
        // The midpoint of the two positions stands in for the exact crossing: from x = HALFX - 0.4
        // to HALFX + 0.6 it notes HALFX + 0.1.
        posOverGoalLine = Lerp(pos3dPrev, Position(), 0.5f);
    }
}

void Ball::OnLateFrame() {
    shadow1->SetPosition({x(), 0.05f, z()});
    shadow1->SetRotation(shadowRot1);
}

void Ball::OnContact(const Collider& other) {
    if (other.material.name.starts_with(kPoleMaterial)) {
        // Even a faint touch sounds at 0.675; full volume is reached at a speed of about 2.7.
        Play(audioClipBallPole, std::clamp(0.375f * speed, 0.675f, 1.0f));
        hitPole = true;
    } else if (other.GetNode().name == kLawnName) {
        // The delay keeps a kick off the ground from counting as a bounce, and the speed limit
        // does the same for mere rolling.
        if (flyTime > 0.1f && std::abs(accY()) > 5) BounceOnLawn();
    } else if (other.GetNode().tag == kFenceTag) {
        Rattle(audioClipBallFence);
    }
}

void Ball::BounceOnLawn() {
    Play(audioClipBallBounce, std::min(0.0625f * std::abs(accY()), 0.925f));
    bounce = true;
    // A slow bounce still sounds and sets the flag, but raises no grass and loses no pace here.
    if (speed <= 10) return;

    if (std::abs(x()) < Game::HALFX && std::abs(z()) < Game::HALFZ) {
        grasParticle->GetNode().SetPosition(OnGround(Position()));
        grasParticle->GetNode().SetRotation(FromEuler(300, 0, 0));
        grasParticle->Play();
    }
    // Keeps 60% of the ground velocity from before the impact: (10, 5) becomes (6, 3). accPrev.y
    // holds the z part.
    SetVelocity({0.6f * accPrev.x, accY(), 0.6f * accPrev.y});
}

void Ball::Rattle(const AudioClipRef& clip) {
    // OnPhysicsStep runs the timer down. Net and fence share it, so a string of touches gives at
    // most one sound in 0.05 seconds.
    if (audioNetTimer >= 0) return;
    audioNetTimer = 0.05f;
    Play(clip, Clamp01(0.1f * speed));
}

void Ball::Play(const AudioClipRef& clip, float volume) const {
    Game::PlayRecordableAudioClip(clip, Position(), volume);
}

}  // namespace dravelin
