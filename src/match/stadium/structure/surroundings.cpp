/*
 * Surrounds the bowl with ground, trees, buildings and clouds, each kind gathered into a shared
 * mesh rather than into nodes of its own. Ground and trees follow the sectors of the bowl's
 * outline from the outer wall outwards, whereas buildings stand on a square grid that leaves out a
 * rectangle around the stadium. The mesh builder keeps its place, paint and section between calls,
 * so each helper sets what it needs before it adds a shape. The sky and the city are built
 * independently of each other.
 */
#include "match/stadium/structure/surroundings.h"

#include <array>

#include "match/stadium/decoration.h"
#include "match/stadium/structure/bowl.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

/// Beyond all that the main camera sees, so that play pays nothing for the haze.
constexpr float kHazeStart = 300, kHazeEnd = 800;

// Depths behind the front wall of the stands.
constexpr float kForecourtEnd = 62, kParkEnd = 84, kRoadEnd = 96, kLandEnd = 1400;

// The values are places in the material list of the city's drawable: the plain material comes
// first, and the windows are pushed on behind it in BuildCity.
enum Section { kPlain, kWindows };

void AddGround(MeshBuilder& mesh, const bowl::Sector& sector) {
    float from = bowl::kOuterWall;
    for (const auto& [to, color] : {std::pair(kForecourtEnd, 0xCBD3E6),
                                    {kParkEnd, 0x55AE52},
                                    {kParkEnd + 1.5f, 0xCBD3E6},
                                    {89.7f, 0x4B5673},
                                    {90.3f, 0xEEF3FC},
                                    {kRoadEnd - 1.5f, 0x4B5673},
                                    {kRoadEnd, 0xCBD3E6},
                                    {kLandEnd, 0x6FA873}}) {
        sector.AddBand(mesh.Paint(Color::Hex(color)), {from, 0}, {to, 0});
        from = to;
    }
}

void AddTrees(MeshBuilder& mesh, const bowl::Sector& sector) {
    constexpr float kSpacing = 11;
    // Rounded down: a length of 50 gives four trees, at 0.125, 0.375, 0.625 and 0.875 of the
    // sector. A sector shorter than the spacing gets none, and then the division by the count
    // below is never reached.
    const int count = static_cast<int>(sector.Length(kForecourtEnd) / kSpacing);
    for (int i = 0; i < count; ++i) {
        const float depth = DecorRandom().Range(kForecourtEnd + 4, kParkEnd - 4);
        const float size = DecorRandom().Range(3.2f, 5.0f);
        // Trunk and crown are modelled 2.4 high at unit scale, so a tree ends up between about 7.7
        // and 12 high.
        mesh.Place(sector.At((i + 0.5f) / count, {depth, 0}), kNoRotation, Vec3(size));
        mesh.Paint(Color::Hex(0x6B4A32)).Cylinder(Vec3(0), {0, 0.8f, 0}, 0.14f, 0.12f, 3);
        mesh.Paint(Shaded(Color::Hex(0x2E9447), DecorRandom().Range(0.8f, 1.2f)));
        mesh.Lathe({{0, 0.6f}, {0.95f, 1.1f}, {0.8f, 1.9f}, {0, 2.4f}}, 6);
    }
    // Undoes the last tree's place and scale, because the next sector's ground goes into the same
    // builder without placing itself.
    mesh.Place(Vec3(0));
}

void AddBuilding(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    constexpr std::array kColors{0xF4F6FC, 0xC5D6F5, 0xFFE2BE, 0xF7BFB0, 0x9FC4EE, 0xD9DEE8};
    /// The texture has four by four windows.
    constexpr float kTextureSize = 18;
    const Color color = Color::Hex(DecorChoice(kColors));
    mesh.Section(kWindows).Paint(color);
    for (int wall = 0; wall < 4; ++wall) {
        // Odd walls run along z, so width and distance swap. With a size of 20 by 30, walls 0 and
        // 2 are 20 wide and 15 from the centre, walls 1 and 3 are 30 wide and 10 from it.
        const float half = (wall % 2 ? size.z : size.x) / 2, out = (wall % 2 ? size.x : size.z) / 2;
        mesh.Place(foot, FromEuler(0, 90.0f * wall, 0));
        // Rounded to quarters of the texture, so that no wall cuts through a window: 30 / 18 is
        // 1.67 repeats, which becomes 1.75, or seven windows.
        mesh.MapTo({{0, 0}, glm::round(Vec2(2 * half, size.y) / kTextureSize * 4.0f) / 4.0f});
        mesh.Quad({-half, 0, -out}, {-half, size.y, -out}, {half, size.y, -out}, {half, 0, -out});
    }
    // Placing anew without a rotation drops the turn of the fourth wall, which would otherwise
    // swap the roof's sides.
    mesh.Place(foot).Section(kPlain).Paint(Shaded(color, 0.8f));
    mesh.Plane({0, size.y, 0}, {size.x, size.z});
}

