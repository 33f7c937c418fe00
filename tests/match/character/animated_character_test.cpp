/*
 * Checks the figure's body in its three aspects: the switch between animation and ragdoll, the
 * meshes built for its looks, and the recolouring of its parts. The ragdoll test steps a rig
 * through time on a lawn of its own, whereas the mesh tests build or prepare a mesh and inspect it
 * directly. Nothing is compared with a stored picture; triangle counts, vertex places and pixels
 * decide.
 */
#include <gtest/gtest.h>

#include "data/definitions/enum_names.h"
#include "figure_rig.h"
#include "match/character/mesh_uv_colorizer.h"
#include "match/character/model/figure_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/skinned_drawable.h"

namespace dravelin {
namespace {

TEST(AnimatedCharacter, FallsAsARagdollSettlesAndReturnsToItsAnimator) {
    FigureRig rig;
    Engine::Get<PhysicsWorld>().SetGravity({0, -33, 0});
    // The box is 2 high and its centre lies 1 below the origin, which puts its top at height 0,
    // where the figure stands.
    CreateNode("Lawn").Add<BoxCollider>(Vec3(200, 2, 200), -kUp);
    rig.RunSeconds(1);
    EXPECT_NEAR(rig.model.transformLeftFoot->Position().y, 0.1f, 0.03f);
    EXPECT_FALSE(rig.model.bonePelvis->IsActive());

    // The second fall shows that the return to the animator left the ragdoll fit to be used again.
    for (int fall = 0; fall < 2; ++fall) {
        rig.animator.Play("Run");
        rig.RunSeconds(0.2f);
        rig.model.EnableRagdoll();
        // Thrown on its own at 120 against a gravity of 33, a body would climb for 3.6 s and still
        // be in the air after 4. The throw goes to the pelvis alone, and the jointed body as a
        // whole must be down and at rest by then.
        rig.model.bodyPelvis->SetVelocity({25, 120, 0});
        rig.RunSeconds(4);
        EXPECT_LT(rig.model.bodyHead->Position().y, 0.8f);
        EXPECT_GT(rig.model.bodyPelvis->Position().x, 2);
        for (const RigidBody* body : rig.model.ragdollBodyParts) {
            EXPECT_GT(body->Position().y, 0) << body->GetNode().name;
            EXPECT_LT(glm::length(body->Velocity()), 0.3f) << body->GetNode().name;
        }

        rig.model.EnableAnimation();
        rig.animator.Play("Idle0");
        rig.RunSeconds(0.1f);
        // The pelvis has been flung more than 2 units away, yet the head must be back above the
        // origin: the animated bones follow the figure, not the place where the ragdoll lay.
        EXPECT_LT(glm::distance(rig.model.boneHead->Position(), Vec3(0, 2.5f, 0)), 0.2f);
    }
}

TEST(AnimatedCharacter, IsDrawnFinelyOnlyWhileItIsLargeInThePicture) {
    FigureRig rig;
    auto& camera = CreateNode("Camera").Add<Camera>();
    const auto trianglesFrom = [&](float distance) {
        camera.GetNode().SetPosition({0, 2, -distance});
        // Preparing the mesh for a camera is what picks the level of detail, so the triangles can
        // be counted without drawing a frame.
        rig.model.meshRenderer->PrepareMesh(camera);
        return rig.model.meshRenderer->mesh->indices.size() / 3;
    };
    EXPECT_GT(trianglesFrom(5), 2000u);
    EXPECT_LT(trianglesFrom(30), 540u);
}

// Runs through the values of one field of the appearance and leaves the others at their defaults.
// The values are made from the indices of kEnumNames, so the enum has to count up from 0 without
// gaps.
template <class Enum>
void ExpectEachToShowWithinBudget(Enum FigureAppearance::*field) {
    std::vector<std::vector<Vec3>> shapes;
    for (std::size_t value = 0; value < kEnumNames<Enum>.size(); ++value) {
        SCOPED_TRACE(kEnumNames<Enum>[value]);
        FigureAppearance look;
        look.*field = static_cast<Enum>(value);
        const MeshRef mesh = BuildFigureMesh(look, FigureDetail::Far);
        EXPECT_EQ(mesh->SectionCount(), 2u);
        EXPECT_LT(mesh->indices.size() / 3, 720u);
        std::vector<Vec3> shape;
        for (const Vertex& vertex : mesh->vertices) shape.push_back(vertex.position);
        // Only positions are compared, and exactly: two looks that differ in nothing but colour
        // would count as the same shape. The search comes before the push, or each shape would
        // find itself.
        EXPECT_EQ(std::ranges::count(shapes, shape), 0);
        shapes.push_back(shape);
        const MeshRef fine = BuildFigureMesh(look, FigureDetail::Near);
        // A normal of zero length, as a collapsed triangle can give, would fail here.
        for (const Vertex& vertex : fine->vertices) {
            ASSERT_NEAR(glm::length(vertex.normal), 1, 0.01f);
        }
    }
}

// Shapes are compared within one field only. The default look turns up again in each call, so a
// list shared by the calls would report it as a duplicate.
TEST(AnimatedCharacter, EveryLookHasItsOwnShapeWithinTheTriangleBudget) {
    ExpectEachToShowWithinBudget(&FigureAppearance::build);
    ExpectEachToShowWithinBudget(&FigureAppearance::outfit);
    ExpectEachToShowWithinBudget(&FigureAppearance::hair);
    ExpectEachToShowWithinBudget(&FigureAppearance::hat);
    ExpectEachToShowWithinBudget(&FigureAppearance::face);
    ExpectEachToShowWithinBudget(&FigureAppearance::accessory);
}

TEST(MeshUvColorizer, MovesOnePartToARowOfThePaletteAndPaintsThatCell) {
    Engine engine;
    const auto mesh = std::make_shared<Mesh>();
    // The first vertex belongs to the shorts. The second differs from it in u and the third in v,
    // so these two show that neither a neighbouring column nor another row moves along.
    mesh->vertices = {{.uv = {0.3f, 0.9f}}, {.uv = {0.1f, 0.9f}}, {.uv = {0.3f, 0.5f}}};
    const auto palette = std::make_shared<Texture>(Picture({10, 10}));
    Node& node = CreateNode("Model");
    auto& drawable = node.Add<Drawable>(mesh, MakeMaterial({.texture = palette}));
    auto& colorizer = node.Add<GameEngineAnimatedCharacterMeshUVColorizer>();
    colorizer.meshRenderer = drawable;
    colorizer.parts = {"Shirt", "Shorts"};

    colorizer.Colorize(colorizer.GetPartIndex("Shorts"), 1);
    // Later calls replace earlier ones instead of adding up: 1.5 is 0.9 plus three rows of 0.2,
    // the way from row 1 to row 4. The part that is not in the list must change nothing.
    colorizer.Colorize(1, 2);
    colorizer.Colorize(1, 4);
    colorizer.Colorize(colorizer.GetPartIndex("Cape"), 1);
    EXPECT_FLOAT_EQ(drawable.mesh->vertices[0].uv.y, 1.5f);
    EXPECT_FLOAT_EQ(drawable.mesh->vertices[1].uv.y, 0.9f);
    EXPECT_FLOAT_EQ(drawable.mesh->vertices[2].uv.y, 0.5f);
    // The mesh that was passed in stays as it was; the drawable now has one of its own, so figures
    // sharing the original keep their colours.
    EXPECT_FLOAT_EQ(mesh->vertices[0].uv.y, 0.9f);

    const Pixel white{255, 255, 255, 255};
    colorizer.ModifyColor(1, 2, kWhite, true);
    EXPECT_EQ(palette->Pixels().At(3, 5), white);
    // The painted cell is 4 of the palette's 100 pixels, and the rest must stay untouched.
    EXPECT_EQ(std::ranges::count(palette->Pixels().pixels, white), 4);
}

}  // namespace
}  // namespace dravelin
