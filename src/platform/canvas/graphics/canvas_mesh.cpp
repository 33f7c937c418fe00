/*
 * Appends vertices, triangles and quads to a mesh whose indices count from the start of its vertex
 * list.
 */
#include "platform/canvas/graphics/canvas_mesh.h"

namespace dravelin {

std::uint32_t CanvasMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void CanvasMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void CanvasMesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
    if (rect.IsEmpty()) return;
    const std::uint32_t first = AddVertex(rect.min, color, uv.min);
    AddVertex({rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y});
    AddVertex(rect.max, color, uv.max);
    AddVertex({rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y});
    // The quad is split from its min to its max corner. With 4 vertices already present, the
    // triangles are 4 5 6 and 4 6 7.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

Rect CanvasMesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, since an empty rectangle would pull the origin into the bounds.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const OverlayVertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
}

}  // namespace dravelin
