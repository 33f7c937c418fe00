#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace dravelin {

class Collider;
class Joint;
class Node;

namespace physics {
class Simulation;
}  // namespace physics

struct RayQuery {
    Vec3 origin;
    /// Of any length but zero.
    Vec3 direction;
    float maxDistance = 1000;
    /// Bit n lets the ray hit colliders on layer n.
    std::uint32_t layerMask = ~0u;
    /// Whether a mesh's triangles are also hit from behind.
    bool hitBackFaces = false;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    /// Faces the ray.
    Vec3 normal;
    float distance = 0;
    /// Counts the triangles of the collider's mesh; -1 for a convex collider.
    int triangle = -1;
};

/// Steps every running body, collider and joint in `Phase::Physics`. Reach it with
/// `Engine::Get<PhysicsWorld>()`. The same calls in the same order give the same motion, bit for
/// bit.
class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// (0, -9.81, 0) until it is set.
    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    /// Whether colliders on nodes of these two layers meet, triggers included. At first all do.
    void SetLayersCollide(int layerA, int layerB, bool collide);

    /// The nearest solid collider on the ray, with the nodes as they stand now.
    std::optional<RayHit> Raycast(const RayQuery& query);

    /// Takes over what was changed in the scene. Steps and ray casts begin with this anyway.
    void SyncTransforms();

    /// Raised after each step and its contact events.
    Event<> stepped;

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    void Rebuild(Node& node);
    void AddJoint(const Joint& joint);
    void RemoveJoint(const Joint& joint);

    std::unique_ptr<physics::Simulation> simulation_;
};

}  // namespace dravelin
