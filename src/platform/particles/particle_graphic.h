#pragma once

#include "platform/canvas/graphics/graphic.h"
#include "platform/particles/particle_emitter.h"

namespace dravelin {

/// Draws an emitter's particles on the canvas, where they are ordered, faded and clipped like any
/// other graphic. It lets the pointer through.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(ParticleEmitter& emitter);

    void Draw(const Inherited& inherited, OverlayList& list) override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    Handle<ParticleEmitter> emitter_;
};

/// An emitter and its graphic. The effect is made flat, and its lengths are canvas units.
ParticleEmitter& AddCanvasParticles(Node& node, ParticleEffect effect);

}  // namespace dravelin
