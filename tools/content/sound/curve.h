#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace dravelin::sound {

/// Draws that depend on the seed alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// In [-1, 1).
    float Signed() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(state_ >> 40) / (1 << 23) - 1;
    }
    float Between(float from, float to) { return std::lerp(from, to, (Signed() + 1) / 2); }

private:
    std::uint64_t state_;
};

/// A value over time: straight lines between points, level before the first and after the last.
struct Curve {
    struct Point {
        float time;
        float value;
    };
    /// At least one, in the order of time.
    std::vector<Point> points;

    static Curve Constant(float value) { return {{{0, value}}}; }
    /// Wanders between -`depth` and `depth`, turning `rate` times a second.
    static Curve Wander(float rate, float depth, float seconds, Dice& dice);

    float At(float time) const;
};

}  // namespace dravelin::sound
