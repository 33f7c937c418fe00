// What a goal is made of.

#include "match/ball/goal.h"
#include "match/ball/net_shape.h"
#include "match/ball/surfaces.h"
#include "platform/physics/cloth.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

constexpr Color kStayColor = Color::Hex(0xC9D3E6);
constexpr float kMeshWidth = 0.37f;

// Arguments are shares of the resting net, as for `NetShape::Point`, with side -1 or 1 for the
// edges. `Corner(1, 1, 1)` gives (1.7, 3.3, 4.45), while `Corner(1, 0, 1)` lies deeper, at (2.1,
// 0, 4.45), because the back slants.
Vec3 Corner(float depth, float height, float side) {
    return kHangingNet.Point({depth, height, side});
}

/// The pole behind a corner of the net, with its cord, and the pipes that hold the net down.
void ModelStays(MeshBuilder& model, float side) {
    // On the +1 side the net's ground corner is at (2.1, 0, 4.45), so the pole stands at (3.0, 0,
    // 4.8). Multiplying the offset by `side` keeps it outside the net on the other side too.
    const Vec3 foot = Corner(1, 0, side) + Vec3(0.9f, 0, 0.35f * side);
    const Vec3 top = foot + kUp * kHangingNet.frontHeight;
    model.Paint(kStayColor)
        .Cylinder(foot, top, 0.06f, 0.05f, 6)
        .Cylinder(top, Corner(1, 1, side), 0.02f, 0.02f, 4)
        .Cylinder(Corner(0, 0, side), Corner(1, 0, side), 0.06f, 0.06f, 6)
        .Cylinder(Corner(1, 0, side), Corner(1, 0, 0), 0.06f, 0.06f, 6);
}

void BuildFrame(Node& goal) {
    // The bars' centre lines lie one `kPostRadius` beyond `GOALY` and `GOALZ`, so their inner
    // faces bound exactly the goal's opening.
    const std::pair<Vec3, Vec3> bars[] = {{Corner(0, 0, -1), Corner(0, 1, -1)},
                                          {Corner(0, 1, -1), Corner(0, 1, 1)},
                                          {Corner(0, 0, 1), Corner(0, 1, 1)}};
    Node& frame = goal.AddChild("Frame");
    MeshBuilder model;
    for (const auto& [from, to] : bars) {
        model.Capsule(from, to, kPostRadius, 10);
        // Each collider takes the same ends and radius as the capsule drawn above, so the ball
        // rebounds where the bar is seen. Change both together.
        frame.Add<CapsuleCollider>(from, to, kPostRadius).material = {kPoleMaterial, 0.1f, 0.6f};
    }
    for (const float side : {-1, 1}) ModelStays(model, side);
    // Brighter than white, so that the shaded side still stands out against the lawn.
    const MaterialRef paint = MakeMaterial({.name = "Post", .color = {1.25f, 1.25f, 1.25f, 1}});
    frame.Add<Drawable>(model.Build(), paint).castsShadows = true;
}

// Tells the cloth which vertices stay fixed: those on the goal line, those on the ground and the
// two upper rear corners that hang from the cords. Taking the absolute value lets one comparison
// serve both corners. The corners must remain vertices of the mesh, or nothing would be pinned
// there.
bool IsTied(Vec3 knot) {
    constexpr float kNear = 0.01f;
    const bool atCord = glm::distance(glm::abs(knot), Corner(1, 1, 1)) < kNear;
    return knot.x < kNear || knot.y < kNear || atCord;
}

Cloth& BuildCloth(Node& goal) {
    const MeshRef mesh = kHangingNet.BuildMesh({4, 7, 18});
    Node& node = goal.AddChild("Net");
    // Texture coordinates are lengths, so a scale of 1 / 0.37 makes the pattern repeat every 0.37
    // units, whatever the size of a panel.
    node.Add<Drawable>(mesh, MakeMaterial({.name = "Net",
                                           .shader = Shader::Unlit,
                                           .texture = LoadTexture("match/net", {.repeat = true}),
                                           .textureScale = Vec2(1 / kMeshWidth),
                                           .blend = Blend::Alpha,
                                           .twoSided = true}));
    auto& cloth = node.Add<Cloth>(
        mesh, ClothSetup{.isPinned = IsTied, .stiffness = 1, .tension = 30, .damping = 3});
    // Starts the list with one empty entry. A sphere that is appended later, as `TestBall` does,
    // comes after it and leaves the first entry alone.
    cloth.spheres = {nullptr};
    return cloth;
}

