/*
 * Keeps a tagged node at whichever camera is showing the match, by moving it in every late frame.
 * `BuildEars` makes that node with a sphere and a kinematic body, so that other colliders can meet
 * it, and `Ears::Are` tells it from them by its tag.
 */
#include "match/camera/ears.h"

#include "match/ball/surfaces.h"
#include "match/rules/game.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

constexpr char kEarsTag[] = "Ears";
constexpr float kEarsRadius = 0.5f;

// The cut-aways and the intro first: the main camera may stay on behind them.
const Camera* ShowingCamera(const Game& game) {
    std::vector<const Camera*> cameras{
        game.cameraIntro,    game.cameraCloseUp,   game.cameraFoul,      game.cameraCenter,
        game.cameraGoalLeft, game.cameraGoalRight, game.cameraTopPlayers};
    cameras.insert(cameras.end(), game.camerasReplay.begin(), game.camerasReplay.end());
    cameras.push_back(game.mainCamera);
    for (const Camera* camera : cameras) {
        // Both tests are needed, as an enabled camera may sit on a node that is switched off.
        if (camera && camera->IsEnabled() && camera->GetNode().IsActive()) return camera;
    }
    return nullptr;
}

}  // namespace

bool Ears::Are(const Collider& collider) { return collider.GetNode().tag == kEarsTag; }

void Ears::OnLateFrame() {
    // With no camera showing, the node stays where it was last put.
    if (const Camera* camera = ShowingCamera(*game)) {
        GetNode().SetPosition(camera->GetNode().Position());
    }
}

Ears& BuildEars(Game& game) {
    Node& node = CreateNode("Ears");
    node.tag = kEarsTag;
    node.layer = Ears::kLayer;
    PhysicsWorld& physics = Engine::Get<PhysicsWorld>();
    // The node goes wherever the camera goes, even through play, where its sphere must not touch
    // the ball or a figure.
    for (const int layer : {kBallLayer, kFigureLayer})
        physics.SetLayersCollide(Ears::kLayer, layer, false);
    node.Add<SphereCollider>(kEarsRadius);
    node.Add<RigidBody>().SetKinematic(true);
    Ears& ears = node.Add<Ears>();
    ears.game = &game;
    return ears;
}

}  // namespace dravelin
