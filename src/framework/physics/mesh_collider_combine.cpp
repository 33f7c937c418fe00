/*
 * Joins the meshes of several colliders into one collider on this node and thins out the result.
 * CombineMeshes gathers the parts, moves them into this node's space and switches their colliders
 * off; ToggleMeshCollider can switch them on again later. MergeVertices and
 * RemoveHiddenTrianglesFromInside then work on the mesh this node's collider holds, and do nothing
 * without one. Each change ends with Rebuild, and the mesh is then handed to the collider again.
 * Hidden triangles are found by casting rays against that same collider.
 */
#include "framework/physics/mesh_collider_combine.h"

#include <algorithm>
#include <array>

#include <glm/matrix.hpp>

#include "platform/formats/log.h"

namespace dravelin {
namespace {

using Corners = std::array<Vec3, 3>;

// Triangle t uses the three indices from 3 * t on, so triangle 2 reads indices 6, 7 and 8.
Corners WorldCorners(const Node& node, const Mesh& mesh, std::size_t triangle) {
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = node.ToWorld(mesh.vertices[mesh.indices[3 * triangle + i]].position);
    }
    return corners;
}

// The order of the corners decides which way the normal points. A triangle without area gives
// zero, which IsHidden checks for.
Vec3 NormalOf(const Corners& c) { return NormalizedOrZero(glm::cross(c[1] - c[0], c[2] - c[0])); }

/// Leaves positions, triangles and fresh normals.
void Rebuild(Mesh& mesh, std::string name) {
    mesh.name = std::move(name);
    for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(0);
    mesh.skin.clear();
    mesh.sectionStarts.clear();
    RecalculateNormals(mesh);
    ++mesh.version;
}

}  // namespace

void GameEngineMeshColliderCombine::CombineMeshes() {
    MeshCollider* own = GetNode().Get<MeshCollider>();
    if (!own) {
        own = &GetNode().Add<MeshCollider>();
        own->material = material;
    }

    const auto combined = std::make_shared<Mesh>();
    const Mat4 worldToOwn = glm::inverse(GetNode().WorldMatrix());
    // An own material without a name means no filter, so parts of every material are joined.
    const SurfaceMaterial* wanted = own->material.name.empty() ? nullptr : &own->material;
    combinedGameOjects.clear();
    for (const MeshCollider* collider : FindEnabledMeshes(wanted)) {
        // An ignored collider leaves a null entry, so its geometry stays out of the mesh and
        // ToggleMeshCollider passes it over.
        Node* node = checkIgnoreList(*collider) ? nullptr : &collider->GetNode();
        combinedGameOjects.emplace_back(node);
        if (const MeshRef& part = collider->GetMesh(); node && part) {
            // The product takes a part's local points to the world and then into this node's
            // space. With this node at x = 10 and the part at x = 12, both unrotated and unscaled,
            // a point at 1 goes to 13 and ends at 3.
            AppendPlaced(combined->vertices, combined->indices, part->vertices, part->indices,
                         worldToOwn * node->WorldMatrix(), kWhite);
        }
    }
    // Parts without a mesh are switched off too, as their nodes are in the list.
    ToggleMeshCollider(false);
    Rebuild(*combined, "MeshCollider Combine Instance");
    own->SetMesh(combined);
}

void GameEngineMeshColliderCombine::ToggleMeshCollider(bool enable) {
    for (const Handle<Node>& node : combinedGameOjects) {
        // Nodes that are gone or have no collider any more are skipped.
        if (auto* collider = node ? node->Get<MeshCollider>() : nullptr) {
            collider->SetEnabled(enable);
        }
    }
}

void GameEngineMeshColliderCombine::MergeVertices() {
    MeshCollider* own = GetNode().Get<MeshCollider>();
    const MeshRef mesh = own ? own->GetMesh() : nullptr;
    // Besides the missing mesh, this rules out a division by zero in the percentage below.
    if (!mesh || mesh->vertices.empty()) return;

    const std::size_t before = mesh->vertices.size();
    MergeVertices(*mesh, mergeVerticesThreshold);
    own->SetMesh(mesh);
    const std::size_t removed = before - mesh->vertices.size();
    // Whole percent, rounded down: from 200 to 150 vertices is 50 * 100 / 200 = 25.
    LogInfo("Verts reduced from {} to {}\nRemoved {} Verts ({}%)", before, mesh->vertices.size(),
            removed, removed * 100 / before);
}

void GameEngineMeshColliderCombine::MergeVertices(Mesh& mesh, float threshold) {
    std::vector<Vertex> unique;
    std::vector<std::uint32_t> newIndexOf;
    for (const Vertex& vertex : mesh.vertices) {
        // Compares only with vertices already kept, so closeness does not chain. With threshold
        // 0.1 and vertices at 0, 0.05 and 0.12, the second merges into the first, but the third is
        // 0.12 away from it and is kept, giving indices 0, 0, 1.
        const auto near = std::ranges::find_if(unique, [&](const Vertex& kept) {
            return glm::distance(kept.position, vertex.position) <= threshold;
        });
        // Without a match this is the current size of `unique`, the very place the next line
        // fills. It has to come first, as push_back can invalidate `near`.
        newIndexOf.push_back(static_cast<std::uint32_t>(near - unique.begin()));
        if (near == unique.end()) unique.push_back(vertex);
    }
    // Triangles whose corners fell together stay in the list without area.
    for (std::uint32_t& index : mesh.indices) index = newIndexOf[index];
    mesh.vertices = std::move(unique);
    Rebuild(mesh, mesh.name);
}

