// One picture with a little of everything that the engine does.

#include <stdexcept>

#include "data/definitions/figure_appearance.h"
#include "match/character/animated_character.h"
#include "match/character/figure_animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/graphics/camera_view.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/particles/particle_drawable.h"
#include "platform/physics/cloth.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/skinned_drawable.h"
#include "platform/render/graphics_settings.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene_loader.h"
#include "shots.h"
#include "support/gallery/gallery.h"
#include "ui/scroll/scroll_view.h"

namespace dravelin {
namespace {

// The drawn sphere and the ball's collider both take this radius, so the net gives way where the
// ball is seen to touch it.
constexpr float kBallRadius = 0.335f;
// Width and height in the net's own plane. The posts, the mesh, the texture's scale and the test
// for pinned knots derive from it, so a change here carries through to them.
constexpr Vec2 kNetSize{4, 3};
constexpr Vec3 kNetFoot{0.2f, 0, 2};

void BuildLawn() {
    Node& eye = CreateNode("Camera");
    eye.SetPosition({1.2f, 3.6f, -10.5f});
    eye.LookAt({1.2f, 1.3f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 42;
    camera.visibleLayers = LayerBit(0);
    Node& sun = CreateNode("Sun");
    sun.SetRotation(FromEuler(48, 55, 0));
    sun.Add<Sun>().litLayers = LayerBit(0);

    // Sixty stripes, each 3 wide, at x from -90 to 87. For negative odd stripes the remainder is
    // -1, which still counts as true, so the two greens go on alternating across zero.
    MeshBuilder stripes;
    for (int stripe = -30; stripe < 30; ++stripe) {
        stripes.Paint(Color::Hex(stripe % 2 ? 0x47AE45 : 0x3DA03E))
            .Plane({stripe * 3, 0, 20}, {3, 80});
    }
    Node& lawn = CreateNode("Lawn");
    lawn.Add<Drawable>(stripes.Build(), MakeMaterial()).receivesShadows = true;
    // The box is 2 high with its centre at -1, so its top lies at height 0, level with the drawn
    // lawn.
    lawn.Add<BoxCollider>(Vec3(99, 2, 99), Vec3(0, -1, 0));
}

GameEngineAnimatedCharacter& AddRunner(Vec3 place, const std::string& kit) {
    Node& figure = CreateNode("Figure");
    figure.SetPosition(place);
    Animator& animator = AddFigureAnimator(figure);
    const FigureAppearance look{
        .kit = MakeMaterial({.texture = LoadTexture("Characters/Textures/" + kit)})};
    auto& model = GameEngineAnimatedCharacter::InstantiateCharacter(
        look, figure, nullptr, place, FromEuler(0, 110, 0), &animator);
    model.meshRenderer->castsShadows = true;
    animator.Play("Run");
    return model;
}

/// In the plane of its node's x and y.
Cloth& AddNet() {
    // Maps u and v from 0 to 1 onto the net, centred on x and standing on y = 0: (0, 0) becomes
    // (-2, 0, 0) and (1, 1) becomes (2, 3, 0). The frame and the mesh share this mapping, so the
    // cloth's edges meet the posts.
    const auto point = [](Vec2 uv) { return Vec3((uv - Vec2(0.5f, 0)) * kNetSize, 0); };
    Node& net = CreateNode("Net");
    net.SetPosition(kNetFoot);
    net.SetRotation(FromEuler(0, 58, 0));
    MeshBuilder frame;
    frame.Capsule(point({0, 0}), point({0, 1}), 0.08f)
        .Capsule(point({0, 1}), point({1, 1}), 0.08f)
        .Capsule(point({1, 1}), point({1, 0}), 0.08f);
    net.AddChild("Frame").Add<Drawable>(frame.Build(), MakeMaterial()).castsShadows = true;

    const MeshRef mesh = MeshBuilder().Surface({14, 11}, point).Build();
    net.Add<Drawable>(mesh, MakeMaterial({.shader = Shader::Unlit,
                                          .texture = LoadTexture("match/net", {.repeat = true}),
                                          .textureScale = kNetSize * 4.0f,
                                          .blend = Blend::Alpha,
                                          .twoSided = true}));
    const auto isOnRim = [](Vec3 knot) {
        // How far the knot lies inside the nearest side and the nearest of top and bottom. At (-2,
        // 1) that is (0, 1), so the knot is pinned; at (0, 1.5) it is (2, 1.5), so it hangs free.
        // The bottom edge is pinned too, although no bar is drawn there. The small tolerance
        // absorbs rounding.
        const Vec2 inset = kNetSize / 2.0f - glm::abs(Vec2(knot.x, knot.y - kNetSize.y / 2));
        return std::min(inset.x, inset.y) < 0.01f;
    };
    return net.Add<Cloth>(mesh, ClothSetup{.isPinned = isOnRim, .stiffness = 1});
}

// The start is given in the net's own space, 2 units off its plane, and the velocity follows the
// net's forward direction, so the shot still hits if the net is moved or turned. The cloth has to
// be told of the ball's collider through its spheres.
void ShootInto(Cloth& net) {
    Node& ball = CreateNode("Ball");
    ball.SetPosition(net.GetNode().ToWorld({0.6f, 1.7f, -2}));
    const MaterialRef leather = MakeMaterial({.texture = LoadTexture("balls/classic")});
    ball.Add<Drawable>(MeshBuilder().Sphere(Vec3(0), kBallRadius, 18).Build(), leather)
        .castsShadows = true;
    net.spheres = {ball.Add<SphereCollider>(kBallRadius)};
    ball.Add<RigidBody>().SetVelocity(net.GetNode().Forward() * 18.0f + kUp);
}

void AddConfetti() {
    Node& node = CreateNode("Confetti");
    node.SetPosition({-4.2f, 0, 3});
    AddParticles(node, {.rate = 70,
                        .spread = 16,
                        .lifetime = 1.8f,
                        .speed = {6, 9},
                        .gravity = {0, -7, 0},
                        .size = 0.14f,
                        .angle = {0, 360},
                        .tumble = {200, 500},
                        .colors = {theme::kGold, theme::kCoral, theme::kSky, kWhite}});
}

// Sample depends on two things made here: the input labelled "Name", which it taps, and the list,
// which it scrolls.
void BuildCanvas() {
    using namespace theme;
    const auto panel = Box(Canvas::Create("Canvas").GetNode()).Panel();
    panel.node().Get<LineLayout>()->SetSpacing(kGap);
    panel.Dock(Align::Right, 300, Insets::All(kMargin));
    const auto top = panel.Row(kSmallGap).Height(168);
    top.Shape(SurfaceStyle(Tone::Sky, kControlRadius)).Width(120).View(StageRunningFigure());
    top.Label(
           "Text <color=#B8F135>wraps</color> and takes <color=#FFC632>colours</color>, beside a "
           "<color=#35B4FF>3D view</color> of another stage.",
           Type::Body)
        .Grow();
    panel.Input("Name");
    const Box rows = panel.List().Content();
    for (const std::string code : {"ARG", "BRA", "ENG", "ESP", "FRA", "GER", "ITA", "NED", "POR"}) {
        const auto row = rows.ListRow(nullptr);
        row.Icon("crests/" + code, 48);
        row.Label(code).Grow();
    }
}

// Builds the scene, adds the moving parts to it, and then brings them to the moment of the picture
// one after another: first the slow fall of the ragdoll, last the short flight of the ball.
Picture Sample(GameDriver& game) {
    auto& loader = Engine::Get<SceneLoader>();
    loader.Register("Sample", {.build = [] {
                        BuildLawn();
                        BuildCanvas();
                    }});
    loader.Load("Sample");
    // Lets the load take effect, so that what is created next lands in the new scene.
    game.RunFrames();
    Engine::Get<GraphicsSettings>().SetLevel(2);
    AddConfetti();
    AddRunner({-2.6f, 0, -1}, "ESP_0");
    GameEngineAnimatedCharacter& fallen = AddRunner({-0.8f, 0, -2.4f}, "BRA_0");
    Cloth& net = AddNet();

    game.Tap("Input Name");
    game.Type("Zoë Müller");
    FindComponent<ScrollRect>()->SetNormalizedPosition(kVertical, 0.85f);
    // The ragdoll comes first, since the push is meant for a head that physics moves and no longer
    // the running clip.
    fallen.EnableRagdoll();
    fallen.bodyHead->SetVelocity({6, 0, 0});
    // Waiting for the pelvis to sleep gives the same resting pose whatever the length of the fall;
    // a body that never settles ends in an error instead of a blurred comparison.
    if (!game.RunUntil([&fallen] { return fallen.bodyPelvis->IsSleeping(); }, 1200)) {
        throw std::runtime_error("the ragdoll does not come to rest");
    }
    // Shot only now, because the wait above can take many frames and the ball would be long past
    // the net. Ten frames later it is caught in the act.
    ShootInto(net);
    game.RunFrames(10);
    return game.Screenshot();
}

}  // namespace

Shots EngineShots() { return {{"engine-sample", Sample}}; }

}  // namespace dravelin
