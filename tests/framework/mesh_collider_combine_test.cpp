/*
 * Combines box colliders under one node into a single mesh on another node, then checks what is
 * taken over, how vertices merge and which triangles are dropped. AddBox supplies the sources, and
 * the fixture points the combiner at their parent and gives it the same material. CombineMeshes
 * has to run before the merging and triangle removal that work on its mesh.
 */
#include "framework/physics/mesh_collider_combine.h"

#include "framework_test_base.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {
namespace {

class ColliderCombine : public FrameworkTest {
protected:
    ColliderCombine() {
        combiner.searchRoot = stand;
        combiner.material = concrete;
        combiner.GetNode().SetPosition({5, 0, 0});
    }
    MeshCollider& AddBox(Vec3 center, Vec3 size) {
        Node& node = stand.AddChild("Box");
        node.SetPosition(center);
        auto& collider = node.Add<MeshCollider>(MeshBuilder().Box(Vec3(0), size).Build());
        collider.material = concrete;
        return collider;
    }
    const Mesh& Combined() { return *combiner.GetNode().Get<MeshCollider>()->GetMesh(); }

    const SurfaceMaterial concrete{"Concrete"};
    Node& stand = CreateNode("Stand");
    GameEngineMeshColliderCombine& combiner =
        CreateNode("Combined").Add<GameEngineMeshColliderCombine>();
};

TEST_F(ColliderCombine, TakesOverTheCollidersOfItsMaterialThatAreNotIgnored) {
    MeshCollider& taken = AddBox({0, 0, 0}, Vec3(2));
    MeshCollider& ignored = AddBox({0, 4, 0}, Vec3(2));
    // Shares the centre of the ignored box and stays enabled with it, although the ignore list
    // does not name it.
    MeshCollider& besideIgnored = AddBox({0, 4, 0}, Vec3(1));
    MeshCollider& convex = AddBox({0, 8, 0}, Vec3(2));
    MeshCollider& grass = AddBox({0, 12, 0}, Vec3(2));
    convex.SetConvex(true);
    grass.material.name = "Grass";
    combiner.IgnoreMeshColliders = {nullptr, ignored};

    combiner.CombineMeshes();
    EXPECT_EQ(combiner.combinedGameOjects,
              (std::vector<Handle<Node>>{taken.GetNode(), nullptr, nullptr}));
    EXPECT_FALSE(taken.IsEnabled());
    for (auto* left : {&ignored, &besideIgnored, &convex, &grass}) EXPECT_TRUE(left->IsEnabled());
    // The combiner's node is at x = 5, yet the ray meets the mesh near x = 0, so the mesh keeps
    // the world position of its source. From z = -9 to the front face at z = -1 is 8.
    const auto hit = Engine::Get<PhysicsWorld>().Raycast({{0.2f, 0.1f, -9}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &combiner.GetNode());
    EXPECT_NEAR(hit->distance, 8, 0.01f);

    combiner.MergeVertices();
    // A box has 6 faces of 4 vertices, 24 in all, but 8 distinct corners; 16 of 24 is 66.7%,
    // printed without its fraction.
    EXPECT_TRUE(log.Contains("Verts reduced from 24 to 8\nRemoved 16 Verts (66%)"));
}

TEST_F(ColliderCombine, MergesVerticesUpToAndIncludingTheThreshold) {
    Mesh mesh{.vertices = {{Vec3(0)}, {Vec3(0.1f, 0, 0)}, {Vec3(0, 0.1001f, 0)}},
              .indices = {0, 1, 2}};
    GameEngineMeshColliderCombine::MergeVertices(mesh, 0.1f);
    // The vertex at 0.1 joins the first and the one at 0.1001 does not, so old index 2 becomes 1.
    // The collapsed triangle keeps its three indices.
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 0, 1}));
    EXPECT_EQ(mesh.vertices.size(), 2u);
}

TEST_F(ColliderCombine, RemovesOnlyTheFaceThatIsBuriedInAnotherBox) {
    EXPECT_FALSE(combiner.RemoveHiddenTrianglesFromInside());
    AddBox({0, 0, 0}, Vec3(4));
    // Spans y = 1 to 3 while the big box ends at y = 2, so its bottom face alone is wholly inside
    // and costs 2 of the 24 triangles.
    AddBox({0.3f, 2, 0.2f}, {1, 2, 1});
    combiner.CombineMeshes();
    EXPECT_TRUE(combiner.RemoveHiddenTrianglesFromInside());
    EXPECT_TRUE(log.Contains("Triangles reduced from 24 to 22"));
    EXPECT_EQ(Combined().name, "Combined_Meshes");
    EXPECT_EQ(combiner.GetNode().Position(), Vec3(5, 0, 0));
    EXPECT_FALSE(combiner.RemoveHiddenTrianglesFromInside());
}

}  // namespace
}  // namespace dravelin
