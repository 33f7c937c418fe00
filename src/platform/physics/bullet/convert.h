/*
 * Converts vectors and quaternions between the engine's types and Bullet's, normalising a
 * quaternion on its way into Bullet but not on its way back.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/math.h"

namespace dravelin::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }

inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), Vec3(q.x(), q.y(), q.z()));
}

}  // namespace dravelin::physics
