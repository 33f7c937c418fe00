#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/overlay.h"

namespace dravelin {

/// The texture coordinates of a whole texture.
inline const Rect kWholeTexture{{0, 0}, {1, 1}};

/// Flat triangles around a node's origin, in canvas units. Both of their sides are drawn.
struct CanvasMesh {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Null draws plain colour.
    TextureRef texture;

    /// Returns its index.
    std::uint32_t AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds nothing for an empty rectangle.
    void AddQuad(const Rect& rect, Color color, const Rect& uv = kWholeTexture);
    Rect Bounds() const;
    void Clear();
};

}  // namespace dravelin
