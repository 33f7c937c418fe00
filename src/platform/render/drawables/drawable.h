#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/stage.h"

namespace dravelin {

/// A mesh in the world, drawn while the component runs, and the base of all else that is. It does
/// no work unless a picture is drawn or somebody asks.
class Drawable : public Staged<Drawable> {
public:
    Drawable() = default;
    Drawable(MeshRef shownMesh, MaterialRef material)
        : mesh(std::move(shownMesh)), materials{std::move(material)} {}

    MeshRef mesh;
    /// One for each section of the mesh. A section without one is not drawn.
    std::vector<MaterialRef> materials;
    /// Multiplies the colour of every material, for this drawable alone.
    Color tint;
    bool castsShadows = false;
    /// Costs a look into the shadow map for every pixel.
    bool receivesShadows = false;
    /// The vertices are world positions, as those of cloth or particles are.
    bool inWorldSpace = false;

    /// Null when the section has none.
    MaterialRef SharedMaterial(std::size_t section = 0) const;
    void SetMaterial(MaterialRef material, std::size_t section = 0);
    /// The section's material, replaced by a copy first unless an earlier call has done that.
    Material& OwnMaterial(std::size_t section = 0);

    /// Whether it runs and lies in the view of a camera on the screen, window or not.
    bool IsVisible() const;

    virtual Bounds WorldBounds() const;
    virtual Mat4 MeshToWorld() const;
    /// Called for each camera whose picture needs the mesh, after `WorldBounds`: the place to build
    /// a mesh that faces the camera or is costly to keep up. Whoever does so overrides
    /// `WorldBounds` too. It must change nothing that the game reads.
    virtual void PrepareMesh(const Camera& /*camera*/) {}
    /// For a skinned mesh, what takes the vertices of each bone into the world.
    virtual void AppendBoneMatrices(std::vector<Mat4>& /*matrices*/) const {}

private:
    std::vector<std::weak_ptr<Material>> ownMaterials_;

    mutable MeshRef measuredMesh_;
    mutable std::uint32_t measuredVersion_ = 0;
    mutable Bounds meshBounds_;
};

}  // namespace dravelin
