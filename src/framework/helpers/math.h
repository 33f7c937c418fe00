#pragma once

#include "platform/math/math.h"

namespace dravelin {

/// A rectangle by one corner and its size; whoever takes it says which corner. y grows upwards.
struct SizedRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SizedRect&) const = default;
};

namespace GameEngineMath {

// Linear range mapping. An empty source range gives the value at its lower end.

/// Extrapolates beyond the source range.
float ScaleValueWithSource(float sourceVal, float sourceMin, float sourceMax, float outputMin,
                           float outputMax);
float ScaleValueWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                  float outputMin, float outputMax);
/// `sourceMin` maps to `outputMax`, `sourceMax` to `outputMin`.
float ScaleValueInvertedWithSource(float sourceVal, float sourceMin, float sourceMax,
                                   float outputMax, float outputMin);
float ScaleValueInvertedWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                          float outputMax, float outputMin);

/// `chance` is a percentage. Draws once from the shared generator.
bool GetRandomBool(int chance = 50);

// Angles: 0 along +x, counter-clockwise, from -180 to 180 degrees.

float ToAngleD(Vec2 v);
float AngleFromToD(Vec2 from, Vec2 to);
float VectorToAngle(Vec2 v, bool radians);
Vec2 AngleDToVector(float angle);
/// The shorter way round.
float GetAngleDifferenceBetweenDAngles(float angleA, float angleB);

/// 0 along +y, clockwise, from -180 to 180 degrees.
float DeprecatedToAngleD(Vec2 v);
float DeprecatedAngleFromToD(Vec2 from, Vec2 to);
/// 0 along -y, counter-clockwise, from 0 to 360 degrees.
float DeprecatedAngle(Vec2 from, Vec2 to);

// Rectangles, whose borders count as inside.

bool DoesLeftTopRectContainPoint(SizedRect rc, Vec2 pt, float tolerance = 0);
bool DoesLeftBottomRectContainPoint(SizedRect rc, Vec2 pt);
/// `rect` is given by its lower left corner.
float DistancePointToRectangle(Vec2 point, SizedRect rect);

}  // namespace GameEngineMath
}  // namespace dravelin
