/*
 * Turns shares of a goal's depth, height and width into points on its net, measures how far a ball
 * pushes past that net, and builds its mesh. Both other methods go through `Point`, so the drawn
 * net, its colliders and the stretch agree on one shape.
 */
#include "match/ball/net_shape.h"

#include "platform/render/mesh_builder.h"

namespace dravelin {

Vec3 NetShape::Point(Vec3 at) const {
    return {at.x * Lerp(groundDepth, roofDepth, at.y), at.y * Lerp(frontHeight, rearHeight, at.x),
            at.z * Lerp(frontHalfWidth, rearHalfWidth, at.x)};
}

Vec3 NetShape::Stretch(Vec3 ball) const {
    const float depth = Lerp(groundDepth, roofDepth, Clamp01(ball.y / rearHeight));
    const Vec3 corner = Point({Clamp01(ball.x / depth), 1, 1});
    // Folding z to the positive side lets one corner serve both sides, and `copysign` undoes it at
    // the end. Adding the radius compares the ball's surface, not its centre.
    const Vec3 reach = Vec3(ball.x, ball.y, std::abs(ball.z)) + Game::BALL_R;
    const Vec3 past = glm::max(reach - Vec3(depth, corner.y, corner.z), 0.0f);
    return {past.x, past.y, std::copysign(past.z, ball.z)};
}

MeshRef NetShape::BuildMesh(glm::ivec3 cells) const {
    const Vec3 size(roofDepth, frontHeight, 2 * frontHalfWidth);
    MeshBuilder net;
    // Each faces outward.
    const auto panel = [&](int uAxis, int vAxis, auto at) {
        net.MapTo({{0, 0}, {size[uAxis], size[vAxis]}})
            .Surface({cells[uAxis], cells[vAxis]}, [&](Vec2 uv) { return Point(at(uv.x, uv.y)); });
    };
    panel(2, 1, [](float u, float v) { return Vec3(1, v, 2 * u - 1); });
    panel(0, 2, [](float u, float v) { return Vec3(u, 1, 2 * v - 1); });
    panel(0, 1, [](float u, float v) { return Vec3(u, v, -1); });
    // Runs u backwards, because the same order as on the opposite side would make this panel face
    // inward.
    panel(0, 1, [](float u, float v) { return Vec3(1 - u, v, 1); });
    return net.Build();
}

}  // namespace dravelin
