/*
 * Builds the perimeter boards as two meshes, one for the long sides and one for the ends, and
 * animates the adverts on them by moving a texture offset. Each mesh has its own Bande, so all the
 * boards within it roll together. A Bande alternates between resting and rolling, and picks its
 * next direction as soon as it reaches its target.
 */
#include "match/stadium/pitch/boards.h"

#include "match/stadium/decoration.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {
namespace {

constexpr float kRestSeconds = 3;
/// One advert's share of the texture.
constexpr float kAdvertU = 0.33f, kAdvertV = 0.5f;

constexpr float kBoardX = 66, kBoardZ = 39;
constexpr float kGapHalfWidth = 21;
constexpr float kAdvertLength = 12;
constexpr float kHeight = 1.45f;
/// Both faces lean, so that the high main camera can read the boards behind the goals too.
constexpr float kLean = 0.55f, kTopWidth = 0.16f;

/// `from` and `to` are x and z, and run from left to right as seen from the pitch.
void AddBoard(MeshBuilder& mesh, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    const Vec2 along = (to - from) / length;
    // Local x runs along the board and local z points away from the pitch. For the board from
    // (-66, 39) to (66, 39), along is (1, 0) and forward is (0, 0, 1).
    mesh.Place({from.x, 0, from.y}, LookRotation({-along.y, 0, along.x}));

    const Vec3 run(length, 0, 0);
    const Vec3 foot(0), top(0, kHeight, kLean);
    const Vec3 backTop(0, kHeight, kLean + kTopWidth), backFoot(0, 0, 2 * kLean + kTopWidth);
    // A whole number of adverts is fitted to each board by stretching them a little. An end board
    // is 78 long, and 6.5 rounds to 7; the texture holds three across, so u runs to 7 / 3 and
    // relies on the texture repeating.
    const float adverts = std::round(length / kAdvertLength);
    mesh.Section(0).Paint(kWhite).MapTo({{0, 0}, {adverts / 3, kAdvertV}});
    mesh.Quad(foot, top, top + run, foot + run);
    // Starts from the far end, so that the adverts also read from left to right from behind.
    mesh.Paint(Shaded(kWhite, 0.88f)).Quad(backFoot + run, backTop + run, backTop, backFoot);
    mesh.Section(1).Paint(palette::kNight).Quad(top, backTop, backTop + run, top + run);
    mesh.Quad(backFoot, backTop, top, foot);
    mesh.Quad(foot + run, top + run, backTop + run, backFoot + run);
}

Bande& AddBande(Node& stadium, const MeshBuilder& mesh, std::string_view adverts) {
    const auto screen = MakeMaterial({.name = "Board",
                                      .shader = Shader::Unlit,
                                      .texture = LoadTexture(adverts, {.repeat = true})});
    Node& node = stadium.AddChild("Boards");
    // The screen material serves section 0, the two faces; the plain one added here serves section
    // 1, the top and the ends.
    node.Add<Drawable>(mesh.Build(), screen).materials.push_back(MakeMaterial());
    return node.Add<Bande>();
}

}  // namespace

void Bande::OnFirstFrame() { material_ = GetNode().Get<Drawable>()->SharedMaterial(); }

void Bande::OnFrame() {
    if (!scroll) {
        // The rest is counted in unscaled time, unlike the roll below.
        timeUntilScroll -= Time::Delta(TimeBase::Unscaled);
        if (timeUntilScroll >= 0) return;
        timeUntilScroll = kRestSeconds;
        scroll = true;
    }
    const bool sideways =
        scrollDirection == ScrollDirection::Left || scrollDirection == ScrollDirection::Right;
    float& offset = sideways ? offsetX : offsetY;
    const float target = sideways ? targetX : targetY;
    const float step = Time::Delta() / scrollTime;
    // Moves by at most one step and lands exactly on the target, which is why the test for
    // equality below can succeed. With a step of 0.1, an offset of 0.45 and a target of 0.5 give
    // 0.5, not 0.55.
    offset = std::clamp(target, offset - step, offset + step);
    material_->textureOffset = {offsetX, offsetY};
    if (offset == target) ChooseNextScroll();
}

void Bande::ChooseNextScroll() {
    scroll = false;
    scrollDirection = static_cast<ScrollDirection>(DecorRandom().Range(0, 4));
    // One to three adverts; a vertical roll moves by one row.
    const float sideways = kAdvertU * static_cast<float>(DecorRandom().Range(1, 4));
    switch (scrollDirection) {
        case ScrollDirection::Up: targetY -= kAdvertV; break;
        case ScrollDirection::Down: targetY += kAdvertV; break;
        case ScrollDirection::Left: targetX = offsetX + sideways; break;
        case ScrollDirection::Right: targetX = offsetX - sideways; break;
    }
}

void AdvertBanner::OnFirstFrame() {
    material_ = GetNode().Get<Drawable>()->SharedMaterial(materialIndex);
    parts = rows * columns;
    ShowPart(0);
    Every(timeBetweenScroll, timeBetweenScroll, [this] { Scroll(); });
}

void AdvertBanner::ShowPart(int part) {
    currentPart = part;
    // Parts count along a row first, by integer division. With 3 columns and 2 rows, part 4 is
    // column 1 of row 1, so the offset is (1/3, 1/2). Both counts must be at least 1.
    material_->textureOffset = Vec2(part % columns, part / columns) / Vec2(columns, rows);
}

void BuildBoards(Node& stadium) {
    MeshBuilder sides;
    AddBoard(sides, {-kBoardX, kBoardZ}, {kBoardX, kBoardZ});
    // At negative z, left to right as seen from the pitch means falling x. This board and the next
    // leave the gap from -21 to 21.
    AddBoard(sides, {kBoardX, -kBoardZ}, {kGapHalfWidth, -kBoardZ});
    AddBoard(sides, {-kGapHalfWidth, -kBoardZ}, {-kBoardX, -kBoardZ});
    AddBande(stadium, sides, "stadium/boards_sides");

    MeshBuilder ends;
    AddBoard(ends, {kBoardX, kBoardZ}, {kBoardX, -kBoardZ});
    AddBoard(ends, {-kBoardX, -kBoardZ}, {-kBoardX, kBoardZ});
    // A longer first rest than the sides have, so that the two groups do not begin rolling
    // together.
    AddBande(stadium, ends, "stadium/boards_ends").timeUntilScroll = kRestSeconds;
}

}  // namespace dravelin
