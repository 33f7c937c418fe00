/*
 * Ties a mesh to bone nodes. The constructor records how the mesh lies relative to each bone and
 * how far that bone's vertices reach; later calls combine this with the bones' present matrices,
 * without going through the vertices again.
 */
#include "platform/render/drawables/skinned_drawable.h"

#include <stdexcept>

#include "platform/scene/node.h"

namespace dravelin {

SkinnedDrawable::SkinnedDrawable(MeshRef skinnedMesh, MaterialRef material, const Node& origin,
                                 std::span<Node* const> bones)
    : Drawable(std::move(skinnedMesh), std::move(material)) {
    const auto isKnown = [&](const SkinWeight& weight) {
        return std::ranges::max(weight.bones) < bones.size();
    };
    if (bones.size() > kMaxBones || mesh->skin.size() != mesh->vertices.size() ||
        !std::ranges::all_of(mesh->skin, isKnown)) {
        throw std::invalid_argument("SkinnedDrawable: the mesh does not fit its bones");
    }

    castsShadows = true;
    for (Node* bone : bones) {
        // In the starting pose, bone matrix times `meshToBone` gives back the origin's matrix, so
        // the mesh appears as modelled.
        bones_.push_back({bone, glm::inverse(bone->WorldMatrix()) * origin.WorldMatrix()});
    }
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const SkinWeight& weight = mesh->skin[i];
        // A blended vertex counts for both bones: it lies between the two places they give it,
        // hence inside the joint box.
        for (int slot = 0; slot < (weight.blend > 0 ? 2 : 1); ++slot) {
            Bone& bone = bones_[weight.bones[slot]];
            bone.reach.Include(Vec3(bone.meshToBone * Vec4(mesh->vertices[i].position, 1)));
        }
    }
}

Bounds SkinnedDrawable::WorldBounds() const {
    Bounds bounds;
    for (const Bone& bone : bones_) {
        if (bone.node) bounds.Include(bone.reach.Transformed(bone.node->WorldMatrix()));
    }
    return bounds;
}

void SkinnedDrawable::AppendBoneMatrices(std::vector<Mat4>& matrices) const {
    for (const Bone& bone : bones_) {
        // A bone whose node is gone still adds a matrix, or the numbers of those after it would
        // shift.
        matrices.push_back(bone.node ? bone.node->WorldMatrix() * bone.meshToBone : MeshToWorld());
    }
}

}  // namespace dravelin
