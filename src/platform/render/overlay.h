#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"

namespace dravelin {

class Camera;

enum class Blend { Opaque, Alpha, Additive };

struct OverlayVertex {
    /// Screen pixels from the lower left corner.
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Flat triangles to be drawn over the world, in order.
class OverlayList {
public:
    struct Style {
        /// Null draws plain colour.
        TextureRef texture;
        /// Screen pixels; nothing is drawn outside.
        Rect clip;
        Blend blend = Blend::Alpha;
        bool operator==(const Style&) const = default;
    };

    /// A run of `indices` in one style, or, with `view` set, that camera's picture.
    struct Batch {
        Style style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        const Camera* view = nullptr;
        Rect viewRect;
    };

    /// `newIndices` count from the first of `newVertices`. Neighbours of one style share a batch.
    void AddTriangles(const Style& style, std::span<const OverlayVertex> newVertices,
                      std::span<const std::uint32_t> newIndices);
    /// What the camera sees, drawn at the pixel size of `rect` and multiplied by `tint`.
    void AddView(const Camera& camera, Rect rect, Rect clip, Color tint);
    void Clear();

    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Where the canvas and the developer overlays meet the renderer, which raises both events, in this
/// order, for every picture that it draws. Neither is raised without a window.
class Overlay : public Service {
public:
    Event<OverlayList&> onDrawCanvas;
    Event<OverlayList&> onDrawOnTop;
};

}  // namespace dravelin
