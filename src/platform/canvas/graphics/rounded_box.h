#pragma once

#include <optional>
#include <utility>

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

/// Each is limited to half of the shorter side, so a large one makes a pill or a disc.
struct CornerRadii {
    constexpr CornerRadii(float all = 0) : CornerRadii(all, all, all, all) {}
    constexpr CornerRadii(float tl, float tr, float br, float bl)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}
    bool operator==(const CornerRadii&) const = default;

    float topLeft, topRight, bottomRight, bottomLeft;
};

/// Lengths are canvas units.
struct BoxStyle {
    Color fill;
    /// Makes the fill a gradient that ends in this colour.
    std::optional<Color> fillEnd;
    /// From `fill` towards `fillEnd`, on a box taken as a square: (1, -1) runs corner to corner.
    Vec2 gradientDirection{0, -1};
    CornerRadii radius;
    /// How far the sides lean to the right for each unit of height. The box stays in its rectangle.
    float slant = 0;
    /// Lies inside the edge, over the fill.
    float borderWidth = 0;
    Color borderColor;
    /// With no offset and a bright colour it is a glow.
    Color shadowColor = kClear;
    float shadowBlur = 0;
    Vec2 shadowOffset;

    bool operator==(const BoxStyle&) const = default;
};

/// A card, pill, disc, ring or slanted bar. It is untextured geometry with an edge one pixel soft,
/// so it is sharp at any size. The graphic's colour multiplies fill and border.
class RoundedBox : public Graphic {
public:
    explicit RoundedBox(BoxStyle style = {}) : style_(std::move(style)) {}

    const BoxStyle& Style() const { return style_; }
    void SetStyle(const BoxStyle& style);

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    BoxStyle style_;
};

}  // namespace dravelin