// The panels are flat, so a single cell for each describes them fully; only the cloth needs the
// finer grid.
MeshCollider& BuildNetCollider(Node& goal, std::string name, const NetShape& shape) {
    auto& collider = goal.AddChild(std::move(name)).Add<MeshCollider>(shape.BuildMesh({1, 1, 1}));
    collider.material = {kNetMaterial, 0.6f, 0.04f};
    return collider;
}

// Takes two opposite corners and turns them into the size and centre that the collider wants.
// `min` must not exceed `max` on any axis. The goal's mouth, from (0.3, 0, -4.25) to (1.2, 3.15,
// 4.25), becomes a box of (0.9, 3.15, 8.5) around (0.75, 1.575, 0).
BoxCollider& AddTrigger(Node& node, Vec3 min, Vec3 max, std::string material = {}) {
    auto& trigger = node.Add<BoxCollider>(max - min, (min + max) / 2.0f);
    trigger.SetTrigger(true);
    trigger.material.name = std::move(material);
    return trigger;
}

/// Thin triggers along the net, from which the ball takes its rustle.
void BuildRustles(Node& goal) {
    const Vec3 rear = Corner(1, 1, 1);
    const Vec3 front = Corner(0, 1, 1);
    constexpr float kClearOfFrame = 0.6f;
    Node& node = goal.AddChild("Rustle");
    // The back slants from 2.1 at the ground to 1.7 at the top, and this box spans just that
    // range. The three below enclose roof and sides likewise, which works only while the net is
    // higher and wider in front than at the rear.
    AddTrigger(node, {rear.x, 0, -rear.z}, {kHangingNet.groundDepth, rear.y, rear.z}, kNetMaterial);
    AddTrigger(node, {kClearOfFrame, rear.y, -rear.z}, {rear.x, front.y, rear.z}, kNetMaterial);
    AddTrigger(node, {kClearOfFrame, 0, rear.z}, {rear.x, rear.y, front.z}, kNetMaterial);
    AddTrigger(node, {kClearOfFrame, 0, -front.z}, {rear.x, rear.y, -rear.z}, kNetMaterial);
}

NetTrigger& BuildNetTrigger(Game& game, Goal& goal) {
    const Vec3 corner = kStretchedNet.Point(Vec3(1));
    Node& node = goal.GetNode().AddChild("NetTrigger");
    auto& trigger = node.Add<NetTrigger>();
    trigger.game = &game;
    trigger.position = goal.position;
    trigger.cloth = &BuildCloth(goal.GetNode());
    // A slab 0.15 thick, just inside the back of the stretched net, over its full width and
    // height.
    trigger.colliderBack = &AddTrigger(node, {corner.x - 0.15f, 0, -corner.z}, corner);
    return trigger;
}

}  // namespace

Goal& BuildGoal(Game& game, GoalPosition position) {
    const bool right = position == GoalPosition::Right;
    Node& node = CreateNode(right ? "GoalRight" : "GoalLeft");
    node.SetLocalPosition({right ? Game::HALFX : -Game::HALFX, 0, 0});
    // Half a turn makes local +x point away from the pitch at the left end too, so everything
    // below is built once, in the same local coordinates, for both goals.
    node.SetLocalRotation(FromEuler(0, right ? 0 : 180, 0));
    BuildFrame(node);
    BuildRustles(node);

    auto& goal = node.Add<Goal>();
    goal.position = position;
    // Out of reach of a ball that lies against the outside of the net.
    goal.mouth = &AddTrigger(node, {0.3f, 0, -4.25f}, {1.2f, 3.15f, 4.25f});
    goal.colliderInside = &BuildNetCollider(node, "ColliderInside", kHangingNet);
    goal.colliderOutside = &BuildNetCollider(node, "ColliderOutside", kStretchedNet);
    goal.colliderOutside->SetEnabled(false);
    // `BuildNetTrigger` copies `goal.position`, so that must be set before this call.
    goal.netTriggers = {&BuildNetTrigger(game, goal)};
    return goal;
}

}  // namespace dravelin
