/*
 * Draws all the pitch markings into one flat mesh with a single translucent material. Lines, arcs
 * and spots are laid out in x and z, and their v coordinate runs across a texture that is opaque
 * only in its middle. One half is described at positive x and added a second time turned round,
 * while the touchlines, halfway line and centre circle are added once.
 */
#include "match/stadium/pitch/markings.h"

#include "match/rules/game.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

constexpr float kLineWidth = 0.24f;
/// A line is the middle of a wider, clear strip, so that its edges are smooth without
/// multisampling.
constexpr float kStripWidth = 2 * kLineWidth;

// Areas and spots are measured from the centre of the pitch; the z values are half widths.
constexpr float kPenaltyAreaX = 35.7f, kPenaltyAreaZ = 19.56f;
constexpr float kGoalAreaX = 48, kGoalAreaZ = 9.6f;
constexpr float kPenaltySpotX = 42;
constexpr float kCircleRadius = 9.15f;
constexpr float kCornerRadius = 1.3f;

TextureRef MakeLineProfile() {
    constexpr int kTexels = 32;
    Picture profile({1, kTexels}, {255, 255, 255, 0});
    // Rows 8 to 23 of 32 are opaque, the middle half of the strip, which leaves a visible line of
    // kLineWidth.
    for (int y = kTexels / 4; y < kTexels * 3 / 4; ++y) profile.At(0, y).a = 255;
    return std::make_shared<Texture>(std::move(profile));
}

/// Points are x and z.
void AddLine(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    // Each end runs on by half a line's width, so that two lines meeting at a right angle fill
    // their shared corner.
    const Vec2 overshoot = along * (kLineWidth / 2);
    const Vec2 across = Vec2(-along.y, along.x) * kStripWidth;
    mesh.Surface({1, 1}, [&](Vec2 uv) {
        const Vec2 point = Lerp(from - overshoot, to + overshoot, uv.x) + across * (uv.y - 0.5f);
        return Vec3(point.x, 0, point.y);
    });
}

/// The angles rise from +x towards +z.
void AddArc(MeshBuilder& mesh, Vec2 center, float radius, float fromDegrees, float toDegrees) {
    const float degreesPerPiece = radius > kCornerRadius ? 4 : 15;
    // The full circle gets 90 pieces and a corner arc 6. A remainder is dropped from the count
    // only, since the Lerp below still covers the whole sweep with slightly longer pieces.
    const int pieces = static_cast<int>((toDegrees - fromDegrees) / degreesPerPiece);
    mesh.Surface({pieces, 1}, [&](Vec2 uv) {
        const float angle = Lerp(fromDegrees, toDegrees, uv.x) * kRadiansPerDegree;
        // v grows towards the centre, the same side of the direction of travel as in AddLine, so
        // both kinds of surface face the same way.
        const float reach = radius + kStripWidth * (0.5f - uv.y);
        return Vec3(center.x + reach * std::cos(angle), 0, center.y + reach * std::sin(angle));
    });
}

void AddSpot(MeshBuilder& mesh, Vec2 center) {
    constexpr float kRadius = 0.42f;
    // From the profile's clear edge to its white middle.
    mesh.MapTo({{0, 0}, {1, 0.7f}}).Surface({16, 1}, [&](Vec2 uv) {
        // v is 0 on the rim and 1 at the centre. The texture turns white at 0.25 of the mapped
        // 0.7, so the visible spot has a radius of about 0.27, not 0.42.
        const Vec2 out = Vec2(std::cos(uv.x * 2 * kPi), std::sin(uv.x * 2 * kPi)) * (1 - uv.y);
        return Vec3(center.x + out.x * kRadius, 0, center.y + out.y * kRadius);
    });
    // Puts back the full mapping, which the lines and arcs added later to the same mesh depend on.
    mesh.MapTo({{0, 0}, {1, 1}});
}

void AddArea(MeshBuilder& mesh, float frontX, float halfZ) {
    AddLine(mesh, {frontX, -halfZ}, {frontX, halfZ});
    for (const float z : {-halfZ, halfZ}) AddLine(mesh, {frontX, z}, {Game::HALFX, z});
}

/// The half at positive x.
void AddHalf(MeshBuilder& mesh) {
    constexpr float kX = Game::HALFX, kZ = Game::HALFZ;
    AddLine(mesh, {kX, -kZ}, {kX, kZ});
    AddArea(mesh, kPenaltyAreaX, kPenaltyAreaZ);
    AddArea(mesh, kGoalAreaX, kGoalAreaZ);
    AddSpot(mesh, {kPenaltySpotX, 0});
    // Half the angle of the arc that lies outside the penalty area. The area's front is 6.3 from
    // the spot, and acos(6.3 / 9.15) is about 46.5 degrees, so the arc runs from about 133.5 to
    // 226.5 and ends on that line.
    const float opening =
        std::acos((kPenaltySpotX - kPenaltyAreaX) / kCircleRadius) * kDegreesPerRadian;
    AddArc(mesh, {kPenaltySpotX, 0}, kCircleRadius, 180 - opening, 180 + opening);
    AddArc(mesh, {kX, kZ}, kCornerRadius, 180, 270);
    AddArc(mesh, {kX, -kZ}, kCornerRadius, 90, 180);
}

}  // namespace

void BuildMarkings(Node& stadium) {
    MeshBuilder mesh;
    for (const float z : {-Game::HALFZ, Game::HALFZ}) {
        AddLine(mesh, {-Game::HALFX, z}, {Game::HALFX, z});
    }
    AddLine(mesh, {0, -Game::HALFZ}, {0, Game::HALFZ});
    AddArc(mesh, {0, 0}, kCircleRadius, 0, 360);
    AddSpot(mesh, {0, 0});
    AddHalf(mesh);
    // A half turn sends (x, z) to (-x, -z). Unlike mirroring, it keeps the surfaces facing up.
    AddHalf(mesh.Place(Vec3(0), FromEuler(0, 180, 0)));

    const auto chalk = MakeMaterial({.name = "Lines",
                                     .color = Color::Hex(0xF6FFF2),
                                     .texture = MakeLineProfile(),
                                     .blend = Blend::Alpha,
                                     .decal = true,
                                     .fog = false,
                                     // Under the shadows and rings that lie on the lawn.
                                     .order = -100});
    Node& lines = stadium.AddChild("Lines");
    // Just above the lawn tiles, which lie at height 0.
    lines.SetLocalPosition({0, 0.004f, 0});
    lines.Add<Drawable>(mesh.Build(), chalk).receivesShadows = true;
}

}  // namespace dravelin
