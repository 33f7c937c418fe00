/*
 * Keeps a mesh in canvas units and places it on the screen at each draw. Draw skips what is
 * transparent, lets UpdateMesh rebuild a stale mesh, drops it if it is clipped away, and then
 * moves and tints only the copy in the overlay list. So a new tint or position needs no rebuild,
 * while a new colour or effect does.
 */
#include "platform/canvas/graphics/graphic.h"

namespace dravelin {
namespace {

/// The next power of the square root of 2, though a scale a little above a step stays on it.
float CoarseScale(float scale) {
    constexpr float kTolerance = 0.45f;
    // A scale of 1.1 gives ceil(0.28 - 0.45) = 0 and stays at 1; 1.2 gives ceil(0.53 - 0.45) = 1
    // and becomes 1.41.
    const float steps = std::ceil(2 * std::log2(std::clamp(scale, 0.25f, 4.0f)) - kTolerance);
    return std::exp2(steps / 2);
}

bool IsUpright(const Mat4& pose, float scale) {
    constexpr float kTolerance = 0.001f;
    return glm::distance(Vec2(pose[0]), Vec2(scale, 0)) < kTolerance &&
           glm::distance(Vec2(pose[1]), Vec2(0, scale)) < kTolerance;
}

}  // namespace

void Graphic::SetColor(Color color) {
    if (Change(color_, color)) MarkMeshDirty();
}

void Graphic::AddEffect(MeshEffect effect) {
    effects_.push_back(std::move(effect));
    MarkMeshDirty();
}

bool Graphic::CatchesPointerAt(Vec2 screenPoint) const {
    return catchesPointer && GetRect().ContainsScreenPoint(screenPoint, hitInsets);
}

void Graphic::Draw(const Inherited& inherited, OverlayList& list) {
    const Color factor = tint.WithAlpha(tint.a * inherited.alpha);
    if (factor.a <= 0 || color_.a <= 0) return;

    const Mat4& pose = GetNode().WorldMatrix();
    const Vec2 right(pose[0]), up(pose[1]);
    const bool unscaled = IsUpright(pose, inherited.canvasScale);
    const float ownScale = std::max(glm::length(right), glm::length(up)) / inherited.canvasScale;
    UpdateMesh(inherited.canvasScale * (unscaled ? 1 : CoarseScale(ownScale)));
    // Tested after UpdateMesh, because the bounds come from the built mesh, which effects may have
    // widened.
    if (inherited.clip.Intersection(BoundsOnScreen(meshBounds_, pose)).IsEmpty()) return;

    const Vec2 origin = snapsToPixels_ && unscaled ? glm::round(Vec2(pose[3])) : Vec2(pose[3]);
    list.AddTriangles({mesh_.texture, inherited.clip, blend}, mesh_.vertices, mesh_.indices);
    // The list is shared, so only the vertices just appended at its end may be changed.
    for (OverlayVertex& vertex : std::span(list.vertices).last(mesh_.vertices.size())) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        vertex.color = vertex.color * factor;
    }
}

void Graphic::UpdateMesh(float pixelsPerUnit) {
    // Unlike ||, these assignments do not short-circuit, so both stored values are brought up to
    // date.
    meshDirty_ |= Change(builtRect_, GetRect().LocalRect());
    meshDirty_ |= Change(pixelsPerUnit_, pixelsPerUnit);
    if (!std::exchange(meshDirty_, false)) return;

    mesh_.Clear();
    BuildMesh(mesh_);
    if (mesh_.indices.empty()) mesh_.Clear();
    for (const MeshEffect& effect : effects_) effect(mesh_);
    meshBounds_ = mesh_.Bounds();
}

}  // namespace dravelin
