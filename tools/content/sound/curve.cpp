/*
 * Makes randomly wandering curves and reads the value of a curve at a given time.
 */
#include "content/sound/curve.h"

#include <algorithm>

namespace dravelin::sound {

Curve Curve::Wander(float rate, float depth, float seconds, Dice& dice) {
    Curve curve = Constant(dice.Signed() * depth);
    while (curve.points.back().time < seconds) {
        // At a rate of 4 the next point follows after 0.125 to 0.375 seconds.
        const float time = curve.points.back().time + dice.Between(0.5f, 1.5f) / rate;
        curve.points.push_back({time, dice.Signed() * depth});
    }
    return curve;
}

float Curve::At(float time) const {
    // The first point strictly later than the time, so the division below never meets a zero gap.
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin()) return next->value;
    const Point& last = *(next - 1);
    if (next == points.end()) return last.value;
    return last.value + (next->value - last.value) * (time - last.time) / (next->time - last.time);
}

}  // namespace dravelin::sound
