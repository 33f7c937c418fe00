/*
 * Maps values between ranges, converts between vectors and angles, and tests points against
 * rectangles. ScaleValueWithSource holds the one formula behind the clamped and inverted mappings.
 * The functions that turn a vector into an angle all end in VectorToAngle, the Deprecated ones
 * after swapping the axes.
 */
#include "framework/helpers/math.h"

#include "platform/math/random.h"

namespace dravelin::GameEngineMath {
namespace {

// Unlike std::clamp, this is defined for bounds in the wrong order.
float Limited(float value, float min, float max) {
    // With the bounds 10 and 0, a value of 5 gives 10 and a value of 20 gives 0.
    return value < min ? min : value > max ? max : value;
}

}  // namespace

float ScaleValueWithSource(float sourceVal, float sourceMin, float sourceMax, float outputMin,
                           float outputMax) {
    if (sourceMax == sourceMin) return outputMin;
    // 5 from 0..10 onto 100..200 is 5 * 100 / 10 + 100 = 150.
    return (sourceVal - sourceMin) * (outputMax - outputMin) / (sourceMax - sourceMin) + outputMin;
}

float ScaleValueWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                  float outputMin, float outputMax) {
    // Clamps the source value and not the result, so an output range that descends needs no case
    // of its own.
    return ScaleValueWithSource(Limited(sourceVal, sourceMin, sourceMax), sourceMin, sourceMax,
                                outputMin, outputMax);
}

float ScaleValueInvertedWithSource(float sourceVal, float sourceMin, float sourceMax,
                                   float outputMax, float outputMin) {
    // The output ends go on in the order they came, the one called max first: 2 from 0..10 with
    // the ends 100 and 0 gives 80.
    return ScaleValueWithSource(sourceVal, sourceMin, sourceMax, outputMax, outputMin);
}

float ScaleValueInvertedWithSourceClamped(float sourceVal, float sourceMin, float sourceMax,
                                          float outputMax, float outputMin) {
    return ScaleValueWithSourceClamped(sourceVal, sourceMin, sourceMax, outputMax, outputMin);
}

bool GetRandomBool(int chance) { return Random().Range(0, 100) < chance; }

float ToAngleD(Vec2 v) { return VectorToAngle(v, false); }

float AngleFromToD(Vec2 from, Vec2 to) { return ToAngleD(to - from); }

float VectorToAngle(Vec2 v, bool radians) {
    return std::atan2(v.y, v.x) * (radians ? 1 : kDegreesPerRadian);
}

Vec2 AngleDToVector(float angle) {
    return {std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)};
}

float GetAngleDifferenceBetweenDAngles(float angleA, float angleB) {
    const float direct = std::abs(angleA - angleB);
    // Within -180 to 180, two angles of the same sign are at most 180 apart. With different signs
    // the way across 180 can be shorter: 170 and -170 are 340 apart directly, but 20 that way.
    if ((angleA < 0) == (angleB < 0)) return direct;
    return std::min(direct, std::abs(360 - direct));
}

// With x and y swapped, (0, 1) gives 0 and (1, 0) gives 90.
float DeprecatedToAngleD(Vec2 v) { return ToAngleD({v.y, v.x}); }

float DeprecatedAngleFromToD(Vec2 from, Vec2 to) { return DeprecatedToAngleD(to - from); }

float DeprecatedAngle(Vec2 from, Vec2 to) { return 180 - DeprecatedAngleFromToD(from, to); }

bool DoesLeftTopRectContainPoint(SizedRect rc, Vec2 pt, float tolerance) {
    // The given corner is the upper one, so the lower edge lies at y - height. The tolerance
    // widens all four sides.
    return Rect{Vec2(rc.x, rc.y - rc.height) - tolerance, Vec2(rc.x + rc.width, rc.y) + tolerance}
        .Contains(pt);
}

bool DoesLeftBottomRectContainPoint(SizedRect rc, Vec2 pt) {
    return Rect{{rc.x, rc.y}, {rc.x + rc.width, rc.y + rc.height}}.Contains(pt);
}

float DistancePointToRectangle(Vec2 point, SizedRect rect) {
    // A point inside is its own nearest point, which makes the distance 0.
    const Vec2 nearest{Limited(point.x, rect.x, rect.x + rect.width),
                       Limited(point.y, rect.y, rect.y + rect.height)};
    return glm::distance(point, nearest);
}

}  // namespace dravelin::GameEngineMath
