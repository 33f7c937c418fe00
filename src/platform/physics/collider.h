#pragma once

#include <string>

#include "platform/render/mesh.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace dravelin {

namespace physics {
class Actor;
struct PlacedShape;
}  // namespace physics

class Collider;

/// What a collider is made of. Two surfaces rub with the geometric mean of their frictions and
/// bounce with the lower of their restitutions, so a lively ball bounces as the ground says.
struct SurfaceMaterial {
    /// Empty for a collider that was given no material.
    std::string name;
    float friction = 0.6f;
    /// The share of the closing speed that a bounce gives back.
    float restitution = 0;

    bool operator==(const SurfaceMaterial&) const = default;
};

/// The beginning of a touch, as one of the two colliders sees it.
struct Contact {
    /// Its node tells the name and the tag, its `material` the material's name.
    Collider& other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

/// A shape in the physics world for as long as the component runs. Sizes are in the node's own
/// space and grow with its scale.
///
/// The first solid collider on the node of a `RigidBody` is that body's shape. Any other collider
/// is immovable and goes wherever its node is put.
class Collider : public Component {
public:
    SurfaceMaterial material;

    // Raised on both colliders at the end of a physics step, when nodes and velocities show its
    // result: first contacts, then entries, then exits, each in a repeatable order. A handler may
    // change or destroy anything. A collider that has stopped running hears and causes no more.

    /// At least one of the two is a dynamic body.
    Event<const Contact&> contactBegan;
    /// Between a trigger and a body, dynamic or kinematic; the argument is the other of the two.
    /// A continuous body that crosses a trigger within one step enters it, and exits in the next.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerExited;

    /// A trigger stops nothing and only reports the bodies that pass.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Reshape();

private:
    friend class physics::Actor;

    virtual physics::PlacedShape MakeShape() const = 0;

    // Orders the events. Given when the collider first joins the world.
    int id_ = 0;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    /// `size` is the full length of each side.
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0)) : size_(size), center_(center) {}

private:
    physics::PlacedShape MakeShape() const override;

    Vec3 size_;
    Vec3 center_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = Vec3(0))
        : radius_(radius), center_(center) {}

    Vec3 WorldCenter() const { return GetNode().ToWorld(center_); }
    float WorldRadius() const;

private:
    physics::PlacedShape MakeShape() const override;

    float radius_;
    Vec3 center_;
};

/// Everything within `radius` of the line between two points.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(Vec3 from, Vec3 to, float radius) : from_(from), to_(to), radius_(radius) {}

private:
    physics::PlacedShape MakeShape() const override;

    Vec3 from_;
    Vec3 to_;
    float radius_;
};

/// Triangles that stop bodies from both sides. Only a convex one can shape a body.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshRef mesh = nullptr) : mesh_(std::move(mesh)) {}

    const MeshRef& GetMesh() const { return mesh_; }
    /// Set it again after changing its triangles. Null collides with nothing.
    void SetMesh(MeshRef mesh);

    /// A convex collider is the solid hull around the vertices.
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex);

private:
    physics::PlacedShape MakeShape() const override;

    MeshRef mesh_;
    bool convex_ = false;
};

}  // namespace dravelin
