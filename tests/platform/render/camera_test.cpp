/*
 * Checks how cameras map points to the screen, which of them are drawn and which drawables they
 * can see, all without a window. Each test starts its own engine, because cameras find each other
 * through the running scene and a drawable asks them whether it is visible. The last test covers
 * materials shared between drawables.
 */
#include "platform/render/camera.h"

#include <gmock/gmock.h>

#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

TEST(Camera, ProjectsPointsOntoTheScreenWithoutAWindow) {
    Engine engine;
    Node& node = CreateNode("Camera");
    node.SetPosition({0, 10, -10});
    node.SetRotation(FromEuler(45, 0, 0));
    auto& camera = node.Add<Camera>();
    camera.fieldOfView = 90;

    // The camera looks 45 degrees down at the origin from sqrt(100 + 100) = 14.14 away. With a 90
    // degree view, half the height equals the distance, so an offset of 14.14 sideways is 320
    // pixels. The last point lies behind the camera and keeps a negative depth.
    const float distance = std::sqrt(200.0f);
    struct Case {
        Vec3 world, screen;
    };
    for (const Case& c : {Case{{0, 0, 0}, {568, 320, distance}},
                          {{distance, 0, 0}, {568 + 320, 320, distance}},
                          {{0, 10, 10}, {568, 640, distance}},
                          {{0, 20, -20}, {568, 320, -distance}}}) {
        EXPECT_LT(glm::distance(camera.WorldToScreen(c.world), c.screen), 0.01f) << c.screen.x;
    }
}

TEST(Camera, ALaterBackgroundHidesEarlierCameras) {
    Engine engine;
    auto& top = CreateNode("Top").Add<Camera>();
    top.order = 1;
    top.background = Camera::Background::EarlierCameras;
    auto& main = CreateNode("Main").Add<Camera>();
    main.isMain = true;
    auto& closeUp = CreateNode("CloseUp").Add<Camera>();
    CreateNode("Preview").Add<Camera>().target = Camera::Target::Canvas;

    // The close-up shares the main camera's order but was created later, so its background covers
    // it. The top camera clears nothing, and the canvas one never reaches the screen.
    EXPECT_THAT(Camera::OnScreen(), ElementsAre(&closeUp, &top));
    closeUp.SetEnabled(false);
    EXPECT_THAT(Camera::OnScreen(), ElementsAre(&main, &top));
    EXPECT_EQ(Camera::Main(), &main);
    main.GetNode().Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Drawable, IsVisibleWhileACameraOnItsLayerSeesAnyOfIt) {
    Engine engine;
    auto& camera = CreateNode("Camera").Add<Camera>();
    camera.farPlane = 100;
    camera.visibleLayers = LayerBit(0);
    Node& node = CreateNode("Box");
    auto& box = node.Add<Drawable>(MeshBuilder().Box({}, Vec3(2)).Build(), MakeMaterial());

    struct Case {
        Vec3 position;
        int layer;
        bool visible;
    };
    // The box reaches 1 from its centre. At 102 its near side is at 101, past the far plane, while
    // at 11.5 to the side its centre is out of view but an edge is still in.
    for (const Case& c : {Case{{0, 0, 10}, 0, true},
                          {{0, 0, 10}, 3, false},
                          {{0, 0, -10}, 0, false},
                          {{0, 0, 102}, 0, false},
                          {{11.5f, 0, 10}, 0, true},
                          {{13, 0, 10}, 0, false}}) {
        node.SetPosition(c.position);
        node.layer = c.layer;
        EXPECT_EQ(box.IsVisible(), c.visible) << c.position.x << " " << c.position.z;
    }

    // The box stands at x = 13, so this stretches one corner to x = 0, in front of the camera.
    // Raising the version tells the drawable that its bounds are out of date.
    box.mesh->vertices[0].position.x = -13;
    ++box.mesh->version;
    EXPECT_TRUE(box.IsVisible());
    node.SetActive(false);
    EXPECT_FALSE(box.IsVisible());
}

TEST(Drawable, CopiesASharedMaterialOnceForItself) {
    Engine engine;
    const MaterialRef kit = MakeMaterial({.name = "Kit"});
    auto& drawable = CreateNode("Figure").Add<Drawable>(nullptr, kit);

    Material& own = drawable.OwnMaterial();
    own.shader = Shader::Unlit;
    EXPECT_EQ(own.name, "Kit");
    EXPECT_EQ(&drawable.OwnMaterial(), &own);
    // Going back to the shared material gives up the private copy, so the next call has to copy
    // again or the black would end up in the kit.
    drawable.SetMaterial(kit);
    drawable.OwnMaterial().color = kBlack;
    EXPECT_EQ(kit->shader, Shader::Lit);
    EXPECT_EQ(kit->color, kWhite);
}

}  // namespace
}  // namespace dravelin
