/*
 * Builds the stands by sweeping a painted cross-section along every sector of the bowl. Each side
 * gets two meshes: the lower tier, and all that rises above it, from the boxes to the roof and the
 * outer wall. On the near side and its corners the upper mesh goes on the cut-away layer, and a
 * concourse in the lower mesh shows in its place. The parts meet because each outline starts where
 * another one ends, so a changed depth or height has to be followed into its neighbours.
 */
#include "match/stadium/structure/stands.h"

#include <array>

#include "match/stadium/decoration.h"
#include "match/stadium/pitch/boards.h"
#include "match/stadium/structure/bowl.h"
#include "match/stadium/structure/sight_lines.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {
namespace {

using namespace bowl;
using namespace palette;

/// The sections of a stand's mesh. Trim lies on the walls as a decal.
enum Section { kWalls, kTrim, kRibbon };

// The ribbon's texture is a sheet of 2 by 4 cells. AddBoxes maps one cell and the banner gets the
// same counts, so the two must agree.
constexpr int kRibbonColumns = 2, kRibbonRows = 4;
// The ribbon has to start above the lower tier's landing, at 9.12. Its top is 0.7 above the upper
// tier's first floor, which leaves a parapet before the front row.
constexpr float kRibbonBottom = 13.2f, kRibbonTop = 15.5f;
// Lower than the roof's inner edge at 36, so the roof rises towards the pitch.
constexpr float kEavesHeight = 33;

constexpr Color kConcrete = Color::Hex(0x8496C4);
constexpr Color kSeats = Color::Hex(0x4463B4);
/// Light, as the players' dark heads are seen against it in close-ups.
constexpr Color kFrontWall = Color::Hex(0x7FA6F0);

/// One stroke of a cross-section, from the end of the stroke before.
struct Stroke {
    Vec2 to;
    Color color;
};

void AddOutline(MeshBuilder& mesh, const Sector& sector, Vec2 from,
                std::initializer_list<Stroke> strokes) {
    // The direction of a stroke decides which way it faces: up faces the pitch and outward faces
    // up, so down faces away from the pitch and inward faces down. Reversing a stroke would turn
    // its surface round.
    for (const auto& [to, color] : strokes) {
        sector.AddBand(mesh.Section(kWalls).Paint(color), from, to);
        from = to;
    }
}

/// `count` panels side by side, each filling `fill` of its place.
void AddPanels(MeshBuilder& mesh, const Sector& sector, Vec2 from, const Stroke& stroke, int count,
               float fill) {
    mesh.Section(kTrim).Paint(stroke.color);
    for (int i = 0; i < count; ++i) {
        // With four panels and a fill of 0.86 the first runs from 0.0175 to 0.2325, inside one
        // straight piece of a corner. With two, the first is centred on the joint at 0.25, and
        // AddBand bends it there.
        const float middle = (i + 0.5f) / count, half = fill / count / 2;
        sector.AddBand(mesh, from, stroke.to, middle - half, middle + half);
    }
}

/// The light falls from `frontLight` to `backLight` as the rows go under the roof.
void AddRows(MeshBuilder& mesh, const Sector& sector, const Tier& tier, float frontLight,
             float backLight) {
    for (int row = 0; row < tier.rows; ++row) {
        // The last row stays just short of `backLight`: with 11 rows from 1 to 0.85 it gets about
        // 0.864.
        const float light = Lerp(frontLight, backLight, 1.0f * row / tier.rows);
        const Vec2 front = tier.Row(row), next = tier.Row(row + 1), back(next.x, front.y);
        // Corner sectors widen with depth, so the aisle's share is worked out anew for each row to
        // keep it 0.6 wide: about 6% of a corner sector at depth 0.3, and 2.6% at 17.8.
        const float aisle = kAisleWidth / sector.Length(front.x);
        for (const auto& [left, right, floor, riser] :
             {std::tuple(0.0f, aisle, Color::Hex(0xC9D4EE), kConcrete),
              std::tuple(aisle, 1 - aisle, Shaded(kConcrete, 0.86f), kSeats),
              std::tuple(1 - aisle, 1.0f, Color::Hex(0xC9D4EE), kConcrete)}) {
            mesh.Section(kWalls);
            // The floor runs outward and the riser upward, so they face up and towards the pitch;
            // the riser ends where the next row's floor begins.
            sector.AddBand(mesh.Paint(Shaded(floor, light)), front, back, left, right);
            sector.AddBand(mesh.Paint(Shaded(riser, light)), back, next, left, right);
        }
    }
}

void AddLowerTier(MeshBuilder& mesh, const Sector& sector) {
    const Vec2 start = kLowerTier.start, end = kLowerTier.End();
    // Starts on the ground before the wall, climbs to its top at 1.95 and drops behind it to the
    // first row's floor at 1.2.
    AddOutline(mesh, sector, {-1.6f, 0.03f},
               {{{0, 0.03f}, kSeats},
                {{0, 1.75f}, kFrontWall},
                {{0, 1.95f}, kLime},
                {{start.x, 1.95f}, kChalk},
                {start, kNavy}});
    AddRows(mesh, sector, kLowerTier, 1, 0.85f);
    // The landing behind the last row, from depth 16.8 to the foot of the boxes.
    AddOutline(mesh, sector, end, {{{kBoxesDepth, end.y}, kConcrete}});
}

/// What the main camera finds behind the boxes, where the upper tier is cut away.
void AddConcourse(MeshBuilder& mesh, const Sector& sector, int index) {
    constexpr std::array kAwnings{kCoral, kSky, kGold};
    constexpr int kStripes = 7;
    constexpr float kSlab = 3.7f;
    const float floor = kLowerTier.End().y;
    AddOutline(mesh, sector, {kBoxesDepth, floor}, {{{kOuterWall, floor}, kSeats}});
    // Four rows of slabs, starting at depths 20.7, 24.4, 28.1 and 31.8, with joints of 0.2 between
    // them. The limit keeps the last row short of the outer wall.
    for (float depth = kBoxesDepth + 0.2f; depth < kOuterWall - kSlab; depth += kSlab) {
        AddPanels(mesh, sector, {depth, floor},
                  {{depth + kSlab - 0.2f, floor}, Color::Hex(0x6A83C0)}, 4, 0.95f);
    }

    const Vec3 stall = sector.At(0.5f, {kStallDepth, floor});
    // Both points have the same height, so the stall stands upright with its local -z towards the
    // pitch. The awning is moved that way to overhang the counter.
    mesh.Place(stall, LookRotation(stall - sector.At(0.5f, {0, floor}))).Section(kWalls);
    mesh.Paint(kNavy).Box({0, 1.3f, 0}, {kStripes - 1, 2.6f, 2.2f});
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        mesh.Paint(stripe % 2 ? kChalk : kAwnings[index % kAwnings.size()]);
        mesh.Box({stripe - (kStripes - 1) / 2.0f, 2.8f, -0.3f}, {1, 0.5f, 3.4f});
    }
    // Bands are given in world coordinates. Without this reset the next sector's rows in the same
    // mesh would be shifted and turned with the stall.
    mesh.Place(Vec3(0));
}

