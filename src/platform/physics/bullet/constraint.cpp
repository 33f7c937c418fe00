#include "platform/physics/bullet/constraint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/bullet/convert.h"

namespace dravelin::physics {
namespace {

// Bullet numbers the three shifts first, then the three turns.
constexpr int kFirstTurn = 3;
// The share of a gap in a joint that is closed in one solver step.
constexpr btScalar kGapCorrection = 0.5;
// Bullet's middle angle has a pole at 90 degrees, which the twist must keep clear of.
constexpr btScalar kMostTwist = 70 * kRadiansPerDegree;

/// The limb swings sideways about x, twists about y and bends about z.
btQuaternion JointAxes(const JointSetup& setup) {
    const Vec3 y = glm::normalize(setup.axis);
    const Vec3 z = glm::normalize(glm::cross(y, setup.bendDirection));
    return ToBullet(glm::quat_cast(glm::mat3(glm::cross(y, z), y, z)));
}

void Limit(btGeneric6DofSpring2Constraint& constraint, const JointLimits& limits) {
    // Bullet measures the parent's turn from the child, which flips the sign of the bend.
    btVector3 lower = btVector3(-limits.sideSwing, -limits.twist, -limits.maxBend);
    btVector3 upper = btVector3(limits.sideSwing, limits.twist, -limits.minBend);
    lower *= kRadiansPerDegree;
    upper *= kRadiansPerDegree;

    const btVector3 now(constraint.getAngle(0), constraint.getAngle(1), constraint.getAngle(2));
    lower.setMin(now);
    upper.setMax(now);
    lower.setY(std::max(lower.y(), -kMostTwist));
    upper.setY(std::min(upper.y(), kMostTwist));
    constraint.setAngularLowerLimit(lower);
    constraint.setAngularUpperLimit(upper);
}

}  // namespace

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, Actor& parent, Actor& child) {
    const JointSetup& setup = joint.Setup();
    const btQuaternion axes = JointAxes(setup);
    const btVector3 pivot = ToBullet(child.GetNode().Position());
    const btTransform atRest(ToBullet(parent.GetNode().Rotation() * joint.RestRotation()) * axes,
                             pivot);
    const btTransform now(ToBullet(child.GetNode().Rotation()) * axes, pivot);

    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        parent.Native(), child.Native(), parent.PoseOfNode().inverseTimes(atRest),
        child.PoseOfNode().inverseTimes(now));
    Limit(*constraint, setup.limits);
    for (int axis = 0; axis < 3; ++axis) {
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, kGapCorrection, axis);
        // Friction is a weak motor that wants to stand still.
        constraint->enableMotor(kFirstTurn + axis, setup.friction > 0);
        constraint->setMaxMotorForce(kFirstTurn + axis, setup.friction);
    }
    return constraint;
}

}  // namespace dravelin::physics
