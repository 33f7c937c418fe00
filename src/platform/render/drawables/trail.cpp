/*
 * Records where the node has been and turns that into a ribbon. `OnLateFrame` drops old points and
 * adds new ones; `PrepareMesh` rebuilds the strip for each camera, since its sides depend on the
 * eye. The bounds come from the path itself, because the mesh may be out of date when they are
 * asked for.
 */
#include "platform/render/drawables/trail.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace dravelin {

Trail::Trail()
    : Drawable(std::make_shared<Mesh>(), MakeMaterial({.name = "Trail",
                                                       .shader = Shader::Unlit,
                                                       .blend = Blend::Alpha,
                                                       .twoSided = true})) {
    inWorldSpace = true;
}

void Trail::OnLateFrame() {
    constexpr float kShortestStep = 0.02f;
    const double now = Time::Now();
    while (!path_.empty() && now - path_.back().time >= seconds) path_.pop_back();
    const Vec3 position = GetNode().Position();
    // A resting node adds no points, so its ribbon shrinks away from the old end.
    if (path_.empty() || glm::distance(position, path_.front().position) >= kShortestStep) {
        path_.push_front({position, now});
    }
}

void Trail::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

Bounds Trail::WorldBounds() const {
    Bounds bounds;
    if (path_.size() < 2) return bounds;
    for (const Point& point : path_) {
        // No vertex is further from its point than half the larger width.
        bounds.Include(point.position, std::max(startWidth, endWidth) / 2);
    }
    return bounds;
}

void Trail::PrepareMesh(const Camera& camera) {
    mesh->vertices.clear();
    mesh->indices.clear();
    ++mesh->version;
    const Vec3 eye = camera.GetNode().Position();
    for (std::uint32_t i = 0; i < path_.size(); ++i) {
        const Vec3 position = path_[i].position;
        const Vec3 newer = path_[i > 0 ? i - 1 : i].position;
        const Vec3 older = path_[i + 1 < path_.size() ? i + 1 : i].position;
        // Subtracted as doubles, so that late times lose no precision. With 0.3 seconds, a point
        // 0.15 old has age 0.5: half the alpha and, by default, a width of 0.25.
        const float age = Clamp01(static_cast<float>(Time::Now() - path_[i].time) / seconds);
        // At right angles to both path and line of sight. Where these are parallel it is zero, and
        // the ribbon has no width there.
        const Vec3 side = NormalizedOrZero(glm::cross(newer - older, position - eye)) *
                          (Lerp(startWidth, endWidth, age) / 2);
        const Color color = kWhite.WithAlpha(1 - age);
        mesh->vertices.push_back({position - side, kUp, {age, 0}, color});
        mesh->vertices.push_back({position + side, kUp, {age, 1}, color});
        if (i == 0) continue;
        // First vertex of the previous, newer pair. For i = 1 the triangles are 0, 1, 3 and 0, 3,
        // 2.
        const std::uint32_t a = 2 * i - 2;
        mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

}  // namespace dravelin
