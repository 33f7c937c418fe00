#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace dravelin {

class Collider;
class Game;
class ParticleEmitter;
class RigidBody;
class Trail;

/// The match ball: kicked by formula, flown by the physics, or held at a point by a figure.
class Ball : public Component {
public:
    /// After the figures, so that a hold point set in this step is used in it.
    static constexpr int kOrder = 10;
    static constexpr int PREV_STEPS = 60;
    /// Above this speed the trail turns red.
    static constexpr float HardShot = 50;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    Vec3 Position() const;
    float x() const { return Position().x; }
    float y() const { return Position().y; }
    float z() const { return Position().z; }
    void SetX(float value);
    void SetY(float value);
    void SetZ(float value);

    /// Units a second. The `acc` values are its parts.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    float accX() const { return Velocity().x; }
    float accY() const { return Velocity().y; }
    float accZ() const { return Velocity().z; }
    void SetAccX(float value);
    void SetAccY(float value);
    void SetAccZ(float value);

    /// Lays it still and free at that point.
    void Reset(float px, float py, float pz);
    /// Launches it with this velocity; every kick ends here.
    void SetAcceleration(float vx, float vy, float vz);
    void ShotTo(float xx, float zz, float power, bool header, bool overGoal);
    void PassTo(float xx, float zz, float power, bool toHead, bool playSound);
    void PassHigh(float xx, float zz, float power);
    /// Arrives at the height of a header, or of an overhead kick.
    void PassHeader(float xx, float zz, bool fallrueck);
    void DoPreviews();

    void SetTexture(TextureRef texture);
    void OnPlayback(bool playbackMode);
    void DisableBallKinematic() {}

    /// Over the ground, as of the last physics step.
    float speed = 0;
    /// Seconds since the last launch or reset, to which `hitPole` and `bounce` also refer.
    float flyTime = 0;
    bool hitPole = false;
    bool bounce = false;
    /// Where it is held. The zero vector means that it is free.
    Vec3 fixedPos;
    /// The height at which hands hold it; 0 lets it roll at a figure's feet.
    float fixedHeight = 0;
    Vec3 pos3dPrev;
    /// Where it last crossed a goal line.
    Vec3 posOverGoalLine;
    /// The direction over the ground of the last launch or hold.
    Vec3 dir;
    /// The previous step's velocity in x and z.
    Vec2 accPrev;
    /// Where it will be in each of the next sixty steps, beginning with now.
    std::array<Vec3, PREV_STEPS> preview{};
    bool hideTrail = false;
    Color trailTargetColor;
    /// The net and the fence are silent until it has run out.
    float audioNetTimer = 0;

    Game* game = nullptr;
    RigidBody* rigid = nullptr;
    Trail* trail = nullptr;
    Node* shadow1 = nullptr;
    ParticleEmitter* grasParticle = nullptr;
    MaterialRef ballMaterial;
    TextureRef ballDefaultTexture;
    AudioClipRef audioClipBallKick;
    AudioClipRef audioClipBallBounce;
    AudioClipRef audioClipBallPole;
    AudioClipRef audioClipBallFence;
    AudioClipRef audioClipBallStop;
    AudioClipRef audioClipBallNet;

private:
    void Aim(float xx, float zz);
    void Launch(float groundSpeed, float lift);
    void BeginFlight();
    /// False while a replay or an online opponent places it.
    bool IsLive() const;
    void Fly();
    void FollowHoldPoint();
    void UpdateTrail();
    void NoteGoalLineCrossing();

    void OnContact(const Collider& other);
    void BounceOnLawn();
    void Rattle(const AudioClipRef& clip);
    void Play(const AudioClipRef& clip, float volume) const;

    Quat shadowRot1 = kNoRotation;
    bool playbackTrailWasEnabled = true;
    bool playbackWasKinematic = false;
};

/// The ball and all that it can hit: lawn, goals and fences. It also sets the gravity, and fills
/// `game.ball` and `game.goals`.
void BuildBallAndGoals(Game& game);

}  // namespace dravelin
