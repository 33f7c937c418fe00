/*
 * Feeds an emitter's quads into a canvas mesh, rebuilt for every draw that has particles, and sets
 * up emitter and graphic together on one node.
 */
#include "platform/particles/particle_graphic.h"

#include <glm/matrix.hpp>

namespace dravelin {

ParticleGraphic::ParticleGraphic(ParticleEmitter& emitter) : emitter_(emitter) {
    catchesPointer = false;
}

void ParticleGraphic::Draw(const Inherited& inherited, OverlayList& list) {
    if (!emitter_ || emitter_->Particles().empty()) return;
    blend = emitter_->effect.blend;
    // The particles move without the graphic being told, so the mesh is declared stale each time.
    MarkMeshDirty();
    Graphic::Draw(inherited, list);
}

void ParticleGraphic::BuildMesh(CanvasMesh& mesh) {
    const Mat4& toScreen = GetNode().WorldMatrix();
    const glm::mat2 axes(toScreen);
    // Quads are in world units but vertices are relative to the node, so the node's matrix is
    // undone here. A scale of zero has no inverse, and then nothing is built.
    if (!emitter_ || glm::determinant(axes) == 0) return;
    const glm::mat2 toLocal = glm::inverse(axes);

    mesh.texture = emitter_->effect.texture;
    for (const auto& [center, color, corners] : emitter_->Quads()) {
        const auto a = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vec2 fromOrigin = Vec2(center) - Vec2(toScreen[3]);
        for (const auto& [offset, uv] : corners) {
            mesh.AddVertex(toLocal * (fromOrigin + offset), color * GetColor(), uv);
        }
        mesh.AddTriangle(a, a + 1, a + 2);
        mesh.AddTriangle(a, a + 2, a + 3);
    }
}

ParticleEmitter& AddCanvasParticles(Node& node, ParticleEffect effect) {
    effect.flat = true;
    auto& emitter = node.Add<ParticleEmitter>(std::move(effect));
    node.Add<ParticleGraphic>(emitter);
    return emitter;
}

}  // namespace dravelin
