/*
 * Computes boxes around transformed boxes and tests boxes against a view frustum, both from a
 * centre and half extents.
 */
#include "platform/render/bounds.h"

namespace dravelin {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Absolute values add up the farthest reach of any corner: a square of half size 1 turned by
    // 45 degrees reaches about 1.41.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        const auto plane = 2 * static_cast<std::size_t>(axis);
        // Clip space demands -w <= x <= w, so w + x and w - x must not be negative.
        inwardPlanes_[plane] = rows[3] + rows[axis];
        inwardPlanes_[plane + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(inwardPlanes_, [&](const Vec4& plane) {
        // Only the sign matters, so the planes need no normalizing. A box outside near a frustum
        // corner may still pass.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace dravelin
