#pragma once

#include "platform/math/math.h"

namespace dravelin {

/// Indexes a `Vec2`.
enum CanvasAxis { kHorizontal = 0, kVertical = 1 };

enum class Align {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// That place as a share of a rectangle, from (0, 0) at its lower left to (1, 1).
inline Vec2 AlignmentPoint(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, y, x, y}; }

    float Total(CanvasAxis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
    bool operator==(const Insets&) const = default;
};

}  // namespace dravelin
