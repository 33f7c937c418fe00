/*
 * Places television cameras and photographers' kits round the pitch and leaves a random few of
 * them active. Two meshes are modelled from simple shapes and shared by the props of their kind. A
 * prop is created for every entry in a fixed table, and a RandomObjectEnabler on the parent node
 * chooses which ones stay.
 */
#include "match/stadium/pitch/sideline_props.h"

#include <array>

#include "match/rules/game.h"
#include "match/stadium/decoration.h"
#include "match/stadium/helpers/switches.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

/// Between the lines and the boards.
constexpr float kBehindGoalX = Game::HALFX + 6, kFarTouchlineZ = Game::HALFZ + 4.5f;
/// Of the places below, this many are taken in a match.
constexpr int kFewest = 5, kMost = 9;

/// Looking along +z, standing on the origin.
MeshRef BuildTvCamera() {
    MeshBuilder mesh;
    mesh.Paint(palette::kNight);
    const Vec3 head{0, 1.45f, 0};
    for (int leg = 0; leg < 3; ++leg) {
        const float angle = 120.0f * static_cast<float>(leg) * kRadiansPerDegree;
        // Three legs run from the head to the ground, 120 degrees apart on a circle of radius
        // 0.55, the first straight ahead.
        mesh.Cylinder(head, {0.55f * std::sin(angle), 0, 0.55f * std::cos(angle)}, 0.04f, 0.04f, 4);
    }
    mesh.Paint(palette::kChalk).Box(head + Vec3(0, 0.3f, 0), {0.45f, 0.5f, 0.9f});
    // The lens starts at the front face of the body, which is 0.9 deep and so ends at z 0.45, and
    // widens towards its far end.
    mesh.Paint(palette::kNight)
        .Cylinder(head + Vec3(0, 0.3f, 0.45f), head + Vec3(0, 0.3f, 0.8f), 0.16f, 0.2f, 8);
    mesh.Paint(palette::kCoral).Box(head + Vec3(0, 0.6f, -0.2f), {0.1f, 0.08f, 0.1f});
    return mesh.Build();
}

/// A stool, a bag and a long lens on a monopod.
MeshRef BuildPhotographersKit() {
    MeshBuilder mesh;
    mesh.Paint(palette::kSteel).Box({0, 0.25f, -0.3f}, {0.4f, 0.5f, 0.4f});
    mesh.Paint(palette::kNavy).Box({0.5f, 0.15f, -0.2f}, {0.5f, 0.3f, 0.3f});
    mesh.Paint(palette::kNight).Cylinder({0, 0, 0.2f}, {0, 0.95f, 0.2f}, 0.03f, 0.03f, 4);
    // The monopod's top, at 0.95, sits inside this barrel, whose axis is at height 1, so no gap
    // shows between them.
    mesh.Paint(kWhite).Cylinder({0, 1.0f, 0.1f}, {0, 1.0f, 0.75f}, 0.1f, 0.13f, 8);
    mesh.Paint(palette::kNight).Box({0, 1.05f, 0}, {0.22f, 0.26f, 0.22f});
    return mesh.Build();
}

// A possible place for one prop, standing on the ground.
struct Spot {
    Vec3 place;
    /// Towards the pitch.
    float yaw;
    // Chooses the television camera, or else the photographer's kit.
    bool camera;
};

// The models look along +z, so -90 faces -x from behind the goal at positive x, and 180 faces the
// pitch from the far touchline. The cameras at z 24 and -24 turn ten degrees further, towards the
// middle. With eleven places and at most nine taken, at least two stay empty.
constexpr std::array kSpots{
    Spot{{kBehindGoalX, 0, 11}, -90, false},     Spot{{kBehindGoalX, 0, 15}, -90, false},
    Spot{{kBehindGoalX, 0, -12}, -90, false},    Spot{{kBehindGoalX, 0, 24}, -100, true},
    Spot{{-kBehindGoalX, 0, -11}, 90, false},    Spot{{-kBehindGoalX, 0, -16}, 90, false},
    Spot{{-kBehindGoalX, 0, 12}, 90, false},     Spot{{-kBehindGoalX, 0, -24}, 80, true},
    Spot{{-18, 0, kFarTouchlineZ}, 180, true},   Spot{{18, 0, kFarTouchlineZ}, 180, true},
    Spot{{0, 0, kFarTouchlineZ + 1}, 180, true},
};

}  // namespace

void BuildSidelineProps(Node& stadium) {
    const MaterialRef material = MakeMaterial({.name = "Props"});
    const MeshRef camera = BuildTvCamera(), kit = BuildPhotographersKit();
    Node& props = stadium.AddChild("SidelineProps");
    // Reads its amounts and targets in OnCreate, so they must be filled in before that runs.
    auto& enabler = props.Add<RandomObjectEnabler>();
    enabler.minAmount = kFewest;
    enabler.maxAmount = kMost;
    for (const Spot& spot : kSpots) {
        Node& prop = props.AddChild(spot.camera ? "TvCamera" : "PhotographersKit");
        prop.SetPosition(spot.place);
        // The yaw alone is enough to aim a prop, as both models stand upright on their origin.
        prop.SetRotation(FromEuler(0, spot.yaw, 0));
        prop.Add<Drawable>(spot.camera ? camera : kit, material);
        enabler.targetObjects.push_back(&prop);
    }
}

}  // namespace dravelin
