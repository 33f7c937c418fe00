#pragma once

#include <array>

#include "platform/scene/node.h"

namespace dravelin {

/// In the order in which the mesh numbers them. Parents come before their children.
enum class FigureBone {
    Pelvis,
    LeftHips,
    LeftKnee,
    LeftFoot,
    RightHips,
    RightKnee,
    RightFoot,
    Spine,
    LeftArm,
    LeftElbow,
    LeftHand,
    RightArm,
    RightElbow,
    RightHand,
    Head,
};

/// Where the joints are in the bind pose: upright, limbs hanging straight, no bone turned. The
/// clips are keyed for these lengths.
namespace skeleton {

inline constexpr float kAnkleY = 0.07f;
inline constexpr float kKneeY = 0.55f;
inline constexpr float kHipY = 1.03f;
inline constexpr float kPelvisY = 1.08f;
inline constexpr float kSpineY = 1.3f;
inline constexpr float kShoulderY = 1.67f;
inline constexpr float kElbowY = 1.32f;
inline constexpr float kHandY = 0.98f;
inline constexpr float kNeckY = 1.78f;
inline constexpr float kHeadY = 2.05f;
inline constexpr float kHeadRadius = 0.25f;
/// From the middle, to either side.
inline constexpr float kLegX = 0.11f;
inline constexpr float kArmX = 0.25f;

}  // namespace skeleton

struct Skeleton {
    std::array<Node*, 15> bones{};

    Node& operator[](FigureBone bone) const { return *bones[static_cast<std::size_t>(bone)]; }
};

/// Adds the bones below `model`, named as the clips name them.
Skeleton AddSkeleton(Node& model);

}  // namespace dravelin
