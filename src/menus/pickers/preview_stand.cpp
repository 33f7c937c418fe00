#include "menus/pickers/preview_stand.h"

#include "data/definitions/character_definition.h"
#include "data/definitions/team_definition.h"
#include "match/character/figure_animator.h"
#include "platform/render/drawable.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

constexpr int kPreviewLayer = 30;
/// Farther apart than their cameras see.
constexpr float kStandSpacing = 30;
constexpr int kCentreForward = 9;

/// The stands share a layer, so each gets a place of its own, below the scene's ground.
Node& AddPlace() {
    Node* stands = FindNode("PreviewStands");
    if (!stands) {
        stands = &CreateNode("PreviewStands");
        stands->layer = kPreviewLayer;
    }
    Node& place = stands->AddChild("PreviewStand");
    place.SetPosition(Vec3(stands->ChildCount(), -1, 0) * kStandSpacing);
    place.SetActive(false);
    return place;
}

Camera& AddCamera(Node& place) {
    Node& eye = place.AddChild("Camera");
    eye.SetLocalPosition({0, 2.3f, -8});
    eye.LookAt(place.ToWorld({0, 1.06f, 0}));
    auto& camera = eye.Add<Camera>();
    camera.target = Camera::Target::Canvas;
    camera.fieldOfView = 20.5f;
    camera.nearPlane = 4;
    camera.farPlane = 12;
    camera.visibleLayers = LayerBit(kPreviewLayer);
    return camera;
}

void AddSun(Node& place) {
    Node& node = place.AddChild("Sun");
    node.SetRotation(FromEuler(35, 25, 0));
    auto& sun = node.Add<Sun>();
    sun.litLayers = LayerBit(kPreviewLayer);
    sun.shadows = Shadows::Off;
}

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

PreviewStand& PreviewStand::Create() {
    Node& place = AddPlace();
    auto& stand = place.Add<PreviewStand>();
    stand.camera = AddCamera(place);
    AddSun(place);
    place.AddChild("Disc").Add<Drawable>(DiscOfLawn(), MakeMaterial());
    stand.turntable_ = place.AddChild("Turntable");
    return stand;
}

GameEngineAnimatedCharacter& PreviewStand::ShowPlayerOf(const TeamDefinition& team) {
    turn_ = -30;
    if (figure_) figure_->Destroy();
    figure_ = turntable_->AddChild("Figure");
    const CharacterDefinition* character = team.players[kCentreForward].characterDefinition();
    const FigureAppearance plain;
    auto& model = GameEngineAnimatedCharacter::InstantiateCharacter(
        character ? character->animatedCharacterTemplate.value_or(plain) : plain, *figure_, nullptr,
        figure_->Position(), figure_->Rotation(), &AddFigureAnimator(*figure_));
    // The model is built apart from the stand, so it does not have the stand's layer yet.
    const int layer = turntable_->layer;
    figure_->ForEachInTree(Search::IncludeInactive, [layer](Node& part) { part.layer = layer; });
    return model;
}

void PreviewStand::OnFrame() {
    // Degrees a second: it lingers on the front of the shirt.
    constexpr float kSlowest = 25, kFastest = 140;
    const float awayFromViewer = (1 - std::cos(glm::radians(turn_))) / 2;
    const float speed = Lerp(kSlowest, kFastest, awayFromViewer);
    turn_ = std::fmod(turn_ + speed * Time::Delta(TimeBase::Unscaled), 360.0f);
    turntable_->SetLocalRotation(FromEuler(0, 180 + turn_, 0));
}

}  // namespace dravelin
