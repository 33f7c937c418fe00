/*
 * Throws nodes as particles and moves them until they fall too low or, if asked, shrink to
 * nothing. A burst gives each new node its random values and lists it in `activeParticles`. Each
 * frame moves all entries and then drops those whose handle has gone empty, whatever destroyed the
 * node.
 */
#include "ui/shapes/ui_particle_effect.h"

#include "platform/math/random.h"

namespace dravelin {
namespace {

template <class Vector>
Vector DrawBetween(Vector min, Vector max) {
    Vector drawn;
    // Each component is drawn by itself, so speeds fill a rectangle and not just the line between
    // the bounds.
    for (int i = 0; i < Vector::length(); ++i) drawn[i] = Random().Range(min[i], max[i]);
    return drawn;
}

}  // namespace

void GameEngineUIParticle::Tick() {
    if (!gameObject) return;
    Node& node = *gameObject;
    if (node.Position().y < destroyPositionY) return node.Destroy();

    // A frame of a thirtieth of a second counts as 2, so a speed of 3 moves the node by 6 pixels.
    const float frames = Time::Delta() / kFrameSeconds;
    speed.y += gravity * frames;
    node.SetPosition(node.Position() + speed * frames);
    node.SetLocalRotation(node.LocalRotation() * FromEuler(rotation));

    const Vec3 scale = node.LocalScale() + Vec3(scaleChange * frames, 0);
    // Checked before the scale is stored, so a node due to vanish is never given a zero or
    // negative size. Without the flag the scale may go below zero, which mirrors the node.
    if (destroyOnZeroScale && (scale.x <= 0 || scale.y <= 0)) return node.Destroy();
    node.SetLocalScale(scale);
}

void GameEngineUIParticleEffect::createCustomEffect(int cntParticles, Node& parent,
                                                    const Burst& burst) {
    if (!particleTemplate) return;
    for (int i = 0; i < cntParticles; ++i) {
        GameEngineUIParticle particle{.gameObject =
                                          Instantiate(particleTemplate, "Particle", &parent)};
        particle.speed = Vec3(DrawBetween(burst.minSpeed, burst.maxSpeed), 0);
        particle.rotation = DrawBetween(burst.minRotation, burst.maxRotation);
        particle.gravity = Random().Range(burst.minGravity, burst.maxGravity);
        particle.scaleChange = burst.scaleChange;
        activeParticles.push_back(particle);
    }
}

void GameEngineUIParticleEffect::createExplodeAndFallDownEffect(int cntParticles, Node& parent) {
    createCustomEffect(cntParticles, parent,
                       {.minSpeed = Vec2(-1.5f),
                        .maxSpeed = Vec2(1.5f),
                        .minRotation = {0, 0, -10},
                        .maxRotation = {0, 0, 10},
                        .minGravity = -120,
                        .maxGravity = -80,
                        .scaleChange = {-2, 1}});
}

void GameEngineUIParticleEffect::OnFrame() {
    for (GameEngineUIParticle& particle : activeParticles) particle.Tick();
    // Entries are removed only after the loop, since erasing during it would invalidate the
    // iteration.
    std::erase_if(activeParticles, [](const auto& particle) { return !particle.gameObject; });
}

}  // namespace dravelin
