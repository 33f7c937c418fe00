/*
 * Builds the particle emitters for the trails of a figure's feet and of the ball. Each effect has
 * a row of looks in one table, and `TrailOf` turns that row into the settings that both kinds of
 * trail share. The two public functions then add their own rate, spread and speed, plus a burst
 * for the ball, and hang the emitter on a new child of the given node.
 */
#include "match/character/figure_effects.h"

#include "platform/particles/particle_drawable.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

struct Look {
    /// Of content/art/effects/.
    const char* picture;
    std::vector<std::uint32_t> colors;
    float size;
    /// Upward acceleration.
    float lift;
    /// Degrees a second, either way. What does not spin stays upright.
    float spin;
    /// The size at the end of a particle's life, over that at its start.
    float growth;
};

// The rows follow the order of `FigureEffect` from Fire on, so Fire is row 0. `at` throws for an
// effect without a row, and for a value below Fire too, because the unsigned difference wraps to a
// huge index.
const Look& LookOf(FigureEffect effect) {
    static const std::array<Look, 8> kLooks{{
        {"flame", {0xFFD23C, 0xFF8A1E, 0xFF4A1C}, 0.95f, 7, 0, 0.25f},
        {"snowflake", {0xFFFFFF, 0xBDEBFF, 0x6FCBFF}, 0.75f, -3, 160, 0.4f},
        {"bolt", {0xFFF45C, 0xFFFFFF, 0x8FE3FF}, 0.95f, 0, 500, 0.5f},
        {"star", {0xFFC632, 0xFFF09A, 0xFFFFFF}, 0.7f, -2, 260, 0.3f},
        {"leaf", {0xC8F04A, 0xF5B52E, 0xE8702A}, 0.7f, -4, 320, 0.8f},
        {"puff", {0x6A7088, 0x8A90A6, 0xB8BDCE}, 0.7f, 3, 60, 1.5f},
        {"puff", {0xFF4F5E, 0xFF9A2E, 0xFFE53C, 0x5BE36A, 0x35B4FF, 0xB05CFF}, 0.75f, 0, 60, 0.5f},
        {"heart", {0xFF4F7E, 0xFF8FB8, 0xFF2E55}, 0.7f, 4, 0, 0.5f},
    }};
    return kLooks.at(static_cast<std::size_t>(effect) -
                     static_cast<std::size_t>(FigureEffect::Fire));
}

// `scale` widens the particles and the ball they start in, but not their lift or spin. A flame at
// 1.35 starts between 0.90 and 1.28 in size.
ParticleEffect TrailOf(FigureEffect effect, float scale) {
    const Look& look = LookOf(effect);
    ParticleEffect trail{
        .maxParticles = 64,
        .space = ParticleSpace::World,
        .shape = EmitterShape::Ball,
        .extent = Vec3(0.12f * scale),
        .lifetime = {0.3f, 0.55f},
        .gravity = kUp * look.lift,
        .drag = 2,
        .size = {0.7f * look.size * scale, look.size * scale},
        .sizeOverLife = {{0, 0.35f}, {0.2f, 1}, {1, look.growth}},
        .angle = look.spin > 0 ? ParticleRange(0, 360) : ParticleRange(-15, 15),
        .spin = {-look.spin, look.spin},
        .colorOverLife = {{0.6f, kWhite}, {1, kWhite.WithAlpha(0)}},
        .texture = LoadTexture(std::string("effects/") + look.picture),
    };
    for (const std::uint32_t rgb : look.colors) trail.colors.push_back(Color::Hex(rgb));
    return trail;
}

}  // namespace

ParticleEmitter& InstantiateRunEffect(FigureEffect effect, Node& parent) {
    ParticleEffect trail = TrailOf(effect, 1);
    trail.rate = 24;
    trail.spread = 60;
    trail.speed = {0.8f, 2.2f};
    return AddParticles(parent.AddChild("RunEffect"), std::move(trail));
}

ParticleEmitter& InstantiateKickEffect(FigureEffect effect, Node& parent) {
    ParticleEffect trail = TrailOf(effect, 1.35f);
    // Longer than any flight of the ball, so that the burst comes only once.
    trail.duration = 60;
    // At a rate of 90 and a life of up to 0.55, about 50 particles are alive at once. The 12 of
    // the burst make about 62, just under the cap of 64, so a higher rate or a longer life needs a
    // higher cap.
    trail.bursts = {{0, 12}};
    trail.rate = 90;
    trail.spread = 180;
    trail.speed = {0.5f, 3};
    return AddParticles(parent.AddChild("KickEffect"), std::move(trail));
}

}  // namespace dravelin
