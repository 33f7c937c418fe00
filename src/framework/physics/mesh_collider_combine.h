#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace dravelin {

/// Reduces the mesh colliders below a node to one on its own node, and then thins that one out.
class GameEngineMeshColliderCombine : public Component {
public:
    /// Empty means the own node.
    Handle<Node> searchRoot;
    /// For the own collider, when that has to be added. One without a name is no material.
    SurfaceMaterial material;
    std::vector<Handle<MeshCollider>> IgnoreMeshColliders;
    /// In the mesh's own units.
    float mergeVerticesThreshold = 0.1f;
    std::string meshName = "Combined_Meshes";
    bool debugShowTestPoints = false;
    /// For each collider that `CombineMeshes` found, its node; empty where it was ignored.
    std::vector<Handle<Node>> combinedGameOjects;

    /// Joins the colliders of the own collider's material and disables them. That includes the own
    /// collider when it lies at or below the search root.
    void CombineMeshes();
    void ToggleMeshCollider(bool enable);

    /// On the own collider's mesh.
    void MergeVertices();
    /// Takes quadratic time. Triangles that collapse stay.
    static void MergeVertices(Mesh& mesh, float threshold);

    /// Removes the triangles that face the inside of the combined volume, and tells whether there
    /// were any. The own collider must be running.
    bool RemoveHiddenTrianglesFromInside();

    /// Whether it is listed, or stands at the local position of one that is.
    bool checkIgnoreList(const MeshCollider& go) const;
    /// Enabled or not, on active nodes. With a material, only those of it that are not convex.
    std::vector<MeshCollider*> FindEnabledMeshes(const SurfaceMaterial* onlyOfThisMaterial) const;

    /// Whether a ray from `start` reached a triangle of `mesh`, on the own collider, from behind.
    bool IsBackFace(Vec3 start, const Mesh& mesh, const RayHit& hit) const;
    /// Whether no front face is nearer than the nearest back face.
    bool IsBackFace(Vec3 start, const Mesh& mesh, std::span<const RayHit> hits) const;
    /// The first index, or -1.
    static int Contains(std::span<const SurfaceMaterial> list, const SurfaceMaterial& wanted);

private:
    bool IsHidden(const Mesh& mesh, std::size_t triangle) const;
};

}  // namespace dravelin
