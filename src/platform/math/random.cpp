/*
 * Steps a 64-bit state and mixes it into draws, so equal seeds and equal calls give equal results.
 */
#include "platform/math/random.h"

namespace dravelin {

// SplitMix64: every seed is a good one, neighbouring seeds included.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 40) / kLargest24Bits;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // In 64 bits, as `max - min` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

}  // namespace dravelin