void AddBoxes(MeshBuilder& mesh, const Sector& sector, int index) {
    // The upper storey juts out 3 beyond the windows, to depth 17.5. The stroke at the ribbon's
    // bottom runs inward and so faces down, as its underside.
    const float floor = kLowerTier.End().y, front = kUpperTier.start.x - 0.3f;
    AddOutline(mesh, sector, {kBoxesDepth, floor},
               {{{kBoxesDepth, kRibbonBottom}, kNight}, {{front, kRibbonBottom}, kNavy}});
    AddPanels(mesh, sector, {kBoxesDepth, floor + 0.9f},
              {{kBoxesDepth, kRibbonBottom - 0.4f}, Shaded(Color::Hex(0xFFD978), 1.25f)}, 4, 0.86f);

    const Vec2 cell = 1.0f / Vec2(kRibbonColumns, kRibbonRows);
    // Neighbouring sectors take the left and right cells in turn. The 30 sectors make an even
    // number, so the pattern also closes where the ring meets itself.
    const Vec2 corner(cell.x * (index % kRibbonColumns), 0);
    mesh.Section(kRibbon).Paint(kWhite).MapTo({corner, corner + cell});
    sector.AddBand(mesh, {front, kRibbonBottom}, {front, kRibbonTop});
    AddOutline(mesh, sector, {front, kRibbonTop},
               {{{kUpperTier.start.x, kRibbonTop}, kChalk}, {kUpperTier.start, kNavy}});
}

void AddUpperTier(MeshBuilder& mesh, const Sector& sector) {
    constexpr float kBackWall = kOuterWall - 0.5f;
    const Vec2 end = kUpperTier.End();
    AddRows(mesh, sector, kUpperTier, 0.92f, 0.6f);
    // Goes on from the last row at depth 35.8 to the back wall, then up to the eaves, where
    // AddRoof begins.
    AddOutline(mesh, sector, end,
               {{{kBackWall, end.y}, kBlue}, {{kBackWall, kEavesHeight}, kNavy}});
    AddPanels(mesh, sector, {kBackWall, end.y + 2.2f},
              {{kBackWall, kEavesHeight - 0.7f}, Shaded(Color::Hex(0xA9D8FF), 1.2f)}, 4, 0.8f);
}

