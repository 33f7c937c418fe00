#pragma once

#include "platform/physics/rigid_body.h"

namespace dravelin {

/// How far a limb may turn away from its rest pose, in degrees.
struct JointLimits {
    /// The swing towards `JointSetup::bendDirection`; negative is away from it.
    float minBend = -45;
    float maxBend = 45;
    /// The swing to either side of that.
    float sideSwing = 45;
    /// The turn about the limb itself, either way. At most 70.
    float twist = 20;
};

struct JointSetup {
    /// Along the limb, in the space of the joint's node.
    Vec3 axis = kUp;
    /// In the same space, and not parallel to `axis`.
    Vec3 bendDirection = kForward;
    JointLimits limits;
    /// The torque with which the joint resists being turned.
    float friction = 0;
};

/// Hangs the body of its node, by the node's origin, on the body of an ancestor. Physics then only
/// turns the node, so a skeleton keeps the lengths of its bones. The bodies of one chain of joints
/// do not collide with each other: a fallen figure would prop itself up on its own arms.
///
/// The rest pose is the one that the nodes have when the joint is created. A limb that is beyond a
/// limit when physics takes it over may stay there, instead of snapping back.
class Joint : public Component {
public:
    Joint(RigidBody& parent, const JointSetup& setup) : parent_(parent), setup_(setup) {}

    RigidBody* Parent() const { return parent_.Get(); }
    const JointSetup& Setup() const { return setup_; }
    /// The node's rotation at rest, relative to the parent body's node.
    Quat RestRotation() const { return restRotation_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<RigidBody> parent_;
    JointSetup setup_;
    Quat restRotation_ = kNoRotation;
};

}  // namespace dravelin
