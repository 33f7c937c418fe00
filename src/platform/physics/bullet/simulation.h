#pragma once

#include <memory>
#include <vector>

#include "platform/physics/bullet/dynamics.h"
#include "platform/physics/bullet/layer_filter.h"
#include "platform/physics/bullet/touches.h"
#include "platform/physics/joint.h"

namespace dravelin::physics {

/// Keeps Bullet's world in step with the scene. What changes in kind leaves the world at once and
/// comes back at the next `Sync`, so components may be set up in any order.
class Simulation {
public:
    Simulation();
    ~Simulation();

    // Changes in the scene

    /// Call when a body or collider of the node starts, stops or changes in kind.
    void Rebuild(Node& node);
    void AddJoint(const Joint& joint);
    void RemoveJoint(const Joint& joint);
    void Sync();

    // Settings

    btVector3 Gravity() const { return dynamics_.getGravity(); }
    void SetGravity(const btVector3& gravity);
    void SetLayersCollide(int layerA, int layerB, bool collide);

    const Actors& GetActors() const { return actors_; }

    void Step();

private:
    struct Link {
        const Joint* joint;
        // All three are null while one of the bodies is out of the world.
        Actor* parent = nullptr;
        Actor* child = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    // membership.cpp
    void FollowNodes();
    void Add(std::unique_ptr<Actor> actor);
    void Remove(Actor& actor);
    void Connect(Link& link);
    void Disconnect(Link& link);
    Actor* ActorOf(const RigidBody* body) const;
    void WakeAround(const Actor& actor);

    // stepping.cpp
    int SubstepsNeeded() const;
    void Advance(btScalar seconds);
    void NoteContacts();
    void NoteOverlaps();
    bool IsVisiting(Actor& visitor, Actor& trigger);

    LayerFilter filter_;
    Dynamics dynamics_;
    Touches touches_;

    Actors actors_;
    /// Those of `actors_` that have a body, parents before children.
    std::vector<Actor*> bodies_;
    std::vector<Actor*> triggers_;
    std::vector<Link> links_;

    std::vector<Handle<Node>> toBuild_;
    int lastColliderId_ = 0;
};

}  // namespace dravelin::physics
