/*
 * Hangs a bank of lamps under the roof's edge in every sector and raises a mast in each corner.
 * Each side of the bowl becomes one drawable, so that the near side and its corners can go on the
 * cut-away layer as a whole. A bank spreads over three sections: metal, lamps and glare.
 */
#include "match/stadium/structure/floodlights.h"

#include "match/stadium/decoration.h"
#include "match/stadium/structure/bowl.h"
#include "match/stadium/structure/sight_lines.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

// These values index the material list in BuildFloodlights, so both must keep the same order.
enum Section { kMetal, kLamps, kGlare };

/// A bank of lamps that shines at the centre spot.
void AddLampBank(MeshBuilder& mesh, Vec3 position, Vec2i lamps, float lampSize) {
    const auto addPane = [&mesh](Vec2 size, float ahead) {
        const Vec2 half = size / 2.0f;
        mesh.Quad({-half, -ahead}, {-half.x, half.y, -ahead}, {half, -ahead},
                  {half.x, -half.y, -ahead});
    };
    const Vec2 size = Vec2(lamps) * lampSize;
    // The centre spot is the origin, so the position is also the direction away from it. Local -z
    // therefore faces the pitch, which is why the panes lie at `-ahead`.
    mesh.Place(position, LookRotation(position));
    mesh.Section(kMetal)
        .Paint(palette::kSteel)
        .Box(Vec3(0), {size + 0.3f * lampSize, lampSize / 2});
    // The texture repeats once per lamp, 6 by 4 on a mast, which needs `repeat` on the lamp
    // texture.
    mesh.Section(kLamps).Paint(kWhite).MapTo({{0, 0}, lamps});
    addPane(size, 0.4f * lampSize);
    mesh.Section(kGlare).Paint(Color::Hex(0xFFF3D0, 0.7f)).MapTo({{0, 0}, {1, 1}});
    // The glare is larger than the bank and stands in front of the lamps, clear of their pane.
    addPane(size * 1.7f + 3 * lampSize, lampSize);
}

void AddMast(MeshBuilder& mesh, const bowl::Sector& firstOfCorner) {
    // The end of a corner's first sector is the middle of the corner. The legs stand at either
    // side of it, the second one reaching into the next sector, and meet at the neck.
    const Vec3 head = firstOfCorner.At(1, {bowl::kOuterWall - 3, 62});
    const Vec3 neck = firstOfCorner.At(1, {bowl::kOuterWall - 1, 60});
    mesh.Place(Vec3(0)).Section(kMetal).Paint(palette::kChalk);
    for (const float along : {0.85f, 1.15f}) {
        mesh.Cylinder(firstOfCorner.At(along, {bowl::kOuterWall + 11, 0}), neck, 1.2f, 0.6f, 6);
    }
    AddLampBank(mesh, head, {6, 4}, 2.6f);
}

}  // namespace

void BuildFloodlights(Node& stadium) {
    const std::vector materials{
        MakeMaterial({.name = "Mast"}),
        MakeMaterial({.name = "Lamps",
                      .shader = Shader::Unlit,
                      .texture = LoadTexture("stadium/lamp", {.repeat = true})}),
        MakeMaterial({.name = "Glare",
                      .shader = Shader::Unlit,
                      .texture = LoadTexture("stadium/glare"),
                      .blend = Blend::Additive})};

    for (int side = 0; side < bowl::kSides; ++side) {
        const auto sectors = bowl::SectorsOf(side);
        MeshBuilder mesh;
        for (const bowl::Sector& sector : sectors) {
            // Slightly below the roof's edge and nearer the pitch, so the lamps hang clear of it.
            const Vec2 underTheEdge(bowl::kRoofEdge - 0.8f, bowl::kRoofEdgeHeight - 0.2f);
            AddLampBank(mesh, sector.At(0.5f, underTheEdge), {4, 1}, 1.2f);
        }
        if (side % 2) AddMast(mesh, sectors.front());
        Node& node = stadium.AddChild("Floodlights");
        if (sectors.front().IsBeforeMainCamera()) node.layer = kCutAwayLayer;
        node.Add<Drawable>(mesh.Build(), nullptr).materials = materials;
    }
}

}  // namespace dravelin
