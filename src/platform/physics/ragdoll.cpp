/*
 * Builds a ragdoll on an existing skeleton. Limb and Head each add a collider shaped to the bone,
 * and Finish adds the body and, given a parent, the joint. BuildRagdoll works outwards from the
 * pelvis, because a joint needs its parent's body to exist. Masses, joint friction and limits come
 * from the Anatomy table.
 */
#include "platform/physics/ragdoll.h"

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"

namespace dravelin {
namespace {

struct Anatomy {
    // Part of the total mass. With thigh, shin, upper arm and forearm counted twice, the shares
    // add up to 1; keep that sum when changing one, or the figure no longer weighs totalMass.
    float massShare;
    /// Bending is towards the figure's front.
    JointLimits limits;
};

constexpr Anatomy kPelvis{0.16f, {}};
constexpr Anatomy kThigh{0.1f, {-25, 100, 35, 20}};
// With a maximum of 0 the shin swings only away from the bend direction, while the forearm, with a
// minimum of 0, swings only towards it.
constexpr Anatomy kShin{0.07f, {-125, 0, 3, 5}};
constexpr Anatomy kUpperArm{0.05f, {-50, 120, 75, 35}};
constexpr Anatomy kForearm{0.04f, {0, 130, 5, 20}};
constexpr Anatomy kChest{0.22f, {-20, 45, 20, 25}};
constexpr Anatomy kHead{0.1f, {-35, 40, 25, 45}};

constexpr float kJointFrictionPerMass = 2;
constexpr float kDrag = 0.1f;
constexpr float kAngularDrag = 1.5f;
constexpr float kMaxAngularSpeed = 25;
constexpr float kSkinFriction = 0.9f;

class RagdollBuilder {
public:
    RagdollBuilder(const RagdollBones& bones, const RagdollBuild& build)
        : build_(build),
          front_(glm::cross(bones.rightHip.Position() - bones.leftHip.Position(),
                            bones.head.Position() - bones.pelvis.Position())) {}

    /// A capsule from the bone to the next one, whose rounded end stops at that bone.
    RigidBody* Limb(Node& bone, const Node& next, float radius, const Anatomy& anatomy,
                    RigidBody* parent) const {
        const Vec3 end = bone.ToLocal(next.Position());
        // With the next bone 0.5 away and a radius of 0.09, the inner line is 0.41 long and the
        // cap ends at 0.5. A bone shorter than its radius gets a line of length 0, in effect a
        // sphere.
        const float length = std::max(glm::length(end) - radius, 0.0f);
        bone.Add<CapsuleCollider>(Vec3(0), NormalizedOrZero(end) * length, radius);
        return Finish(bone, end, anatomy, parent);
    }

    RigidBody* Head(Node& bone, RigidBody& chest) const {
        // The head has no next bone to aim at, so its axis points directly away from the chest
        // body's origin. The two must not coincide, or there is no direction to normalize.
        const Vec3 up = glm::normalize(-bone.ToLocal(chest.Position()));
        bone.Add<SphereCollider>(build_.headRadius, up * build_.headOffset);
        return Finish(bone, up, kHead, &chest);
    }

private:
    RigidBody* Finish(Node& bone, Vec3 axis, const Anatomy& anatomy, RigidBody* parent) const {
        // The caller must have added the collider already, since the result of Get is used
        // unchecked.
        bone.Get<Collider>()->material = {.name = "Ragdoll", .friction = kSkinFriction};
        auto& body = bone.Add<RigidBody>();
        // With the default 75, a thigh weighs 7.5 and its joint friction below becomes 15.
        body.SetMass(build_.totalMass * anatomy.massShare);
        body.drag = kDrag;
        body.angularDrag = kAngularDrag;
        body.maxAngularSpeed = kMaxAngularSpeed;
        // The pelvis has no parent and stays the free root of the figure.
        if (parent) {
            bone.Add<Joint>(*parent,
                            JointSetup{.axis = axis,
                                       .bendDirection = glm::conjugate(bone.Rotation()) * front_,
                                       .limits = anatomy.limits,
                                       .friction = body.Mass() * kJointFrictionPerMass});
        }
        return &body;
    }

    RagdollBuild build_;
    Vec3 front_;
};

}  // namespace

RagdollBodies BuildRagdoll(const RagdollBones& bones, const RagdollBuild& build) {
    const RagdollBuilder builder(bones, build);
    const auto limb = [&](Node& bone, Node& next, const Anatomy& anatomy, RigidBody* parent) {
        return builder.Limb(bone, next, build.limbRadius, anatomy, parent);
    };
    RigidBody* pelvis =
        builder.Limb(bones.pelvis, bones.spine, build.trunkRadius, kPelvis, nullptr);
    RigidBody* chest = builder.Limb(bones.spine, bones.head, build.trunkRadius, kChest, pelvis);
    RigidBody* leftThigh = limb(bones.leftHip, bones.leftKnee, kThigh, pelvis);
    RigidBody* rightThigh = limb(bones.rightHip, bones.rightKnee, kThigh, pelvis);
    RigidBody* leftArm = limb(bones.leftArm, bones.leftElbow, kUpperArm, chest);
    RigidBody* rightArm = limb(bones.rightArm, bones.rightElbow, kUpperArm, chest);
    // The order is that of RagdollBodies, which callers index by position.
    return {pelvis,
            leftThigh,
            limb(bones.leftKnee, bones.leftFoot, kShin, leftThigh),
            rightThigh,
            limb(bones.rightKnee, bones.rightFoot, kShin, rightThigh),
            leftArm,
            limb(bones.leftElbow, bones.leftHand, kForearm, leftArm),
            rightArm,
            limb(bones.rightElbow, bones.rightHand, kForearm, rightArm),
            chest,
            builder.Head(bones.head, *chest)};
}

}  // namespace dravelin
