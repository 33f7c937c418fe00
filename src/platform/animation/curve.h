#pragma once

#include <vector>

#include "platform/animation/easing.h"
#include "platform/math/math.h"

namespace dravelin {

/// Two moments closer than this, in seconds, are the same. It absorbs the rounding of summed
/// frames, so that a quarter of a second is over after exactly 15 of them.
inline constexpr float kSameMoment = 0.0001f;

struct CurveKey {
    float time = 0;
    /// A single number goes in x.
    Vec3 value{0};
    /// How the value arrives here from the key before.
    Ease ease = Ease::Smooth;
};

/// A value over time.
class Curve {
public:
    /// Needs at least one key, and times that rise. With a `period` the last key leads back to the
    /// first; without one the curve holds its end values.
    explicit Curve(std::vector<CurveKey> keys, float period = 0);

    /// `time` must lie within the period, if there is one.
    Vec3 At(float time) const;

private:
    Vec3 SegmentSlope(std::size_t first) const;

    std::vector<CurveKey> keys_;
    std::vector<Vec3> slopes_;
    float period_;
};

}  // namespace dravelin
