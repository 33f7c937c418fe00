#include "match/stadium/structure/sky_dressing.h"

#include "match/stadium/decoration.h"
#include "match/stadium/effects/motions.h"
#include "match/stadium/effects/sprite_effects.h"
#include "match/stadium/structure/bowl.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

/// The blimp flies this high, this far from the centre spot, once round in so many seconds.
// Its round keeps its shadow on the open ground round the stadium, short of the houses, and it sets
// out over the near side, where the views from outside see both.
constexpr float kBlimpHeight = 78, kBlimpOrbit = 125, kBlimpLapSeconds = 240, kBlimpStartYaw = 90;
constexpr float kBlimpRadius = 6, kBlimpLength = 2.8f;
constexpr float kPropellerTurnsPerSecond = 600;
/// Over each corner of the roof, a ball this big bobs this far.
constexpr float kBalloonRadius = 2.6f, kBalloonBob = 1.2f, kBalloonTurn = 30;
constexpr float kBeaconSize = 2.4f;

MeshRef BuildBlimpBody() {
    MeshBuilder mesh;
    mesh.Section(0).Paint(palette::kChalk);
    mesh.Place(Vec3(0), kNoRotation, {1, 1, kBlimpLength}).Sphere(Vec3(0), kBlimpRadius, 14);
    mesh.Place(Vec3(0)).Paint(palette::kSky);
    // The fins at the tail, and the cabin below.
    const float tail = -kBlimpRadius * kBlimpLength * 0.8f;
    mesh.Box({0, 0, tail}, {0.5f, 2.6f * kBlimpRadius, 4});
    mesh.Box({0, 0, tail}, {2.6f * kBlimpRadius, 0.5f, 4});
    mesh.Paint(palette::kNight).Box({0, -kBlimpRadius - 0.8f, 2}, {2.4f, 1.8f, 6});
    // The airline's name along both flanks.
    mesh.Section(1).Paint(kWhite).MapTo({{0, 0}, {1, 1}});
    const float flank = kBlimpRadius + 0.05f, halfLength = 7, halfHeight = 1.8f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 a{side * flank, -halfHeight, -side * halfLength};
        const Vec3 b{side * flank, halfHeight, -side * halfLength};
        const Vec3 c{side * flank, halfHeight, side * halfLength};
        const Vec3 d{side * flank, -halfHeight, side * halfLength};
        mesh.Quad(a, b, c, d);
    }
    return mesh.Build();
}

void AddPropeller(Node& blimp, Vec3 at) {
    Node& propeller = blimp.AddChild("Propeller");
    propeller.SetLocalPosition(at);
    // Its own vertical axis points along the blimp, about which a fan turns.
    propeller.SetLocalRotation(FromEuler(90, 0, 0));
    MeshBuilder blades;
    blades.Paint(palette::kNight)
        .Box(Vec3(0), {3.2f, 0.15f, 0.4f})
        .Box(Vec3(0), {0.4f, 0.15f, 3.2f});
    propeller.Add<Drawable>(blades.Build(), MakeMaterial({.name = "Propeller"}));
    propeller.Add<Fan>().speed = kPropellerTurnsPerSecond;
}

void AddBlimp(Node& stadium) {
    Node& orbit = stadium.AddChild("BlimpOrbit");
    orbit.SetLocalRotation(FromEuler(0, kBlimpStartYaw, 0));
    orbit.Add<RotateOverTime>().speed = 1 / kBlimpLapSeconds;
    Node& blimp = orbit.AddChild("Blimp");
    blimp.SetLocalPosition({kBlimpOrbit, kBlimpHeight, 0});
    const std::vector materials{
        MakeMaterial({.name = "Blimp"}),
        MakeMaterial({.name = "BlimpName", .texture = LoadTexture("stadium/blimp")})};
    blimp.Add<Drawable>(BuildBlimpBody(), nullptr).materials = materials;
    for (const float side : {-1.0f, 1.0f}) {
        AddPropeller(blimp, {side * 2.2f, -kBlimpRadius - 0.8f, -1.6f});
    }

    Node& shadow = stadium.AddChild("BlimpShadow");
    auto& sprite = shadow.Add<WorldSprite>(LoadTexture("stadium/shadow"),
                                           Vec2(2 * kBlimpRadius, 2 * kBlimpRadius * kBlimpLength));
    sprite.SharedMaterial()->fog = false;
    blimp.Add<SpriteShadow>().spriteShadow = shadow;
}

void AddBalloons(Node& stadium) {
    const auto ball = MakeMaterial({.name = "Balloon", .texture = LoadTexture("balls/classic")});
    MeshBuilder mesh;
    mesh.Paint(kWhite).Sphere(Vec3(0), kBalloonRadius, 14);
    const MeshRef shape = mesh.Build();
    for (int side = 1; side < bowl::kSides; side += 2) {
        const bowl::Sector corner = bowl::SectorsOf(side).front();
        Node& balloon = stadium.AddChild("Balloon");
        balloon.SetPosition(corner.At(0.5f, {bowl::kRoofEdge + 8, bowl::kRoofEdgeHeight + 9}));
        balloon.Add<Drawable>(shape, ball);
        auto& marker = balloon.Add<Marker>();
        marker.speed = kBalloonTurn;
        marker.animationHeight = kBalloonBob;
    }
}

void AddBeacons(Node& stadium) {
    for (int side = 1; side < bowl::kSides; side += 2) {
        const bowl::Sector corner = bowl::SectorsOf(side).front();
        Node& beacon = stadium.AddChild("Beacon");
        // Just above the top of the mast's bank of lamps.
        beacon.SetPosition(corner.At(1, {bowl::kOuterWall - 3, 62 + 7}));
        auto& sprite = beacon.Add<WorldSprite>(LoadTexture("stadium/beacon"), Vec2(kBeaconSize));
        sprite.SharedMaterial()->blend = Blend::Additive;
        sprite.SharedMaterial()->fog = false;
        beacon.Add<LookAtCamera>();
        beacon.Add<SpriteFlash>();
    }
}

}  // namespace

void BuildSkyDressing(Node& stadium) {
    AddBlimp(stadium);
    AddBalloons(stadium);
    AddBeacons(stadium);
}

}  // namespace dravelin
