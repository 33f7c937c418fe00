/*
 * Renders small scenes into a square offscreen picture and compares single pixels with colours
 * worked out by hand. The fixture owns the engine, the camera and the last picture; a test places
 * its drawables, calls Draw and then looks up pixels by world point or by screen position. Pixels
 * come from the last picture but world points are projected with the current camera, so Draw has
 * to be called again after either the scene or the camera changes.
 */
#include <gmock/gmock.h>

#include "platform/render/drawables/blob_shadow.h"
#include "platform/render/drawables/skinned_drawable.h"
#include "platform/render/drawables/trail.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"
#include "support/offscreen_view.h"

namespace dravelin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr int kSide = 128;
const Rect kWholeScreen{Vec2(0), Vec2(kSide)};

testing::Matcher<Pixel> Shows(Color color) {
    const auto near = [](float part) {
        // Each channel may be off by 4 steps: a part of 0.25 becomes 63 and accepts 59 to 67.
        // Alpha is not compared.
        const int value = static_cast<int>(part * 255);
        return testing::MatcherCast<int>(
            testing::AllOf(testing::Ge(value - 4), testing::Le(value + 4)));
    };
    return testing::AllOf(testing::Field("r", &Pixel::r, near(color.r)),
                          testing::Field("g", &Pixel::g, near(color.g)),
                          testing::Field("b", &Pixel::b, near(color.b)));
}

MaterialRef Plain(Color color) { return MakeMaterial({.shader = Shader::Unlit, .color = color}); }

MeshRef Square(float half = 1) {
    return MeshBuilder()
        .Quad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0})
        .Build();
}

Drawable& Put(MeshRef mesh, MaterialRef material, Vec3 position = {}) {
    Node& node = CreateNode("Thing");
    node.SetPosition(position);
    return node.Add<Drawable>(std::move(mesh), std::move(material));
}

/// A camera that looks along +z at the origin, against blue.
struct Drawing : testing::Test {
    Drawing() {
        Engine::Get<Screen>().size = Vec2i(kSide);
        camera.GetNode().SetPosition({0, 0, -10});
        camera.background = Camera::Background::Color;
        camera.backgroundColor = kBlue;
    }

    void Draw() { picture = view.Draw(); }
    // Screen positions count y upwards from the bottom, while row 0 of a picture is its top.
    Pixel OnScreen(Vec2i pixel) const { return picture.At(pixel.x, kSide - 1 - pixel.y); }
    Pixel At(Vec3 world) const { return OnScreen(Vec2i(camera.WorldToScreen(world))); }

    // The engine has to stay the first member: the initializers of the settings and the camera
    // below already need it, and it must outlive the rest.
    Engine engine;
    Owner owner;
    OffscreenView view;
    GraphicsSettings& settings = Engine::Get<GraphicsSettings>();
    Camera& camera = CreateNode("Camera").Add<Camera>();
    Picture picture;
};

TEST_F(Drawing, NearerSurfacesHideAndBlendOverFartherOnesAtEveryLevel) {
    const MaterialRef glass = Plain(kWhite);
    glass->blend = Blend::Alpha;
    // The nearer pane is added first, so drawing in order of creation would give the wrong mix.
    // From far to near, red under half green is (0.5, 0.5, 0), and half black on top makes (0.25,
    // 0.25, 0). The other order would end at (0.25, 0.5, 0).
    Put(Square(), glass, {0, 0, -2}).tint = kBlack.WithAlpha(0.5f);
    Put(Square(), glass, {0, 0, -1}).tint = kGreen.WithAlpha(0.5f);
    Put(Square(2), Plain(kRed));
    Put(Square(4), Plain(kWhite), {0, 0, 1});
    Put(Square(), Plain(kGreen), {3, 3, 0}).OwnMaterial().blend = Blend::Additive;

    for (int level = 0; level < GraphicsSettings::kLevelCount; ++level) {
        settings.SetLevel(level);
        Draw();
        EXPECT_THAT(At({0, 0, 0}), Shows({0.25f, 0.25f, 0})) << level;
        EXPECT_THAT(At({1.7f, 0, 0}), Shows(kRed)) << level;
        // The line of sight through this point crosses z = 1 at x = 3.85 * 11 / 10 = 4.2, just
        // past the white square's edge at 4. Green is therefore added to the blue background
        // alone.
        EXPECT_THAT(At({3.85f, 3, 0}), Shows({0, 1, 1})) << level;
    }
}

