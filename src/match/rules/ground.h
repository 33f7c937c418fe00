#pragma once

#include <span>

#include "match/figure/stick.h"

/// Small sums about places and figures on the pitch.
namespace dravelin {

/// Farther than any two things on the pitch.
inline constexpr float kFarAway = 999;
/// Within this distance of its target a figure has arrived.
inline constexpr float kArrived = 0.6f;

inline Vec3 OnGround(float x, float z) { return {x, 0, z}; }
inline Vec3 OnGround(Vec3 point) { return {point.x, 0, point.z}; }

/// +1 for zero too.
inline float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }
/// Neither is zero, and both lie on one side of it.
inline bool SameSide(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

inline bool IsKeeper(const Stick& figure) { return figure.role() == Role::Goal; }
/// 2 for a defender, 3 for a midfielder and 4 for a forward.
inline float RoleNumber(const Stick& figure) { return static_cast<float>(figure.role()); }
inline int IndexOf(const Stick* figure) { return figure ? figure->KI : kNobody; }

/// The eligible figure of the lowest cost, the first among equals; null when none is eligible.
template <class Eligible, class Cost>
Stick* Cheapest(std::span<Stick* const> figures, Eligible isEligible, Cost costOf) {
    Stick* best = nullptr;
    float lowest = kFarAway;
    for (Stick* figure : figures) {
        if (!isEligible(*figure)) continue;
        if (const float cost = costOf(*figure); cost < lowest) {
            best = figure;
            lowest = cost;
        }
    }
    return best;
}

}  // namespace dravelin
