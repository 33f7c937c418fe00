// What the ball is made of, and the ground and fences between which it moves.

#include "match/ball/ball.h"
#include "match/ball/goal.h"
#include "match/ball/surfaces.h"
#include "match/rules/game.h"
#include "platform/particles/particle_drawable.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawables/blob_shadow.h"
#include "platform/render/drawables/trail.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

/// It decides how many goals fall, as a full-blooded shot peaks at about the height of the bar. At
/// 33 a long pass would land right on its target, but most shots fly over and a quarter of all
/// matches go to penalties. Here that pass arrives after one bounce, and a match has four goals.
constexpr float kGravity = 45;
/// Half the length and width of the space between the advertising boards.
constexpr Vec2 kFence{66, 39};
constexpr float kFenceHeight = 1.6f;
/// Far above the highest kick.
constexpr float kWallHeight = 150;
constexpr float kSlabThickness = 4;

void BuildLawn() {
    auto& lawn = CreateNode(kLawnName).Add<BoxCollider>(Vec3(240, kSlabThickness, 200),
                                                        Vec3(0, -kSlabThickness / 2, 0));
    lawn.material = {"Lawn", 0.6f, kLawnBounce};
}

Node& BuildEnclosure(std::string name, float bottom, float top, const SurfaceMaterial& material) {
    Node& node = CreateNode(std::move(name));
    const Vec3 middle(0, (bottom + top) / 2, 0);
    const Vec2 reach = kFence + kSlabThickness / 2;
    for (const float side : {-1, 1}) {
        node.Add<BoxCollider>(Vec3(kSlabThickness, top - bottom, 2 * reach.y),
                              middle + kRight * (side * reach.x))
            .material = material;
        node.Add<BoxCollider>(Vec3(2 * reach.x, top - bottom, kSlabThickness),
                              middle + kForward * (side * reach.y))
            .material = material;
    }
    return node;
}

// Five a side has no outs, so the ball rebounds from the lines, all but the goal mouths.
void BuildSmallPitchWalls() {
    constexpr float kDepth = 20, kClearance = 0.5f;
    Node& node = CreateNode("SmallPitchWalls");
    const auto addBetween = [&node](Vec3 a, Vec3 b) {
        node.Add<BoxCollider>(glm::abs(b - a), (a + b) * 0.5f).material = {"Wall", 0.2f, 0.6f};
    };
    const Vec3 inner(Game::HALFX + kClearance, Game::GOALY + kClearance, Game::GOALZ + kClearance);
    const Vec3 outer(Game::HALFX + kDepth, kWallHeight, Game::HALFZ + kDepth);
    for (const float side : {-1, 1}) {
        addBetween({-outer.x, 0, side * (Game::HALFZ + 1)}, {outer.x, outer.y, side * outer.z});
        addBetween({side * inner.x, inner.y, -outer.z}, {side * outer.x, outer.y, outer.z});
        for (const float flank : {-1, 1}) {
            addBetween({side * inner.x, 0, flank * inner.z},
                       {side * outer.x, outer.y, flank * outer.z});
        }
    }
}

ParticleEffect GrassSpray() {
    return {.playOnEnable = false,
            .duration = 0.1f,
            .loop = false,
            .bursts = {{0, 16}},
            .maxParticles = 48,
            .space = ParticleSpace::World,
            .shape = EmitterShape::Ball,
            .extent = Vec3(0.2f),
            .direction = kForward,
            .spread = 45,
            .lifetime = {0.35f, 0.6f},
            .speed = {3, 7},
            .gravity = {0, -20, 0},
            .size = {0.05f, 0.1f},
            .aspect = 2.5f,
            .sizeOverLife = {{0.7f, 1}, {1, 0}},
            .angle = {0, 360},
            .spin = {-500, 500},
            .colors = {Color::Hex(0x2A7A2C), Color::Hex(0x8FDB62), Color::Hex(0x6B5330)}};
}

RigidBody& AddBallBody(Node& node) {
    node.Add<SphereCollider>(Game::BALL_R).material = {"Ball", 0.06f, 1};
    auto& body = node.Add<RigidBody>();
    body.continuous = true;
    body.maxAngularSpeed = 20;
    // The preview knows no air resistance. What stops a rolling ball is the loss of its spin.
    body.drag = 0;
    body.angularDrag = 3;
    return body;
}

void AddBallLook(Ball& ball) {
    Node& node = ball.GetNode();
    ball.ballDefaultTexture = LoadTexture("balls/classic");
    // Brighter than white, so that the small ball does not turn grey in its own shade.
    ball.ballMaterial =
        MakeMaterial({.name = "Ball", .color = {1.2f, 1.2f, 1.2f, 1}, .gloss = 0.25f});
    node.Add<Drawable>(MeshBuilder().Sphere(Vec3(0), Game::BALL_R, 18).Build(), ball.ballMaterial);

    ball.trail = &node.Add<Trail>();
    ball.trail->seconds = 0.16f;
    ball.trail->startWidth = 1.5f * Game::BALL_R;
    ball.trail->tint = kWhite.WithAlpha(0);
    ball.trail->OwnMaterial().color.a = 0.85f;

    // Always straight below, as it is what tells the player where a high ball is.
    ball.shadow1 = &CreateNode("BallShadow");
    ball.shadow1->Add<BlobShadow>(1.35f * Game::BALL_R).always = true;
    ball.grasParticle = &AddParticles(CreateNode("GrassSpray"), GrassSpray());
}

Ball& BuildBall(Game& game) {
    Node& node = CreateNode("Ball");
    node.tag = kBallTag;
    node.layer = kBallLayer;
    node.SetLocalPosition({0, Game::BALL_R, 0});

    auto& ball = node.Add<Ball>();
    ball.game = &game;
    ball.rigid = &AddBallBody(node);
    AddBallLook(ball);
    ball.audioClipBallKick = LoadAudioClip("ball/Kick");
    ball.audioClipBallBounce = LoadAudioClip("ball/Bounce");
    ball.audioClipBallPole = LoadAudioClip("ball/Post");
    ball.audioClipBallFence = LoadAudioClip("ball/Fence");
    ball.audioClipBallStop = LoadAudioClip("ball/Stop");
    ball.audioClipBallNet = LoadAudioClip("ball/Net");
    return ball;
}

}  // namespace

void BuildBallAndGoals(Game& game) {
    auto& world = Engine::Get<PhysicsWorld>();
    world.SetGravity({0, -kGravity, 0});
    world.SetLayersCollide(kFigureLayer, kFigureLayer, false);
    world.SetLayersCollide(kFigureLayer, kBallLayer, false);

    BuildLawn();
    BuildEnclosure("Fence", -kSlabThickness, kFenceHeight, {"Fence", 0.2f, 0.4f}).tag = kFenceTag;
    BuildEnclosure("UnseenWalls", kFenceHeight, kWallHeight, {"Wall", 0.6f, 0.08f});
    if (game.isSpace) BuildSmallPitchWalls();
    game.ball = &BuildBall(game);
    game.goals = {&BuildGoal(game, GoalPosition::Left), &BuildGoal(game, GoalPosition::Right)};
}

}  // namespace dravelin
