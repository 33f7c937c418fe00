#pragma once

#include "platform/scene/node.h"

namespace dravelin {

namespace physics {
class Actor;
}  // namespace physics

/// Lets physics move a node, for as long as the component runs. Its shape and centre of mass are
/// those of the first solid collider on the same node.
///
/// The node is the body's pose: each physics step writes it, and whoever else moves the node, or
/// one of its ancestors, teleports the body and leaves its velocities as they are. Vectors are in
/// world space; angular velocities are radians per second.
class RigidBody : public Component {
public:
    /// In one second, drag alone leaves exp(-drag) of the speed.
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularSpeed = 50;
    /// Follows the whole path of each step, so that the body passes through nothing however fast
    /// it is, flies an exact parabola and bounces at the very moment of impact. Not for bodies
    /// with joints.
    bool continuous = false;

    float Mass() const { return mass_; }
    void SetMass(float mass);

    /// A kinematic body stays where its node is put. Turning kinematic stops the body; velocities
    /// that are set afterwards wait until it is dynamic again.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    Vec3 Position() const { return GetNode().Position(); }
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return angularVelocity_; }
    /// Shortened to `maxAngularSpeed`.
    void SetAngularVelocity(Vec3 angularVelocity);

    // Pushes through the centre of mass. A kinematic body ignores them.

    /// Acts throughout the next physics step.
    void AddForce(Vec3 force);
    /// Changes the velocity at once, whatever the mass.
    void AddVelocity(Vec3 change);
    void AddAngularVelocity(Vec3 change);

    /// A body that has lain still for two seconds is not simulated until something disturbs it.
    bool IsSleeping() const { return sleeping_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep) override;

private:
    friend class physics::Actor;

    void Rebuild();

    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 force_{0};
    float mass_ = 1;
    bool kinematic_ = false;
    bool sleeping_ = false;
};

}  // namespace dravelin
