/*
 * Creates the cameras of a match and stores pointers to them in `Game`. All go through
 * `AddCamera`, which leaves them switched off; `Game::MoveCamera` later chooses which of the match
 * cameras is on. The main camera alone gets a `CameraMove`, while the goal cameras lend it their
 * pose to fly to.
 */
#include "match/camera/cameras.h"

#include "match/camera/camera_move.h"
#include "match/camera/ears.h"
#include "match/camera/team_flag.h"
#include "match/camera/top_players.h"
#include "match/replay/save_transform_on_start.h"
#include "match/rules/game.h"
#include "platform/animation/clip_file.h"
#include "platform/animation/timeline.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

struct View {
    Vec3 from, at;
    float fieldOfView;
};

// The main camera stands far off, and looks through a long lens.
const View kMainView{{0, 92, -132}, {0, 0, 0}, 12};
// Only its pose is used, which shows the right net and the corner in which the scorers dance.
const View kGoalView{{45, 40, -124}, {45, 0, -16}, 12};
// The director moves these two over the ground.
const View kCloseUpView{{0, 2.3f, -6}, {0, 1.3f, 0}, 56};
// Height and viewing direction stay as given here, while `ShowBooking` replaces x and z. It keeps
// the same distance of 9, so the figures stay at the height this view aims at.
const View kFoulView{{0, 2.8f, -9}, {0, 1.4f, 0}, 43};
const View kCenterView{{0, 8, -35}, {0, 3, -6}, 42};
// Of the right goal; a replay at the other end mirrors them.
const View kReplayViews[] = {
    {{33, 9, -27}, {47, 1, 0}, 36},  {{63.5f, 7, -8}, {45, 0.5f, 0}, 52},
    {{14, 14, -8}, {48, 1, 0}, 30},  {{59, 5, 21}, {46, 1, -1}, 46},
    {{43, 30, -24}, {45, 0, 0}, 40},
};

Camera& AddCamera(std::string name, const View& view) {
    Node& node = CreateNode(std::move(name));
    node.SetPosition(view.from);
    node.LookAt(view.at);
    Camera& camera = node.Add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    // Close enough for the cameras near the ground; the main and the intro camera set their own.
    camera.nearPlane = 0.5f;
    camera.SetEnabled(false);
    return camera;
}

// Flips x only, so the view moves to the other goal but stays on the same side of the pitch: from
// x = 45 to x = -45, still at z = -124.
View Mirrored(View view) {
    view.from.x = -view.from.x;
    view.at.x = -view.at.x;
    return view;
}

Node& AddMarker(std::string name, float x) {
    Node& marker = CreateNode(std::move(name));
    marker.SetPosition({x, 0, 0});
    return marker;
}

void BuildMainCamera(Game& game) {
    Camera& camera = AddCamera("MainCamera", kMainView);
    camera.isMain = true;
    // The camera stands about 161 from the centre spot, so nothing on the pitch comes as near as
    // 40. Keeping near and far plane close together leaves more depth precision for what lies
    // between.
    camera.nearPlane = 40;
    camera.farPlane = 400;
    game.mainCamera = &camera;
    game.cameraMove = &camera.GetNode().Add<CameraMove>();
    // `CameraMove::StayOverPitch` reads both markers in each step that follows a target, so they
    // must exist before the camera starts to follow.
    game.cameraMove->maxLeft = AddMarker("MaxLeft", -68);
    game.cameraMove->maxRight = AddMarker("MaxRight", 68);
}

void BuildIntro(Game& game) {
    game.cameraIntro = &AddCamera("CameraIntro", {Vec3(0), kForward, 45});
    game.cameraIntro->nearPlane = 1;
    game.cameraIntro->GetNode().Add<Timeline>(LoadClips("intro").Get("FlyOver"));
    game.teamFlagLeft = &BuildTeamFlag("TeamFlagLeft", {-13, 0, 6});
    game.teamFlagRight = &BuildTeamFlag("TeamFlagRight", {13, 0, 6});
    BuildTopPlayers(game);
}

}  // namespace

void BuildCamerasAndIntro(Game& game) {
    BuildMainCamera(game);
    game.cameraGoalRight = &AddCamera("CameraGoalRight", kGoalView);
    game.cameraGoalLeft = &AddCamera("CameraGoalLeft", Mirrored(kGoalView));
    game.cameraCloseUp = &AddCamera("CameraCloseUp", kCloseUpView);
    game.cameraFoul = &AddCamera("CameraFoul", kFoulView);
    game.cameraCenter = &AddCamera("CameraCenter", kCenterView);
    for (const View& view : kReplayViews) {
        // These cameras share one name, so they are told apart by their index, which follows the
        // order of `kReplayViews`.
        game.camerasReplay.push_back(&AddCamera("CameraReplay", view));
        game.camerasReplay.back()->GetNode().Add<SaveTransformOnStart>();
    }
    BuildIntro(game);
    BuildEars(game);
}

}  // namespace dravelin
