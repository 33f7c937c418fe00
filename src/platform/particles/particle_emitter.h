#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/random.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/component.h"

namespace dravelin {

struct Particle {
    /// In the effect's space.
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float angle;
    float spin;
    float tumble;
    Color color;
    int cell;
};

/// A particle as it is drawn now.
struct ParticleQuad {
    struct Corner {
        /// From the centre, to the viewer's right and up, in world units.
        Vec2 offset;
        Vec2 uv;
    };

    /// In the world.
    Vec3 center;
    Color color;
    /// Clockwise.
    std::array<Corner, 4> corners;
};

/// Makes and moves particles in `Phase::Effects`; `AddParticles` and `AddCanvasParticles` pair it
/// with something that draws them. It has a generator of its own, so it never changes a match, and
/// costs nothing while it is idle or paused. When it stops running, its particles are gone.
class ParticleEmitter : public Component {
public:
    explicit ParticleEmitter(ParticleEffect description) : effect(std::move(description)) {}

    /// May be changed at any time, but for its space.
    ParticleEffect effect;

    // These four also reach the emitters on the nodes below.

    /// Resumes after a pause. Otherwise it begins a new cycle, unless it is emitting in a loop.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void StopAndClear();
    /// Freezes the particles where they are.
    void Pause();

    bool IsEmitting() const { return emitting_ && !paused_; }
    /// It is emitting or has particles, and is not paused.
    bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
    bool IsPaused() const { return paused_; }

    /// Oldest first.
    std::span<const Particle> Particles() const { return particles_; }
    std::vector<ParticleQuad> Quads() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Change>
    void ChangeTree(Change change);
    void BeginCycle();
    void Clear();
    void UpdateSubscription();

    void Update();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void Emit(float seconds);
    /// `lag` is the share of the last frame's way by which the birthplace lies behind the node.
    void Spawn(float lag);
    Vec3 DrawPosition();
    Vec3 DrawDirection();
    float Draw(ParticleRange range) { return random_.Range(range.min, range.max); }
    float WorldScale() const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    float cycleTime_ = 0;
    /// The part of a particle that the rate has earned so far.
    float owed_ = 0;
    Vec3 lastPosition_{0};
    bool emitting_ = false;
    bool paused_ = false;
    bool justBegun_ = false;
    Ticket updates_;
};

}  // namespace dravelin
