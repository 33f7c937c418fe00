#pragma once

#include <array>

#include "platform/math/math.h"

namespace dravelin {

/// The four edges of the screen as it is now, moved inward by `indent` pixels.
class ScreenBorders {
public:
    enum class BorderType { Right, Bottom, Left, Top };
    static constexpr int kBorderTypeCounts = 4;

    explicit ScreenBorders(float indent);

    /// Where the segment crosses that border; (0, 0) when it misses it or runs parallel.
    Vec2 GetIntersection(BorderType type, Vec2 lineStart, Vec2 lineEnd, bool& intersects) const;

private:
    struct Border {
        Vec2 start, end;
    };

    std::array<Border, kBorderTypeCounts> borders_;
};

}  // namespace dravelin
