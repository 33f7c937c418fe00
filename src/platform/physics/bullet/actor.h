#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/bullet/shapes.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace dravelin::physics {

struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    bool Overlaps(const Aabb& other) const;
    /// Everything that the box covers while it moves by `shift`.
    Aabb Swept(const btVector3& shift) const;
};

/// One object of the simulation: a collider, a body, or a body with its collider. It is never
/// changed in kind, but thrown away and made anew, so it cannot outlive what it points to.
class Actor {
public:
    /// The actors for what runs on a node. Colliders without an id take the next ones.
    static std::vector<std::unique_ptr<Actor>> AllOf(Node& node, int& lastColliderId);
    static Actor& Of(const btCollisionObject& object) {
        return *static_cast<Actor*>(object.getUserPointer());
    }

    Actor(Node& node, Collider* collider, PlacedShape shape, RigidBody* body);

    Node& GetNode() const { return node_; }
    /// Null for a body without a shape.
    Collider* GetCollider() const { return collider_; }
    int ColliderId() const { return collider_->id_; }
    RigidBody* Body() const { return body_; }
    btRigidBody& Native() { return native_; }
    const btRigidBody& Native() const { return native_; }
    /// Whether the two are on one node, or in one chain of joints.
    bool IsOneWith(const Actor& other) const { return chainTop_ == other.chainTop_; }
    int Layer() const { return layer_; }
    int Depth() const { return depth_; }
    const Aabb& GetBounds() const { return bounds_; }

    bool IsDynamic() const { return dynamic_; }
    bool IsAwake() const { return dynamic_ && native_.isActive(); }
    bool IsTrigger() const { return trigger_; }
    bool IsSolid() const { return collider_ && !trigger_; }
    bool IsContinuous() const { return dynamic_ && collider_ && body_->continuous; }

    // From the scene

    /// Where the node says that the shape is.
    btTransform PoseOfNode() const;
    /// Whether somebody else has moved the node.
    bool WasNodeMoved();
    /// Whether the node has changed in a way that takes a new actor.
    bool IsOutdated() const;
    void Teleport();
    /// Takes over the body's settings, velocities and pushes for the coming step.
    void ReadBody();

    // During a step

    void CapSpin();
    void UpdateBounds();

    /// Only the node's rotation is written, because a joint holds it in place.
    bool jointed = false;
    /// The corners of a continuous body's way through the last step.
    std::vector<btVector3> path;

    // To the scene

    /// Call for parents before their children.
    void WriteBody();

private:
    void RememberNodePose();

    Node& node_;
    // Only compared.
    const Node* chainTop_;
    Collider* collider_;
    RigidBody* body_;
    PlacedShape shape_;
    bool dynamic_;
    bool trigger_;
    int layer_;
    int depth_ = 0;
    Vec3 scale_;
    btRigidBody native_;
    Aabb bounds_;

    std::uint32_t poseVersion_ = 0;
    Vec3 nodePosition_;
    Quat nodeRotation_;
};

using Actors = std::vector<std::unique_ptr<Actor>>;

}  // namespace dravelin::physics