TEST_F(Drawing, MirroredThingsKeepTheirFrontsAndBacksStayHidden) {
    const MaterialRef red = Plain(kRed);
    Put(Square(), Plain(kRed), {-3, 0, 0}).GetNode().SetLocalScale({-1, 1, 1});
    // This square shares its material with the unmirrored one below, so which side is the front
    // has to be settled for each drawable, not for each material.
    Put(Square(), red).GetNode().SetLocalScale({-1, 1, 1});
    Put(Square(), red, {3, 0, 0}).GetNode().SetRotation(FromEuler(0, 180, 0));
    Draw();
    EXPECT_THAT(At({-3, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({3, 0, 0}), Shows(kBlue));

    // The change is made on the shared material after it has been drawn once, and must reach the
    // next picture.
    red->twoSided = true;
    Draw();
    EXPECT_THAT(At({3, 0, 0}), Shows(kRed));
}

TEST_F(Drawing, SkinFollowsInactiveBonesIntoView) {
    Node& figure = CreateNode("Figure");
    figure.SetPosition({100, 0, 0});
    Node& hip = figure.AddChild("Hip");
    Node& foot = hip.AddChild("Foot");
    foot.SetLocalPosition({0, -3, 0});
    MeshBuilder model;
    model.Bone(0).Sphere({}, 1).Section(1).Bone(1).Sphere({0, -3, 0}, 1);
    figure.Add<SkinnedDrawable>(model.Build(), Plain(kRed), figure, std::array{&hip, &foot})
        .SetMaterial(Plain(kGreen), 1);

    hip.SetActive(false);
    // The figure's own node stays at x = 100, out of view, so culling has to go by where the bones
    // are. The quarter turn about z swings the foot from (0, -3, 0) to (3, 0, 0).
    hip.SetPosition({0, 0, 0});
    hip.SetRotation(FromEuler(0, 0, 90));
    Draw();
    EXPECT_THAT(At({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({3, 0, 0}), Shows(kGreen));
    EXPECT_THAT(At({0, -3, 0}), Shows(kBlue));
}

TEST_F(Drawing, TexturesAreUprightFollowEditsAndHaveHoles) {
    Picture sheet({1, 16});
    // The first 8 of 16 rows are the upper half. The other rows stay below the alpha cutoff, so
    // the background shows through them.
    std::fill_n(sheet.pixels.begin(), 8, Pixel{255, 0, 0, 255});
    const auto texture = std::make_shared<Texture>(sheet, Sampling{.repeat = true});
    Material& material = Put(Square(4), Plain(kWhite)).OwnMaterial();
    material.texture = texture;
    material.alphaCutoff = 0.5f;
    Draw();
    EXPECT_THAT(At({0, 2, 0}), Shows(kRed));
    EXPECT_THAT(At({0, -2, 0}), Shows(kBlue));

    std::fill_n(texture->Edit().pixels.begin(), 8, Pixel{0, 255, 0, 255});
    // Half a texture height moves the painted rows to the lower half, and repeating wraps the
    // clear ones round to the top.
    material.textureOffset = {0, 0.5f};
    Draw();
    EXPECT_THAT(At({0, 2, 0}), Shows(kBlue));
    EXPECT_THAT(At({0, -2, 0}), Shows(kGreen));
}

TEST_F(Drawing, AShrunkenSpriteTakesNoColourFromItsClearPixels) {
    Picture dots(Vec2i(256));
    // The width is even, so every second column is opaque white and the columns between stay
    // clear.
    for (std::size_t i = 0; i < dots.pixels.size(); i += 2) dots.pixels[i] = {255, 255, 255, 255};
    CreateNode("Sprite").Add<WorldSprite>(std::make_shared<Texture>(dots), Vec2(2));
    Draw();
    // Half coverage by white over blue gives (0.5, 0.5, 1). Black mixed in from the clear pixels
    // would darken it to (0.25, 0.25, 0.75).
    EXPECT_THAT(At({0, 0, 0}), Shows({0.5f, 0.5f, 1}));
}

TEST_F(Drawing, TheSunCastsShadowsAboveTheLowLevelAndBlobsStandInBelow) {
    constexpr Color kLawn = Color::Hex(0x47AE45);
    // The light heads towards +x and falls at 55 degrees, so the shadow of the ball at height 6
    // lands at x = 6 / tan(55) = 4.2.
    CreateNode("Sun").Add<Sun>().GetNode().SetRotation(FromEuler(55, 90, 0));
    Put(MeshBuilder().Plane({}, {120, 80}).Build(), MakeMaterial({.color = kLawn}))
        .receivesShadows = true;
    Drawable& ball = Put(MeshBuilder().Sphere({}, 1.5f).Build(), MakeMaterial(), {0, 6, 0});
    ball.castsShadows = true;
    ball.GetNode().Add<BlobShadow>(2.0f);

    struct Shot {
        Vec3 position;
        float fieldOfView;
    };
    // A distant narrow lens, a close wide one and one in between must all put the shadow in the
    // same place.
    for (const Shot& shot : {Shot{{0, 92, -132}, 12}, {{0, 4, -7}, 80}, {{0, 12, -30}, 60}}) {
        camera.GetNode().SetPosition(shot.position);
        camera.GetNode().LookAt({0, 0, 0});
        camera.fieldOfView = shot.fieldOfView;
        for (int level = 0; level < GraphicsSettings::kLevelCount; ++level) {
            SCOPED_TRACE(testing::Message() << "lens " << shot.fieldOfView << ", level " << level);
            settings.SetLevel(level);
            Draw();
            const Pixel below = At({0, 0, 0});
            const Pixel alongTheRays = At({4.2f, 0, 0});
            // The lit lawn has a green of 174, so a value below 135 is clearly in shade. At level
            // 0 the dark spot is straight below the ball; at higher levels it lies along the rays.
            EXPECT_LT((level == 0 ? below : alongTheRays).g, 135);
            EXPECT_THAT(level == 0 ? alongTheRays : below, Shows(kLawn));
        }
    }
}

TEST_F(Drawing, FogFadesFarThingsIntoTheHorizon) {
    auto& sky = CreateNode("Sky").Add<Sky>();
    // Only the look is assigned, so the component itself stays as it is, while look fields not
    // named here return to their defaults.
    static_cast<SkyLook&>(sky) = {.horizon = kGreen, .fog = true, .fogStart = 5, .fogEnd = 15};
    Put(Square(), Plain(kRed));
    Draw();
    // The square is 10 away, halfway between the fog's start at 5 and end at 15, so red and green
    // mix equally.
    EXPECT_THAT(At({0, 0, 0}), Shows({0.5f, 0.5f, 0}));
}

TEST_F(Drawing, ATrailFollowsThePathAndRunsOut) {
    Node& ball = CreateNode("Ball");
    ball.Add<Trail>().startWidth = 2;
    for (int x = -3; x <= 3; ++x) {
        ball.SetPosition(Vec3(x, 0, 0));
        engine.RunFrame();
    }
    Draw();
    // The background has no red, so the red channel measures the trail alone: stronger near the
    // ball and weaker towards the old end.
    EXPECT_GT(At({2, 0, 0}).r, At({-2, 0, 0}).r);
    EXPECT_GT(At({-2, 0, 0}).r, 100);

    engine.RunFrames(30);
    Draw();
    EXPECT_THAT(At({2, 0, 0}), Shows(kBlue));
}

TEST_F(Drawing, ACanvasViewShowsItsOwnLayerClippedAndOnAClearBackground) {
    Put(Square(3), Plain(kRed)).GetNode().layer = 5;
    camera.visibleLayers = LayerBit(0);
    auto& preview = camera.GetNode().Add<Camera>();
    preview.target = Camera::Target::Canvas;
    preview.visibleLayers = LayerBit(5);
    Engine::Get<Overlay>().onDrawCanvas.Subscribe(owner, [&](OverlayList& list) {
        // The second rectangle clips the first: the view is 64 high but only its lower 32 rows
        // show. Half opacity mixes its red with the blue behind to (0.5, 0, 0.5).
        list.AddView(preview, {{0, 0}, {64, 64}}, {{0, 0}, {64, 32}}, kWhite.WithAlpha(0.5f));
        list.AddView(preview, {{64, 64}, {128, 128}}, kWholeScreen, kWhite);
    });
    Draw();
    EXPECT_THAT(OnScreen({32, 28}), Shows({0.5f, 0, 0.5f}));
    EXPECT_THAT(OnScreen({32, 36}), Shows(kBlue));
    EXPECT_THAT(OnScreen({96, 96}), Shows(kRed));
    // The square does not reach this corner of the view, and the main camera's blue has to show
    // through there.
    EXPECT_THAT(OnScreen({66, 66}), Shows(kBlue));
}

TEST_F(Drawing, TilesAreCulledAndBatchedAndTheirCopiesFreed) {
    std::vector<Node*> tiles;
    MaterialRef material = Plain(kWhite);
    material->texture = std::make_shared<Texture>(Picture(Vec2i(4)));
    for (const float x : {-2, 0, 2, 50})
        tiles.push_back(&Put(Square(), material, {x, 0, 0}).GetNode());
    // From here on only the tiles hold the material, so its texture can go when the last of them
    // does.
    material.reset();
    Node& ball = Put(MeshBuilder().Sphere({}, 1).Build(), Plain(kRed)).GetNode();
    Draw();
    const RenderStats before = view.Stats();
    // The three tiles in view share one call although each has its own mesh, and the ball takes
    // the other. The tile at x = 50 is culled.
    EXPECT_EQ(before.drawCalls, 2);

    ball.Destroy();
    // A destroyed node can still be touched within its frame, so a frame has to pass before the
    // counts are taken.
    engine.RunFrame();
    Draw();
    // Three visible tiles of two triangles each.
    EXPECT_EQ(view.Stats().triangles, 6);
    EXPECT_EQ(view.Stats().meshes, before.meshes - 1);
    EXPECT_EQ(view.Stats().textures, 1);

    for (Node* tile : tiles) tile->Destroy();
    engine.RunFrame();
    Draw();
    EXPECT_EQ(view.Stats().textures, 0);
}

}  // namespace
}  // namespace dravelin