/// Low houses near the stadium, and towers farther out.
void AddBuildings(MeshBuilder& mesh) {
    constexpr float kBlock = 46;
    constexpr int kBlocksOut = 11;
    // Half the side of the cleared rectangle. The extra third of a block keeps buildings, which
    // stand up to 17 out from their foot, from reaching far over the road's edge.
    const Vec2 keptClear = Vec2(bowl::kWallX, bowl::kWallZ) + kRoadEnd + kBlock / 3;
    for (int row = -kBlocksOut; row <= kBlocksOut; ++row) {
        for (int column = -kBlocksOut; column <= kBlocksOut; ++column) {
            const Vec3 foot(column * kBlock, 0, row * kBlock);
            const float remoteness = glm::length(foot) / (kBlocksOut * kBlock);
            // A block is left out only when it lies inside along both axes.
            if (std::abs(foot.x) < keptClear.x && std::abs(foot.z) < keptClear.y) continue;
            // The first test cuts the square grid to a circle of radius 506; the second leaves
            // about one block in eight empty.
            if (remoteness > 1 || DecorRandom().Value() < 0.12f) continue;
            Vec3 size;
            size.x = DecorRandom().Range(20.0f, 34.0f);
            size.z = DecorRandom().Range(20.0f, 34.0f);
            // The power favours low draws, so tall towers are rare. Halfway out, a draw of 0.5
            // gives a height of about 15; the limit at the rim is 130.
            size.y = 10 + 120 * remoteness * remoteness * std::pow(DecorRandom().Value(), 2.5f);
            AddBuilding(mesh, foot, size);
        }
    }
}

void BuildClouds(Node& stadium) {
    constexpr int kClouds = 18;
    constexpr float kDistance = 620;
    MeshBuilder mesh;
    for (int i = 0; i < kClouds; ++i) {
        // The clouds are 20 degrees apart, and each moves on by less than 10, so they keep their
        // order around the circle.
        const Quat heading = FromEuler(0, 360 * (i + DecorRandom().Value() / 2) / kClouds, 0);
        const float height = DecorRandom().Range(70.0f, 150.0f) + (i % 2 ? 90 : 0);
        const float size = DecorRandom().Range(40.0f, 70.0f);
        // The texture holds two pictures, one above the other; every third cloud takes the half
        // that starts at 0.5.
        const float picture = i % 3 ? 0 : 0.5f;
        mesh.Place(heading * Vec3(0, height, kDistance), heading, Vec3(size));
        mesh.MapTo({{0, picture}, {1, picture + 0.5f}});
        mesh.Quad({-1.5f, 0, 0}, {-1.5f, 1, 0}, {1.5f, 1, 0}, {1.5f, 0, 0});
    }
    // The clouds hang well inside the range of the haze, so they are exempt from fog to keep their
    // own colour.
    const auto vapour = MakeMaterial({.name = "Clouds",
                                      .shader = Shader::Unlit,
                                      .texture = LoadTexture("stadium/clouds"),
                                      .blend = Blend::Alpha,
                                      .fog = false,
                                      .order = -200});
    stadium.AddChild("Clouds").Add<Drawable>(mesh.Build(), vapour);
}

}  // namespace

void BuildSky(Node& stadium) {
    // From behind the cameras' left shoulder, so that they see the figures' bright side.
    stadium.AddChild("Sun").Add<Sun>().GetNode().SetRotation(FromEuler(55, 35, 0));
    auto& sky = stadium.AddChild("Sky").Add<Sky>();
    sky.fog = true;
    sky.fogStart = kHazeStart;
    sky.fogEnd = kHazeEnd;
    BuildClouds(stadium);
}

// One builder serves all sectors, so the whole park is a single drawable however many sectors the
// bowl has.
std::vector<Handle<Drawable>> BuildCity(Node& stadium) {
    MeshBuilder park, buildings;
    for (int side = 0; side < bowl::kSides; ++side) {
        for (const bowl::Sector& sector : bowl::SectorsOf(side)) {
            AddGround(park, sector);
            AddTrees(park, sector);
        }
    }
    AddBuildings(buildings);

    const auto plain = MakeMaterial({.name = "City", .order = 20});
    auto& city = stadium.AddChild("City").Add<Drawable>(buildings.Build(), plain);
    city.materials.push_back(
        MakeMaterial({.name = "Windows",
                      .texture = LoadTexture("stadium/windows", {.repeat = true}),
                      .order = 15}));
    return {city, stadium.AddChild("Park").Add<Drawable>(park.Build(), plain)};
}

}  // namespace dravelin
