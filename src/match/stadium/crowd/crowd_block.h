#pragma once

#include <optional>
#include <vector>

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// Many upright cards that turn to the camera, as one mesh. The mesh is made when it is first
/// drawn, and again only when the camera turns.
class CrowdBlock : public Drawable {
public:
    struct Card {
        /// The middle of its lower edge, in the world.
        Vec3 foot;
        Vec2 size;
        /// The texture's u at its left and right edge.
        float left = 0, right = 1;
        Color color;
    };

    explicit CrowdBlock(std::vector<Card> cards);

    /// Moves every card by that much in the world.
    void Shift(Vec3 offset);

    Bounds WorldBounds() const override { return bounds_; }
    void PrepareMesh(const Camera& camera) override;

private:
    std::vector<Card> cards_;
    Bounds bounds_;
    std::optional<Vec3> facedSight_;
};

}  // namespace dravelin
