#include "match/stadium/pitch/lawn.h"

#include <array>

#include "data/definitions/team_definition.h"
#include "match/stadium/decoration.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {
namespace {

constexpr int kTileSize = 6;
constexpr int kMownColumns = 20, kMownRows = 12;
/// The centre of the first mown tile.
constexpr float kFirstX = -57, kFirstZ = -33;
/// Unmown tiles on each side, which reach under the stands.
constexpr int kBorderTiles = 2;

/// Four rows of four tiles, repeated over the lawn. A digit is the number of a material.
using Pattern = std::array<std::string_view, 4>;
constexpr std::array kPatterns{
    Pattern{"1212", "1212", "1212", "1212"}, Pattern{"1122", "1122", "1122", "1122"},
    Pattern{"1212", "1111", "1212", "1111"}, Pattern{"1212", "2323", "1212", "2323"},
    Pattern{"1122", "1122", "2211", "2211"},
};

MaterialRef MakeGrass(Color color) {
    // The grain can only darken, by this much on average.
    constexpr float kGrainLight = 0.88f;
    return MakeMaterial({.name = "Lawn",
                         .color = Shaded(color, 1 / kGrainLight),
                         .texture = LoadTexture("stadium/grass", {.repeat = true}),
                         .fog = false,
                         // Last, so that no pixel is shaded that something else covers.
                         .order = 10});
}

}  // namespace

MaterialRef LawnTiles::MaterialAt(Vec3 position, int teamNo) const {
    const int column = static_cast<int>(position.x - kFirstX) / kTileSize;
    const int row = static_cast<int>(position.z - kFirstZ) / kTileSize;
    if (column < 0 || column >= kMownColumns || row < 0 || row >= kMownRows) return nullptr;
    const Pattern& pattern = kPatterns[static_cast<unsigned>(teamNo) % kPatterns.size()];
    const std::string_view line = pattern[row % pattern.size()];
    const char cut = line[column % line.size()];
    return cut == '1' ? material1 : cut == '2' ? material2 : material3;
}

void LawnTiles::OnFirstFrame() {
    const int teamNo = HomeTeam() ? HomeTeam()->no : 0;
    for (Drawable* tile : GetNode().GetAllInChildren<Drawable>()) {
        if (auto material = MaterialAt(tile->GetNode().Position(), teamNo)) {
            tile->SetMaterial(std::move(material));
        }
    }
}

void BuildLawn(Node& stadium) {
    Node& lawn = stadium.AddChild("Lawn");
    auto& mower = lawn.Add<LawnTiles>();
    mower.material1 = MakeGrass(Color::Hex(0x49B146));
    mower.material2 = MakeGrass(Color::Hex(0x3DA03E));
    mower.material3 = MakeGrass(Color::Hex(0x349338));

    const MaterialRef border = MakeGrass(Color::Hex(0x2F8B39));
    const MeshRef square = MeshBuilder().Plane(Vec3(0), Vec2(kTileSize)).Build();
    for (int row = -kBorderTiles; row < kMownRows + kBorderTiles; ++row) {
        for (int column = -kBorderTiles; column < kMownColumns + kBorderTiles; ++column) {
            Node& tile = lawn.AddChild("Tile");
            tile.SetLocalPosition({kFirstX + column * kTileSize, 0, kFirstZ + row * kTileSize});
            tile.Add<Drawable>(square, border).receivesShadows = true;
        }
    }
}

}  // namespace dravelin
