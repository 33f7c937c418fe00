/*
 * Answers what a camera sees: which cameras draw to the screen, the matrices for drawing, and
 * where a point falls in the picture. `HalfExtent` holds the picture's size for both kinds of
 * projection, so the matrices and the point conversions agree. Nothing is cached; results follow
 * the node and the fields at the time of the call.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/scene/node.h"
#include "platform/system/screen.h"

namespace dravelin {

Camera* Camera::Main() {
    const auto& cameras = AllRunning<Camera>();
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<const Camera*> Camera::OnScreen() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : AllRunning<Camera>()) {
        if (camera->target == Target::Screen) cameras.push_back(camera);
    }
    // Stable, so that cameras of equal order stay as `AllRunning` lists them.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->background != Background::EarlierCameras;
    });
    // `base()` of a reverse iterator points one past its element, hence the -1 that keeps the
    // covering camera itself. With the backgrounds Sky, Color, EarlierCameras the search from the
    // back stops at Color, and only the Sky camera goes.
    if (covering != cameras.rend()) cameras.erase(cameras.begin(), covering.base() - 1);
    return cameras;
}

float Camera::Aspect() const { return Engine::Get<Screen>().Aspect(); }

Mat4 Camera::WorldToView() const {
    // For a unit quaternion the conjugate is the inverse. A point p ends up at back * (p -
    // position).
    const Quat back = glm::conjugate(GetNode().Rotation());
    return ComposeMatrix(back * -GetNode().Position(), back, Vec3(1));
}

Mat4 Camera::Projection(float aspect) const {
    const Vec2 half = HalfExtent(nearPlane, aspect);
    // A slider may pull the far plane in front of the near one.
    const float farthest = std::max(farPlane, nearPlane * 1.01f);
    return orthographicSize ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farthest)
                            : glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, aspect,
                                                    nearPlane, farthest);
}

Frustum Camera::GetFrustum() const { return Frustum(Projection(Aspect()) * WorldToView()); }

Vec2 Camera::HalfExtent(float distance, float aspect) const {
    const float slope = std::tan(fieldOfView * kRadiansPerDegree / 2);
    return Vec2(aspect, 1) * orthographicSize.value_or(distance * slope);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 half = HalfExtent(seen.z, Aspect());
    // In perspective the extent is zero for a point in the camera's own plane, and the division
    // below would fail.
    if (half.y == 0) return Vec3(0);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Engine::Get<Screen>().size, 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point, float aspect) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z, aspect), point.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

}  // namespace dravelin
