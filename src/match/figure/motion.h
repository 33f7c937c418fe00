#pragma once

#include "match/figure/stick.h"

/// The small moves of which a figure's actions are made.
namespace dravelin {

/// Over the ground, as `Stick::runDir` holds it; zero when the points coincide.
inline Vec2 DirectionTo(Vec3 from, Vec3 to) {
    return NormalizedOrZero(Vec2(to.x - from.x, to.z - from.z));
}

inline Vec3 RunDirection(const Stick& figure) { return {figure.runDir.x, 0, figure.runDir.y}; }

inline void HeadForTarget(Stick& figure) {
    figure.runDir = DirectionTo(figure.pos3d, figure.runTo);
}

inline void MoveOn(Stick& figure, float distance) {
    figure.pos3d += RunDirection(figure) * distance;
}

/// Half of the way to where the feet, or the head of one who lies, touch the ground.
inline float SettledHeight(const Stick& figure) {
    return figure.pos3d.y + 0.5f * figure.correctionY;
}

/// What is left after this step of something that keeps `factor` every sixtieth of a second.
inline float CalcFactorWithDeltaTime(float factor) {
    float kept = factor;
    for (float t = 1 / 60.0f; t < Time::Delta() - 0.001f; t += 1 / 60.0f) kept *= factor;
    return kept;
}

inline void SlowDown(Stick& figure, float factor) {
    figure.curSpeed *= CalcFactorWithDeltaTime(factor);
}

}  // namespace dravelin
