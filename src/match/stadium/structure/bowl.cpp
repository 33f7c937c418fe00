/*
 * Turns places in the stands' cross-section into points in the world and sweeps lines of it into
 * surfaces. SectorsOf cuts a side into sectors, and AddBand draws on them through At, so walls and
 * trim share the same geometry.
 */
#include "match/stadium/structure/bowl.h"

#include <array>

#include "platform/render/mesh_builder.h"

namespace dravelin::bowl {

namespace {

/// A corner's sector is so many straight pieces. All that is drawn on it keeps to them, so that
/// trim lies flat on its wall.
constexpr float kPieces = 4;

}  // namespace

// In a corner the outward direction is blended between two joints, which gives a chord and not an
// arc: along 0.3 is a fifth of the way from joint 1 to joint 2. Values past 1 carry on round the
// same circle, as the masts' outer legs need.
Vec3 Sector::At(float along, Vec2 place) const {
    const auto outward = [this](float joint) {
        const float yaw = Lerp(fromYaw, toYaw, joint / kPieces) * kRadiansPerDegree;
        return Vec2(std::sin(yaw), std::cos(yaw));
    };
    const float piece = std::floor(along * kPieces);
    const Vec2 out = Lerp(outward(piece), outward(piece + 1), along * kPieces - piece);
    const Vec2 ground = Lerp(from, to, along) + out * (kCornerRadius + place.x);
    return {ground.x, place.y, ground.y};
}

float Sector::Length(float depth) const {
    return glm::distance(from, to) +
           (toYaw - fromYaw) * kRadiansPerDegree * (kCornerRadius + depth);
}

void Sector::AddBand(MeshBuilder& mesh, Vec2 start, Vec2 end, float left, float right) const {
    // Corner bands also break at the joints inside them: from 0.3 to 0.8 gives 0.3, 0.5, 0.75 and
    // 0.8. Straight sectors need no breaks.
    std::vector<float> joints{left};
    for (float joint = 1 / kPieces; joint < right && fromYaw != toYaw; joint += 1 / kPieces) {
        if (joint > left) joints.push_back(joint);
    }
    const int pieces = static_cast<int>(joints.size());
    joints.push_back(right);
    mesh.Surface({pieces, 1}, [&](Vec2 uv) {
        return At(joints[std::lround(Clamp01(uv.x) * pieces)], Lerp(start, end, uv.y));
    });
}

std::vector<Sector> SectorsOf(int side) {
    constexpr std::array kSectorCounts{7, 2, 4, 2};
    constexpr float kX = kWallX - kCornerRadius, kZ = kWallZ - kCornerRadius;
    const std::array<Vec2, 4> centres{{{-kX, kZ}, {kX, kZ}, {kX, -kZ}, {-kX, -kZ}}};

    // An odd side gets the same centre twice and turns by 90 degrees; an even side runs between
    // two centres with a fixed yaw. Side 7 ends at 360, not 0, so that its yaw keeps rising.
    const Vec2 from = centres[(side + 1) / 2 % 4], to = centres[(side / 2 + 1) % 4];
    const int fromQuarter = side / 2, toQuarter = (side + 1) / 2;
    const float fromYaw = 90.0f * fromQuarter, toYaw = 90.0f * toQuarter;
    const int count = kSectorCounts[side % 4];
    std::vector<Sector> sectors;
    for (int i = 0; i < count; ++i) {
        const float left = 1.0f * i / count, right = (i + 1.0f) / count;
        sectors.push_back({side, Lerp(from, to, left), Lerp(from, to, right),
                           Lerp(fromYaw, toYaw, left), Lerp(fromYaw, toYaw, right)});
    }
    return sectors;
}

}  // namespace dravelin::bowl
