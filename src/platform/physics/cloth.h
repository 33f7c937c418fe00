#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace dravelin {

namespace physics {
class ClothSheet;
}  // namespace physics

struct ClothSetup {
    /// Says which vertices never move, by their position in the mesh.
    std::function<bool(Vec3)> isPinned;
    /// No vertex gets farther than this from its place; a sphere that goes on slips through.
    float maxStretch = 2;
    /// From 0 to 1: how firmly a vertex takes its neighbours along.
    float stiffness = 0.5f;
    /// The pull back to the modelled shape, per second squared.
    float tension = 60;
    /// In one second, damping leaves exp(-damping) of the speed.
    float damping = 4;
};

/// A net that spheres push in, and that ripples and swings back to its modelled shape. Model any
/// sag into the mesh. It never slows a sphere: put a collider where the bulge is to end.
class Cloth : public Component {
public:
    /// From now on the cloth writes the positions and normals of `mesh`, which lies in the node's
    /// space, so give the renderer the same one. It must be a single layer of triangles that all
    /// face the same side; vertices at one position move together. Scale the node evenly.
    Cloth(MeshRef mesh, const ClothSetup& setup);
    ~Cloth() override;

    /// What pushes the cloth, from either side. Empty and disabled entries are skipped.
    std::vector<Handle<SphereCollider>> spheres;

    const MeshRef& GetMesh() const { return mesh_; }
    /// A sleeping cloth leaves its mesh alone. It starts asleep.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    MeshRef mesh_;
    std::unique_ptr<physics::ClothSheet> sheet_;
    Ticket stepping_;
};

}  // namespace dravelin
