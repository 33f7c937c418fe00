/*
 * Gathers one picture's flat triangles into shared vertex and index arrays, cut into batches that
 * stay in the order of their adding. AddTriangles extends the last batch while the style stays the
 * same. AddView opens a batch of its own and sends its quad through AddTriangles.
 */
#include "platform/render/overlay.h"

#include <array>

namespace dravelin {

void OverlayList::AddTriangles(const Style& style, std::span<const OverlayVertex> newVertices,
                               std::span<const std::uint32_t> newIndices) {
    if (newIndices.empty()) return;
    if (batches.empty() || batches.back().view || batches.back().style != style) {
        batches.push_back(
            {.style = style, .firstIndex = static_cast<std::uint32_t>(indices.size())});
    }
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    // Makes the indices absolute: with 4 vertices already held, 0, 1, 2 become 4, 5, 6.
    for (const std::uint32_t index : newIndices) indices.push_back(firstVertex + index);
    batches.back().indexCount += static_cast<std::uint32_t>(newIndices.size());
}

void OverlayList::AddView(const Camera& camera, Rect rect, Rect clip, Color tint) {
    // Whole pixels, so that the picture is copied and not blurred.
    rect = {glm::round(rect.min), glm::round(rect.max)};
    if (rect.Intersection(clip).IsEmpty()) return;

    const std::array<OverlayVertex, 4> corners{{{rect.min, {0, 0}, tint},
                                                {{rect.min.x, rect.max.y}, {0, 1}, tint},
                                                {rect.max, {1, 1}, tint},
                                                {{rect.max.x, rect.min.y}, {1, 0}, tint}}};
    const Style style{.clip = clip};
    batches.push_back({.style = style, .firstIndex = static_cast<std::uint32_t>(indices.size())});
    AddTriangles(style, corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
    // Set only after AddTriangles, which would open a second batch if the last one already had a
    // view. From here on it keeps later triangles of the same style out.
    batches.back().view = &camera;
    batches.back().viewRect = rect;
}

void OverlayList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace dravelin
