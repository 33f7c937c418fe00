#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace dravelin::physics {

/// A collider's shape at its size in the world.
struct PlacedShape {
    /// Null when there is nothing to collide with.
    std::unique_ptr<btCollisionShape> shape;
    /// From the node's position and rotation to the shape's centre and axes.
    btTransform offset = btTransform::getIdentity();
    /// What a mesh shape reads.
    std::unique_ptr<btTriangleMesh> triangles;
};

}  // namespace dravelin::physics
