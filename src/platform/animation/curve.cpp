/*
 * Interpolates between keys, with slopes worked out once in the constructor. At finds the segment
 * around a time and applies the ease of the key it leads to; smooth segments also use the slopes
 * at both ends.
 */
#include "platform/animation/curve.h"

namespace dravelin {
namespace {

// The harmonic mean, and flat at a peak, keeps a cubic between the values of its keys.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 2 and 6 give 3. Opposite signs or a zero leave 0, which also avoids dividing
        // by zero.
        const float product = before[axis] * after[axis];
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys, float period) : keys_(std::move(keys)), period_(period) {
    CurveKey closing = keys_.front();
    closing.time += period;
    // Without a period, or with a last key already one period after the first, nothing is added.
    if (closing.time > keys_.back().time + kSameMoment) keys_.push_back(closing);

    const std::size_t last = keys_.size() - 1;
    slopes_.assign(keys_.size(), Vec3(0));
    for (std::size_t i = 1; i < last; ++i) {
        slopes_[i] = SlopeBetween(SegmentSlope(i - 1), SegmentSlope(i));
    }
    if (period > 0 && last > 0) {
        // Both ends share one slope, so a loop has no kink at its seam.
        slopes_.front() = slopes_.back() = SlopeBetween(SegmentSlope(last - 1), SegmentSlope(0));
    }
}

Vec3 Curve::SegmentSlope(std::size_t first) const {
    const CurveKey& from = keys_[first];
    const CurveKey& to = keys_[first + 1];
    return (to.value - from.value) / (to.time - from.time);
}

Vec3 Curve::At(float time) const {
    // With keys from 0.1 to 0.6 and a period of 0.6, the closing key lies at 0.7, and 0.05 is
    // looked up as 0.65.
    if (time + kSameMoment < keys_.front().time) time += period_;
    const auto next = std::ranges::upper_bound(keys_, time + kSameMoment, {}, &CurveKey::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const CurveKey& from = next[-1];
    const float span = next->time - from.time;
    const float t = Clamp01((time - from.time) / span);
    const Vec3 eased = Lerp(from.value, next->value, ApplyEase(next->ease, t));
    if (next->ease != Ease::Smooth) return eased;

    const auto index = next - keys_.begin();
    // Completes the eased value to a cubic Hermite curve. Slopes are per second, hence the factor
    // span.
    return eased + (slopes_[index - 1] * (1 - t) - slopes_[index] * t) * (span * t * (1 - t));
}

}  // namespace dravelin
