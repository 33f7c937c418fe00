/*
 * Keeps a drawable's materials, one per section, and tells where its mesh lies in the world.
 * `IsVisible` tests the virtual `WorldBounds` against the cameras on the screen, so subclasses
 * with bounds of their own need no other change.
 */
#include "platform/render/drawables/drawable.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace dravelin {

MaterialRef Drawable::SharedMaterial(std::size_t section) const {
    return section < materials.size() ? materials[section] : nullptr;
}

void Drawable::SetMaterial(MaterialRef material, std::size_t section) {
    if (section >= materials.size()) materials.resize(section + 1);
    materials[section] = std::move(material);
}

Material& Drawable::OwnMaterial(std::size_t section) {
    if (section >= ownMaterials_.size()) ownMaterials_.resize(section + 1);
    const MaterialRef current = SharedMaterial(section);
    // A copy is made again if somebody has set another material since. The null test comes first
    // because a missing material would equal an empty or expired entry, and the last line would
    // then follow a null pointer.
    if (!current || current != ownMaterials_[section].lock()) {
        SetMaterial(current ? MakeMaterial(*current) : MakeMaterial(), section);
        ownMaterials_[section] = materials[section];
    }
    return *materials[section];
}

bool Drawable::IsVisible() const {
    if (!IsRunning()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::OnScreen(), [&](const Camera* camera) {
        return camera->Shows(GetNode().layer) && camera->GetFrustum().Touches(bounds);
    });
}

Bounds Drawable::WorldBounds() const {
    if (!mesh) return {};
    // Measured again only for another mesh or version, so whoever edits vertices has to raise
    // `version`.
    if (measuredMesh_ != mesh || measuredVersion_ != mesh->version) {
        measuredMesh_ = mesh;
        measuredVersion_ = mesh->version;
        meshBounds_ = BoundsOf(*mesh);
    }
    return meshBounds_.Transformed(MeshToWorld());
}

Mat4 Drawable::MeshToWorld() const { return inWorldSpace ? Mat4(1) : GetNode().WorldMatrix(); }

}  // namespace dravelin
