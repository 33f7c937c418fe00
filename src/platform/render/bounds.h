#pragma once

#include <array>
#include <limits>

#include "platform/math/math.h"

namespace dravelin {

/// An upright box. The default one is empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The upright box around this one after it was moved.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May be true for a box that just misses a corner; never false for one that shows.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> inwardPlanes_;
};

}  // namespace dravelin
