/*
 * Shows an emitter's particles as one mesh of camera-facing rectangles. `PrepareMesh` rebuilds it
 * from the emitter's current quads for the given camera, while the bounds come straight from the
 * quads and need no mesh.
 */
#include "platform/particles/particle_drawable.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace dravelin {

ParticleDrawable::ParticleDrawable(ParticleEmitter& emitter)
    : Drawable(std::make_shared<Mesh>(), MakeMaterial({.name = "Particles",
                                                       .shader = Shader::Unlit,
                                                       .blend = emitter.effect.blend,
                                                       .twoSided = true})),
      emitter_(emitter) {
    inWorldSpace = true;
}

Bounds ParticleDrawable::WorldBounds() const {
    Bounds bounds;
    if (!emitter_) return bounds;
    for (const ParticleQuad& quad : emitter_->Quads()) {
        // The distance of corner 0 serves as a radius, which holds whichever way the camera turns
        // the quad.
        bounds.Include(quad.center, glm::length(quad.corners[0].offset));
    }
    return bounds;
}

void ParticleDrawable::PrepareMesh(const Camera& camera) {
    mesh->vertices.clear();
    mesh->indices.clear();
    ++mesh->version;
    if (!emitter_) return;
    // Copied at each rebuild, so a later change to the effect's texture or blend shows.
    materials[0]->texture = emitter_->effect.texture;
    materials[0]->blend = emitter_->effect.blend;

    const Vec3 right = camera.GetNode().Right();
    const Vec3 up = camera.GetNode().Up();
    for (const auto& [center, color, corners] : emitter_->Quads()) {
        const auto a = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const auto& [offset, uv] : corners) {
            mesh->vertices.push_back({center + right * offset.x + up * offset.y, kUp, uv, color});
        }
        // Two triangles share the diagonal from the first to the third corner; the second quad,
        // with `a` = 4, gives 4, 5, 6 and 4, 6, 7.
        mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
}

ParticleEmitter& AddParticles(Node& node, ParticleEffect effect) {
    auto& emitter = node.Add<ParticleEmitter>(std::move(effect));
    // Comes second, as the drawable's constructor reads the blend from the emitter's effect.
    node.Add<ParticleDrawable>(emitter);
    return emitter;
}

}  // namespace dravelin