bool GameEngineMeshColliderCombine::RemoveHiddenTrianglesFromInside() {
    MeshCollider* own = GetNode().Get<MeshCollider>();
    const MeshRef mesh = own ? own->GetMesh() : nullptr;
    if (!mesh || mesh->vertices.empty()) return false;

    // Out of the way of the rest of the scene, which would catch the rays.
    const Vec3 home = GetNode().LocalPosition();
    GetNode().SetPosition(GetNode().Position() + Vec3(999));
    Rebuild(*mesh, meshName + " (Temp)");
    // The collider needs this mesh before the first ray, because IsBackFace looks up the hit
    // triangle's number in the same index list.
    own->SetMesh(mesh);

    const std::size_t before = mesh->indices.size() / 3;
    // Collected apart, so that triangle numbers stay valid while rays are still being cast.
    std::vector<std::uint32_t> kept;
    for (std::size_t triangle = 0; triangle < before; ++triangle) {
        if (IsHidden(*mesh, triangle)) continue;
        std::copy_n(&mesh->indices[3 * triangle], 3, std::back_inserter(kept));
    }

    GetNode().SetLocalPosition(home);
    // Only indices are dropped; vertices that no triangle uses any more remain.
    mesh->indices = std::move(kept);
    Rebuild(*mesh, meshName);
    own->SetMesh(mesh);
    const std::size_t after = mesh->indices.size() / 3;
    LogInfo("Triangles reduced from {} to {}", before, after);
    return after < before;
}

// A triangle is hidden if rays along its normal from four points on it all meet the mesh's own
// surface from behind. One ray that escapes or meets something else first is enough to keep it.
bool GameEngineMeshColliderCombine::IsHidden(const Mesh& mesh, std::size_t triangle) const {
    constexpr float kCornerShare = 0.9f;
    constexpr float kLiftOff = 0.01f;
    const Corners corners = WorldCorners(GetNode(), mesh, triangle);
    const Vec3 normal = NormalOf(corners);
    // Without a normal there is no direction to cast in, so a triangle without area is kept.
    if (normal == Vec3(0)) return false;

    const Vec3 center = (corners[0] + corners[1] + corners[2]) / 3.0f;
    // Nine tenths of the way to each corner keeps the points inside the triangle, off the edges
    // shared with its neighbours.
    const std::array testPoints{Lerp(center, corners[0], kCornerShare),
                                Lerp(center, corners[1], kCornerShare),
                                Lerp(center, corners[2], kCornerShare), center};
    return std::ranges::all_of(testPoints, [&](Vec3 point) {
        // The small lift keeps the ray from hitting the triangle it starts on.
        const auto hit = Engine::Get<PhysicsWorld>().Raycast({.origin = point + kLiftOff * normal,
                                                              .direction = normal,
                                                              .maxDistance = 99,
                                                              .layerMask = 0xffff,
                                                              .hitBackFaces = true});
        return hit && IsBackFace(point, mesh, *hit);
    });
}

bool GameEngineMeshColliderCombine::checkIgnoreList(const MeshCollider& go) const {
    return std::ranges::any_of(IgnoreMeshColliders, [&go](const Handle<MeshCollider>& listed) {
        if (!listed) return false;
        const Vec3 apart = listed->GetNode().LocalPosition() - go.GetNode().LocalPosition();
        // Compares squared lengths, so the positions must be less than 1e-5 apart. It goes by
        // local position, not by which collider it is.
        return glm::dot(apart, apart) < 1e-10f;
    });
}

std::vector<MeshCollider*> GameEngineMeshColliderCombine::FindEnabledMeshes(
    const SurfaceMaterial* onlyOfThisMaterial) const {
    auto found = (searchRoot ? *searchRoot : GetNode()).GetAllInChildren<MeshCollider>();
    if (!onlyOfThisMaterial) return found;
    // With a material given, convex colliders are dropped even if their material matches.
    std::erase_if(found, [=](const MeshCollider* collider) {
        return collider->IsConvex() || collider->material != *onlyOfThisMaterial;
    });
    return found;
}

bool GameEngineMeshColliderCombine::IsBackFace(Vec3 start, const Mesh& mesh,
                                               const RayHit& hit) const {
    const bool isOwnTriangle = hit.collider == GetNode().Get<MeshCollider>() && hit.triangle >= 0 &&
                               hit.triangle < std::ssize(mesh.indices) / 3;
    if (!isOwnTriangle) return false;
    const Vec3 normal = NormalOf(WorldCorners(GetNode(), mesh, hit.triangle));
    // Above zero, the normal points along the ray, which therefore comes from behind. For a ray
    // going up, a normal of (0, 1, 0) gives 1 and counts as back, (0, -1, 0) gives -1 and does
    // not.
    return glm::dot(normal, NormalizedOrZero(hit.point - start)) > 0;
}

bool GameEngineMeshColliderCombine::IsBackFace(Vec3 start, const Mesh& mesh,
                                               std::span<const RayHit> hits) const {
    constexpr float kNoHit = 999;
    constexpr float kTolerance = 0.001f;
    float back = kNoHit, front = kNoHit;
    for (const RayHit& hit : hits) {
        // Whatever is not a back face of this mesh counts as front, hits on other colliders
        // included.
        float& nearest = IsBackFace(start, mesh, hit) ? back : front;
        nearest = std::min(nearest, glm::distance(start, hit.point));
    }
    // True if the nearest back face is no farther than the nearest front, give or take the
    // tolerance: back 5 and front 4.9995 pass, as 4.9995 >= 4.999. With front hits only, back
    // stays 999 and a front at 5 fails.
    return !hits.empty() && front >= back - kTolerance;
}

int GameEngineMeshColliderCombine::Contains(std::span<const SurfaceMaterial> list,
                                            const SurfaceMaterial& wanted) {
    // Gives the index of the first equal material, or -1.
    const auto found = std::ranges::find(list, wanted);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace dravelin
