/*
 * Turns calls for simple shapes into mesh builder calls, with more sides and rounded corners for
 * the near figure. Paint, bones and the current space are state that later shapes pick up; Within
 * alone puts its part of that state, the space, back afterwards. Ball, the repeats and Garment all
 * go through Within, so they nest freely.
 */
#include "match/character/model/sculptor.h"

namespace dravelin {
namespace {

constexpr int kKitSection = 0;
constexpr int kPaintedSection = 1;

Vec2 Between(Vec2 from, Vec2 to, float t) { return Lerp(from, to, t); }

Sculptor::Ring Between(const Sculptor::Ring& from, const Sculptor::Ring& to, float t) {
    return {Lerp(from.center, to.center, t), Lerp(from.radius, to.radius, t),
            Lerp(from.blend, to.blend, t)};
}

/// Cuts every corner of a line off, and keeps its ends.
template <class Point>
std::vector<Point> Rounded(const std::vector<Point>& line) {
    // A corner at (1, 0) between (0, 0) and (1, 1) becomes (0.73, 0) and (1, 0.27). The share must
    // stay below a half, or the cuts from both ends of a segment would cross.
    constexpr float kCut = 0.27f;
    // The line needs at least one point; a line of two comes back unchanged.
    std::vector<Point> rounded{line.front()};
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        // Holds for Vec2 but not for Ring, which has no equality, so a hose cannot keep a sharp
        // corner by repeating a ring.
        if constexpr (std::equality_comparable<Point>) {
            if (line[i] == line[i - 1] || line[i] == line[i + 1]) {
                rounded.push_back(line[i]);
                continue;
            }
        }
        rounded.push_back(Between(line[i], line[i - 1], kCut));
        rounded.push_back(Between(line[i], line[i + 1], kCut));
    }
    rounded.push_back(line.back());
    return rounded;
}

}  // namespace

Sculptor& Sculptor::On(FigureBone first, FigureBone second) {
    bones_.bones = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    // The builder is told of the first bone; the second takes effect through the rings of Hose.
    builder_.Bone(bones_.bones[0]);
    return *this;
}

Sculptor& Sculptor::Paint(Color color) {
    builder_.Section(kPaintedSection).Paint(color);
    return *this;
}

Sculptor& Sculptor::Dress(Rect region) {
    builder_.Section(kKitSection).Paint(kWhite).MapTo(region);
    return *this;
}

void Sculptor::Within(Vec3 position, Vec3 angles, Vec3 scale, const Modelling& model) {
    const Mat4 outer = space_;
    // Composed onto the outer space, so that nested calls add up; the local copy is what brings
    // each level back.
    space_ = outer * ComposeMatrix(position, FromEuler(angles), scale);
    builder_.Place(space_);
    model();
    space_ = outer;
    builder_.Place(space_);
}

void Sculptor::OnBothSides(const Modelling& model) {
    model();
    Within(Vec3(0), Vec3(0), {-1, 1, 1}, model);
}

void Sculptor::Around(int count, const Modelling& model) {
    // With a count of 6 the turns are 0, 60 and so on to 300 degrees; a count of 0 makes nothing.
    for (int i = 0; i < count; ++i) Within(Vec3(0), {0, 360.0f * i / count, 0}, Vec3(1), model);
}

Sculptor& Sculptor::Ball(Vec3 center, Vec3 radii, int sides, Vec3 angles) {
    Within(center, angles, radii, [&] { builder_.Sphere(Vec3(0), 1, Sides(sides)); });
    return *this;
}

Sculptor& Sculptor::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    builder_.Capsule(from, to, radius, Sides(sides));
    return *this;
}

Sculptor& Sculptor::Spike(Vec3 base, Vec3 tip, float radius, int sides) {
    return Hose({{base, radius}, {tip, 0}}, sides);
}

Sculptor& Sculptor::Turn(const std::vector<Vec2>& outline, int sides) {
    // A near shape gets two and a half times the sides, rounded down: 8 become 20, and 5 become
    // 12.
    builder_.Lathe(IsNear() ? Rounded(outline) : outline, Sides(sides));
    return *this;
}

Sculptor& Sculptor::Hose(const std::vector<Ring>& rings, int sides) {
    std::vector<MeshBuilder::Ring> skinned;
    for (const Ring& ring : IsNear() ? Rounded(rings) : rings) {
        skinned.push_back({ring.center, ring.radius, SkinWeight{bones_.bones, ring.blend}});
    }
    builder_.Tube(skinned, Sides(sides));
    return *this;
}

Sculptor& Sculptor::Garment(Rect region, std::vector<Ring> rings, int sides, float seam) {
    // A hose has its seam at the back.
    Within(Vec3(0), {0, seam + 180, 0}, Vec3(1), [&] {
        Dress(region).Hose(rings, sides);
        if (!IsNear()) return;
        // Closes the hem, through which one would see the sky.
        const Ring& hem = rings.front();
        // A region without height, so the closing disc takes its picture from the bottom edge of
        // the garment's.
        Dress({region.min, {region.max.x, region.min.y}});
        builder_.Lathe({{0, hem.center.y + 0.02f}, {hem.radius, hem.center.y}}, Sides(sides));
    });
    return *this;
}

Sculptor& Sculptor::Sheet(Vec2i cells, const std::function<Vec3(Vec2)>& pointAt) {
    if (IsNear()) cells *= 4;
    builder_.Surface(cells, pointAt);
    // The same points with u reversed, which turns the faces the other way. `pointAt` therefore
    // has to give the same result whenever it is asked for the same point.
    builder_.Surface(cells, [&](Vec2 uv) { return pointAt({1 - uv.x, uv.y}); });
    return *this;
}

}  // namespace dravelin
