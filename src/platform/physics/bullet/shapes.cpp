/*
 * Builds Bullet shapes from the box, sphere, capsule and mesh colliders. The node's scale goes
 * into the shape's own dimensions and its centre, because the offset handed back holds only a
 * position and a rotation.
 */
#include "platform/physics/bullet/shapes.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet/convert.h"
#include "platform/physics/collider.h"

namespace dravelin {
namespace {

using physics::PlacedShape;
using physics::ToBullet;

// Keeps flattened boxes and tiny radii from shrinking to nothing; hulls use it as their margin.
constexpr float kLeastExtent = 0.001f;

btVector3 Scaled(const Node& node, Vec3 local) { return ToBullet(local * node.Scale()); }

btScalar ScaledRadius(const Node& node, float radius) {
    // Bullet's spheres and capsules have a single radius, so the largest axis decides: a radius of
    // 0.5 under a scale of (1, -3, 2) becomes 1.5.
    const Vec3 scale = glm::abs(node.Scale());
    return std::max(radius * std::max({scale.x, scale.y, scale.z}), kLeastExtent);
}

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

PlacedShape MakeHull(const Node& node, const Mesh& mesh) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : mesh.vertices) hull->addPoint(Scaled(node, vertex.position), false);
    hull->setMargin(kLeastExtent);
    // The points were added without updating the bounds, which include the margin and so are
    // computed last.
    hull->recalcLocalAabb();
    return {std::move(hull)};
}

PlacedShape MakeTriangles(const Node& node, const Mesh& mesh) {
    const Vec3 scale = node.Scale();
    // A mirror turns triangles inside out; swapping two corners keeps their fronts.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto corner = [&](std::size_t index) {
        return ToBullet(mesh.vertices.at(mesh.indices[index]).position * scale);
    };
    auto triangles = std::make_unique<btTriangleMesh>();
    // Indices left over after the last full triangle are ignored: seven give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles->addTriangle(corner(i), corner(mirrored ? i + 2 : i + 1),
                               corner(mirrored ? i + 1 : i + 2));
    }
    // The shape refers to the triangle data without copying it, so both are handed over together
    // and must live equally long.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return {.shape = std::move(shape), .triangles = std::move(triangles)};
}

}  // namespace

PlacedShape BoxCollider::MakeShape() const {
    const Vec3 halfSize = glm::max(glm::abs(size_ * GetNode().Scale()) * 0.5f, kLeastExtent);
    return {std::make_unique<btBoxShape>(ToBullet(halfSize)), At(Scaled(GetNode(), center_))};
}

float SphereCollider::WorldRadius() const {
    return static_cast<float>(ScaledRadius(GetNode(), radius_));
}

PlacedShape SphereCollider::MakeShape() const {
    return {std::make_unique<btSphereShape>(WorldRadius()), At(Scaled(GetNode(), center_))};
}

PlacedShape CapsuleCollider::MakeShape() const {
    const btVector3 from = Scaled(GetNode(), from_);
    const btVector3 to = Scaled(GetNode(), to_);
    // Should the ends coincide, safeNormalize gives a fixed direction, and the capsule is a ball
    // for which the turn doesn't matter.
    const btQuaternion turn = shortestArcQuat(ToBullet(kUp), (to - from).safeNormalize());
    // Bullet's height leaves out the round caps: ends 2 apart with a radius of 0.5 make a capsule
    // 3 long.
    return {std::make_unique<btCapsuleShape>(ScaledRadius(GetNode(), radius_), from.distance(to)),
            btTransform(turn, (from + to) / 2)};
}

PlacedShape MeshCollider::MakeShape() const {
    if (!mesh_ || mesh_->indices.size() < 3) return {};
    return convex_ ? MakeHull(GetNode(), *mesh_) : MakeTriangles(GetNode(), *mesh_);
}

}  // namespace dravelin
