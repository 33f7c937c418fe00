/*
 * Builds the small stages on which the menus show a turning figure: a place with its own camera,
 * sun and disc of lawn under one shared root node. `Create` sets up a place and leaves it
 * inactive; `ShowPlayerOf` then puts a figure on its turntable, and `OnFrame` turns it. Camera and
 * sun are limited to the preview layer, so whatever is put on a stand has to carry that layer too.
 * Layer and root are shared by the stands, and only the distance between places keeps one out of
 * another's picture.
 */
#include "menus/pickers/preview_stand.h"

#include "data/definitions/character_definition.h"
#include "data/definitions/team_definition.h"
#include "match/character/figure_animator.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

/// Farther apart than their cameras see.
constexpr float kStandSpacing = 30;
// A zero-based index into `TeamDefinition::players`.
constexpr int kCentreForward = 9;

/// The stands share a layer, so each gets a place of its own, below the scene's ground.
Node& AddPlace() {
    // The root is looked up by name and made on first use, so later stands join the same one.
    Node* stands = FindNode("PreviewStands");
    if (!stands) {
        stands = &CreateNode("PreviewStands");
        stands->layer = kPreviewLayer;
    }
    Node& place = stands->AddChild("PreviewStand");
    // The count already includes the new place: the first stands at (30, -30, 0), the second at
    // (60, -30, 0).
    place.SetPosition(Vec3(stands->ChildCount(), -1, 0) * kStandSpacing);
    place.SetActive(false);
    return place;
}

// Four cylinders, each starting at the height where the one below ends, with the top at 0 where
// the figure stands. Each is narrower than the last, so the lower ones show as rings: the white
// one between the radii 0.88 and 0.94.
MeshRef DiscOfLawn() {
    constexpr int kSides = 40;
    MeshBuilder disc;
    disc.Paint(Color::Hex(0x16264F)).Cylinder({0, -0.16f, 0}, {0, -0.03f, 0}, 1.02f, 0.98f, kSides);
    disc.Paint(kWhite).Cylinder({0, -0.03f, 0}, {0, -0.02f, 0}, 0.94f, 0.94f, kSides);
    disc.Paint(Color::Hex(0x47AE45)).Cylinder({0, -0.02f, 0}, {0, -0.01f, 0}, 0.88f, 0.88f, kSides);
    disc.Paint(Color::Hex(0x348A37)).Cylinder({0, -0.01f, 0}, {0, 0, 0}, 0.45f, 0.45f, kSides);
    return disc.Build();
}

}  // namespace

Camera& AddPreviewCameraAndSun(Node& place, const PreviewLens& lens) {
    Node& eye = place.AddChild("Camera");
    eye.SetLocalPosition(lens.eye);
    // The lens is given in the place's own space while `LookAt` wants a point in the world. The
    // position has to be set first, as the direction depends on it.
    eye.LookAt(place.ToWorld(lens.target));
    auto& camera = eye.Add<Camera>();
    camera.target = Camera::Target::Canvas;
    camera.fieldOfView = lens.fieldOfView;
    camera.nearPlane = lens.nearPlane;
    camera.farPlane = lens.farPlane;
    camera.visibleLayers = LayerBit(kPreviewLayer);

    Node& light = place.AddChild("Sun");
    light.SetRotation(FromEuler(35, 25, 0));
    auto& sun = light.Add<Sun>();
    sun.litLayers = LayerBit(kPreviewLayer);
    sun.shadows = Shadows::Off;
    return camera;
}

PreviewStand& PreviewStand::Create() {
    Node& place = AddPlace();
    auto& stand = place.Add<PreviewStand>();
    // A long lens from a little above, on a figure's middle.
    stand.camera = AddPreviewCameraAndSun(place, {.eye = {0, 2.3f, -8},
                                                  .target = {0, 1.06f, 0},
                                                  .fieldOfView = 20.5f,
                                                  .nearPlane = 4,
                                                  .farPlane = 12});
    place.AddChild("Disc").Add<Drawable>(DiscOfLawn(), MakeMaterial());
    stand.turntable_ = place.AddChild("Turntable");
    return stand;
}

GameEngineAnimatedCharacter& PreviewStand::ShowPlayerOf(const TeamDefinition& team) {
    // Begins 30 degrees short of the front, so a new figure first turns slowly past the viewer.
    turn_ = -30;
    if (figure_) figure_->Destroy();
    figure_ = turntable_->AddChild("Figure");
    const CharacterDefinition* character = team.players[kCentreForward].characterDefinition();
    // Stands in both for an empty place in the team and for a character without a template of its
    // own.
    const FigureAppearance plain;
    auto& model = GameEngineAnimatedCharacter::InstantiateCharacter(
        character ? character->animatedCharacterTemplate.value_or(plain) : plain, *figure_, nullptr,
        figure_->Position(), figure_->Rotation(), &AddFigureAnimator(*figure_));
    // The model is built apart from the stand, so it does not have the stand's layer yet.
    const int layer = turntable_->layer;
    // Inactive parts are included, or one that is switched on later would be missing from the
    // preview camera's picture.
    figure_->ForEachInTree(Search::IncludeInactive, [layer](Node& part) { part.layer = layer; });
    return model;
}

void PreviewStand::OnFrame() {
    // Degrees a second: it lingers on the front of the shirt.
    constexpr float kSlowest = 25, kFastest = 140;
    // 0 facing the viewer, 1 with the back turned. That gives 25 degrees a second at the front,
    // 82.5 from the side and 140 at the back.
    const float awayFromViewer = (1 - std::cos(glm::radians(turn_))) / 2;
    const float speed = Lerp(kSlowest, kFastest, awayFromViewer);
    // Unscaled time keeps the figure turning when the game's time is slowed or stopped.
    turn_ = std::fmod(turn_ + speed * Time::Delta(TimeBase::Unscaled), 360.0f);
    // The camera stands on the negative z side, so half a turn is added to make a `turn_` of 0
    // face it.
    turntable_->SetLocalRotation(FromEuler(0, 180 + turn_, 0));
}

}  // namespace dravelin
