/*
 * Builds the bone nodes from a table of joints given in the model's space. Each joint becomes an
 * offset from its parent's, which needs no rotation because no bone is turned in the bind pose.
 */
#include "match/character/model/skeleton.h"

#include <optional>

namespace dravelin {
namespace {

using namespace skeleton;
using enum FigureBone;

struct BoneLayout {
    const char* name;
    std::optional<FigureBone> parent;
    Vec2 joint;
};

// Rows must follow the order of FigureBone, whose values index this table, and a parent must
// precede its children, whose nodes are added to it.
const std::array<BoneLayout, 15> kLayout{{
    {"Pelvis", {}, {0, kPelvisY}},
    {"LeftHips", Pelvis, {-kLegX, kHipY}},
    {"LeftKnee", LeftHips, {-kLegX, kKneeY}},
    {"LeftFoot", LeftKnee, {-kLegX, kAnkleY}},
    {"RightHips", Pelvis, {kLegX, kHipY}},
    {"RightKnee", RightHips, {kLegX, kKneeY}},
    {"RightFoot", RightKnee, {kLegX, kAnkleY}},
    {"Spine", Pelvis, {0, kSpineY}},
    {"LeftArm", Spine, {-kArmX, kShoulderY}},
    {"LeftElbow", LeftArm, {-kArmX, kElbowY}},
    {"LeftHand", LeftElbow, {-kArmX, kHandY}},
    {"RightArm", Spine, {kArmX, kShoulderY}},
    {"RightElbow", RightArm, {kArmX, kElbowY}},
    {"RightHand", RightElbow, {kArmX, kHandY}},
    {"Head", Spine, {0, kNeckY}},
}};

}  // namespace

Skeleton AddSkeleton(Node& model) {
    Skeleton added;
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const auto& [name, parent, joint] = kLayout[i];
        const Vec2 origin = parent ? kLayout[static_cast<std::size_t>(*parent)].joint : Vec2(0);
        added.bones[i] = &(parent ? added[*parent] : model).AddChild(name);
        // The left knee, at 0.55 below a hip at 1.03, gets a local y of -0.48.
        added.bones[i]->SetLocalPosition(Vec3(joint - origin, 0));
    }
    return added;
}

}  // namespace dravelin
