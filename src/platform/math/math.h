#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
namespace dravelin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Does not clamp `t`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The zero vector when `v` is too short to have a direction.
template <class V>
V NormalizedOrZero(const V& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : V(0);
}

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive turns
/// right).
Quat FromEuler(float pitch, float yaw, float roll);
inline Quat FromEuler(Vec3 angles) { return FromEuler(angles.x, angles.y, angles.z); }

/// Pitch, yaw and roll, each in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat FromAxisAngle(Vec3 axis, float degrees);

/// Turns +z to `forward`, keeping +y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace dravelin
