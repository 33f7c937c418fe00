#pragma once

#include <array>

#include "platform/physics/rigid_body.h"

namespace dravelin {

/// The fifteen bones of a figure, each with its origin at the joint that it turns about. All hang
/// below the pelvis: legs and spine from it, arms and head from the spine.
struct RagdollBones {
    Node& pelvis;
    Node& leftHip;
    Node& leftKnee;
    Node& leftFoot;
    Node& rightHip;
    Node& rightKnee;
    Node& rightFoot;
    Node& leftArm;
    Node& leftElbow;
    Node& leftHand;
    Node& rightArm;
    Node& rightElbow;
    Node& rightHand;
    Node& spine;
    Node& head;
};

/// Lengths are in the bones' own units, before any scale.
struct RagdollBuild {
    float totalMass = 75;
    float limbRadius = 0.09f;
    float trunkRadius = 0.18f;
    float headRadius = 0.22f;
    /// How far the middle of the head lies above the head bone.
    float headOffset = 0.2f;
};

/// Pelvis, left hip and knee, right hip and knee, left arm and elbow, right arm and elbow, spine,
/// head.
using RagdollBodies = std::array<RigidBody*, 11>;

/// Gives every bone but the hands and feet a dynamic body, a collider and a joint with human
/// limits. The figure must stand with straight limbs, arms hanging or spread; where it faces and
/// how its bones' axes lie does not matter. Not inside a `Build` that goes on to pose the bones.
RagdollBodies BuildRagdoll(const RagdollBones& bones, const RagdollBuild& build = {});

}  // namespace dravelin
