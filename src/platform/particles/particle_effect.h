#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/render/overlay.h"
#include "platform/render/texture.h"

namespace dravelin {

/// Each particle draws its own value between the two.
struct ParticleRange {
    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0;
    int count = 0;
};

/// A value at a share of a particle's life, from 0 to 1.
template <class T>
struct OverLife {
    float life;
    T value;
};

/// Where particles are born. `ParticleEffect::extent` is the half size along each axis; an extent
/// of 0 along an axis flattens the shape, so a box can be a line and a ball a disc.
enum class EmitterShape { Box, Ball, Shell };

enum class ParticleSpace {
    Local,  ///< particles move with the emitter's node
    World,  ///< they stay behind
};

/// All that makes one effect differ from another. Lengths are in the units of the emitter's node,
/// times in seconds, angles in degrees.
struct ParticleEffect {
    // When particles are born

    /// Whenever the emitter begins to run.
    bool playOnEnable = true;
    TimeBase timeBase = TimeBase::Scaled;
    /// The length of one cycle of emission.
    float duration = 1;
    bool loop = true;
    /// Starts as if it had been running for a particle's whole life.
    bool prewarm = false;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    // Where they start and how they move

    ParticleSpace space = ParticleSpace::Local;
    EmitterShape shape = EmitterShape::Box;
    Vec3 extent{0};
    Vec3 direction{0, 1, 0};
    /// The widest angle away from `direction`; 180 is all round.
    float spread = 0;
    /// Keeps the spread in the plane of x and y, as the canvas needs it.
    bool flat = false;
    ParticleRange lifetime = 1;
    ParticleRange speed = 1;
    /// Along the world's axes.
    Vec3 gravity{0};
    /// Speed falls to 1/e in 1/drag seconds.
    float drag = 0;

    // How they look

    /// The width.
    ParticleRange size = 1;
    /// Height over width.
    float aspect = 1;
    /// Multiplies the size. Straight lines join the entries, which are in the order of their life.
    std::vector<OverLife<float>> sizeOverLife;
    /// Counter-clockwise on the screen.
    ParticleRange angle;
    /// Degrees a second.
    ParticleRange spin;
    /// Degrees a second of turning head over heels, as confetti and coins do.
    ParticleRange tumble;
    /// Each particle draws one of them; white without any.
    std::vector<Color> colors;
    /// Multiplies the colour.
    std::vector<OverLife<Color>> colorOverLife;
    /// Null draws plain rectangles.
    TextureRef texture;
    /// Columns and rows of the texture. Each particle starts on a random cell.
    Vec2i cells{1, 1};
    float cellsPerSecond = 0;
    Blend blend = Blend::Alpha;
};

}  // namespace dravelin
