#pragma once

#include <span>

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// A mesh that follows bone nodes, active or not. It casts shadows unless told otherwise.
class SkinnedDrawable : public Drawable {
public:
    static constexpr std::size_t kMaxBones = 32;

    /// `bones` are numbered as `Mesh::skin` numbers them. At this moment they must stand in the
    /// pose in which the mesh was modelled around `origin`, which is usually the figure's own node.
    /// Throws `std::invalid_argument` when the mesh and the bones do not fit.
    SkinnedDrawable(MeshRef skinnedMesh, MaterialRef material, const Node& origin,
                    std::span<Node* const> bones);

    Bounds WorldBounds() const override;
    void AppendBoneMatrices(std::vector<Mat4>& matrices) const override;

private:
    struct Bone {
        Handle<Node> node;
        Mat4 meshToBone;
        /// Of the vertices that it moves, in its own space.
        Bounds reach;
    };

    std::vector<Bone> bones_;
};

}  // namespace dravelin
