#include "menus/editor/ball_preview.h"

#include "menus/pickers/preview_stand.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace dravelin {
namespace {

/// Below the kit previews, and farther from them than a camera sees.
constexpr Vec3 kPlace{0, -90, 0};
constexpr float kBallRadius = 1;
constexpr int kBallSides = 24;
/// Degrees a second about the tilted axis.
constexpr float kTurnSpeed = 40;

}  // namespace

BallPreviewStand& BallPreviewStand::Create() {
    Node& place = CreateNode("BallPreview");
    place.layer = kPreviewLayer;
    place.SetPosition(kPlace);
    place.SetActive(false);
    auto& stand = place.Add<BallPreviewStand>();

    stand.camera = AddPreviewCameraAndSun(
        place,
        {.eye = {0, 0, -6}, .target = {0, 0, 0}, .fieldOfView = 24, .nearPlane = 3, .farPlane = 9});

    // Brighter than white, as the match's ball, so that its shaded side stays light.
    stand.material = MakeMaterial({.name = "LeagueBall", .color = {1.2f, 1.2f, 1.2f, 1}});
    stand.ball_ = place.AddChild("Ball");
    stand.ball_->SetLocalRotation(FromEuler(-20, 0, 15));
    stand.ball_->Add<Drawable>(MeshBuilder().Sphere(Vec3(0), kBallRadius, kBallSides).Build(),
                               stand.material);
    place.ForEachInTree(Search::IncludeInactive, [](Node& part) { part.layer = kPreviewLayer; });
    return stand;
}

void BallPreviewStand::OnFrame() {
    const Quat turn = FromEuler(0, kTurnSpeed * Time::Delta(TimeBase::Unscaled), 0);
    ball_->SetLocalRotation(ball_->LocalRotation() * turn);
}

}  // namespace dravelin
