#pragma once

#include "platform/particles/particle_emitter.h"
#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// Draws an emitter's particles in the world, facing the camera.
class ParticleDrawable : public Drawable {
public:
    explicit ParticleDrawable(ParticleEmitter& emitter);

    Bounds WorldBounds() const override;
    void PrepareMesh(const Camera& camera) override;

private:
    Handle<ParticleEmitter> emitter_;
};

/// An emitter and its drawable. For an effect in several layers, add more to children of the node.
ParticleEmitter& AddParticles(Node& node, ParticleEffect effect);

}  // namespace dravelin
