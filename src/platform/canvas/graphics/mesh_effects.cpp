/*
 * Makes functions that rework a finished mesh in place: the outline repeats it behind itself, the
 * gradient recolours its vertices. They capture their settings by value, so they can outlive the
 * call that made them.
 */
#include "platform/canvas/graphics/mesh_effects.h"

namespace dravelin {
namespace {

MeshEffect CopiesBehind(Color color, std::vector<Vec2> offsets) {
    return [color, offsets = std::move(offsets)](CanvasMesh& mesh) {
        // The copy is the source for all repeats, as the mesh is emptied next. Its texture is left
        // in place.
        const CanvasMesh front = mesh;
        mesh.vertices.clear();
        mesh.indices.clear();
        const auto append = [&](Vec2 offset, auto recolor) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const OverlayVertex& vertex : front.vertices) {
                mesh.AddVertex(vertex.position + offset, recolor(vertex.color), vertex.uv);
            }
            // Indices move past the vertices already there: with 4 per copy, 0 1 2 becomes 4 5 6
            // in the second.
            for (std::uint32_t index : front.indices) mesh.indices.push_back(first + index);
        };
        for (Vec2 offset : offsets) {
            // Only the alpha of the vertex is kept, so faded parts get an equally faded outline.
            append(offset, [color](Color own) { return color.WithAlpha(color.a * own.a); });
        }
        // The original goes last, to be painted over its copies.
        append(Vec2(0), std::identity());
    };
}

}  // namespace

MeshEffect OutlineEffect(Color color, float width) {
    // With too few, a wide outline has notches at the corners.
    const int copies = width < 2 ? 8 : 16;
    std::vector<Vec2> offsets;
    for (int i = 0; i < copies; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / copies;
        offsets.push_back(Vec2(std::cos(angle), std::sin(angle)) * width);
    }
    return CopiesBehind(color, std::move(offsets));
}

MeshEffect GradientEffect(Color top, Color bottom) {
    return [top, bottom](CanvasMesh& mesh) {
        const Rect bounds = mesh.Bounds();
        // A mesh without height would divide by zero below.
        if (bounds.IsEmpty()) return;
        for (OverlayVertex& vertex : mesh.vertices) {
            const float height = (vertex.position.y - bounds.min.y) / bounds.Size().y;
            vertex.color = vertex.color * Lerp(bottom, top, height);
        }
    };
}

}  // namespace dravelin
