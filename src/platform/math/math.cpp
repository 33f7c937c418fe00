/*
 * Converts between angles, directions, quaternions and matrices, with the columns of a rotation
 * matrix read as its right, up and forward axes.
 */
#include "platform/math/math.h"

namespace dravelin {
namespace {

float ToFullCircle(float radians) {
    const float degrees = radians * kDegreesPerRadian;
    const float positive = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle such as -0.000001 rounds to 360 when 360 is added, which would break
    // the half-open range.
    return positive >= 360 ? 0 : positive;
}

}  // namespace

Quat FromAxisAngle(Vec3 axis, float degrees) {
    return glm::angleAxis(degrees * kRadiansPerDegree, glm::normalize(axis));
}

Quat FromEuler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * kRadiansPerDegree, kUp) *
           glm::angleAxis(pitch * kRadiansPerDegree, kRight) *
           glm::angleAxis(roll * kRadiansPerDegree, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is not negative, so pitch stays within a quarter turn of level: 30 degrees down
    // gives 30, 30 up gives 330.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (level < 0.001f) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)),
            ToFullCircle(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = NormalizedOrZero(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = NormalizedOrZero(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`. Takes a world axis well away from `forward` and
    // removes the part along it, which leaves a right angle.
    if (right == Vec3(0)) {
        const Vec3 across = std::abs(forward.x) < 0.9f ? kRight : kForward;
        right = glm::normalize(across - forward * glm::dot(across, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace dravelin