void AddRoof(MeshBuilder& mesh, const Sector& sector) {
    const Vec2 eaves(kOuterWall - 0.5f, kEavesHeight), edge(kRoofEdge, kRoofEdgeHeight);
    const Vec2 lip = edge + Vec2(0, 1.3f), glazing(22, 38.3f), ridge(32, 38), rim(42, 34.5f);
    // Runs from the eaves along the underside to the inner edge, up over the lip, back across the
    // top and down the rim, and ends under it at the outer wall, where AddFacade takes over.
    AddOutline(mesh, sector, eaves,
               {{edge, Color::Hex(0x9DB6FF)},
                {lip, kNavy},
                {glazing, Color::Hex(0x9AD2F7)},
                {ridge, kChalk},
                {rim, Shaded(kChalk, 0.94f)},
                {rim - Vec2(0, 1), kLime},
                {{kOuterWall, kEavesHeight - 1}, kNavy}});
    // The beams repeat the ends of the strokes above so that they lie flat on them; moving a point
    // of the outline moves both.
    AddPanels(mesh, sector, eaves, {edge, kBlue}, 2, 0.08f);
    AddPanels(mesh, sector, lip, {glazing, kChalk}, 2, 0.08f);
    AddPanels(mesh, sector, glazing, {ridge, kSteel}, 2, 0.05f);
    AddPanels(mesh, sector, ridge, {rim, kSteel}, 2, 0.05f);
}

void AddFacade(MeshBuilder& mesh, const Sector& sector) {
    const auto at = [](float height) { return Vec2(kOuterWall, height); };
    // The strokes run down from the roof to the ground, so the wall faces out of the stadium. The
    // panels below also run from top to bottom for that reason.
    AddOutline(
        mesh, sector, at(kEavesHeight - 1),
        {{at(21), kBlue}, {at(19.5f), kChalk}, {at(8), kBlue}, {at(6.5f), kChalk}, {at(0), kNavy}});
    AddPanels(mesh, sector, at(30.5f), {at(22.5f), kSky}, 4, 0.66f);
    AddPanels(mesh, sector, at(18), {at(9.5f), Color::Hex(0x9AD2F7)}, 4, 0.66f);
    AddPanels(mesh, sector, at(5), {at(0), kGold}, 2, 0.45f);
}

}  // namespace

void BuildStands(Node& stadium) {
    // Listed in the order of `Section`, since a section's number picks its material.
    const std::vector materials{
        MakeMaterial({.name = "Stand", .order = 5}),
        MakeMaterial({.name = "StandTrim", .decal = true}),
        MakeMaterial({.name = "Ribbon",
                      .shader = Shader::Unlit,
                      .texture = LoadTexture("stadium/ribbon", {.repeat = true})})};
    Node& stands = stadium.AddChild("Stands");
    const auto addPart = [&](std::string name, const MeshBuilder& mesh) -> Node& {
        auto& part = stands.AddChild(std::move(name)).Add<Drawable>(mesh.Build(), nullptr);
        part.materials = materials;
        return part.GetNode();
    };

    // Counts the sectors all the way round, not per side, to vary the ribbon and the awnings.
    int index = 0;
    for (int side = 0; side < kSides; ++side) {
        const auto sectors = SectorsOf(side);
        MeshBuilder lower, upper;
        for (const Sector& sector : sectors) {
            AddLowerTier(lower, sector);
            // The concourse belongs to the lower mesh, or it would vanish together with the stand
            // it replaces. It has to come before the `index++` below to share its number with the
            // boxes.
            if (sector.IsBeforeMainCamera()) AddConcourse(lower, sector, index);
            AddBoxes(upper, sector, index++);
            AddUpperTier(upper, sector);
            AddRoof(upper, sector);
            AddFacade(upper, sector);
        }
        addPart("LowerTier", lower);
        Node& top = addPart("UpperTier", upper);
        // All sectors of a side have the same side number, so the first one answers for the whole
        // mesh.
        if (sectors.front().IsBeforeMainCamera()) top.layer = kCutAwayLayer;
    }

    // The ribbon has one material all round, so one banner turns it.
    auto& banner = stands.FindChild("UpperTier")->Add<AdvertBanner>();
    // The banner finds the ribbon by its place in the part's material list, which is the section's
    // number. The lookup above needs the loop to have added the parts first.
    banner.materialIndex = kRibbon;
    banner.columns = kRibbonColumns;
    banner.rows = kRibbonRows;
}

}  // namespace dravelin
