#pragma once

#include <vector>

#include "platform/math/math.h"

namespace dravelin {
class MeshBuilder;
}

/// The measurements of the stands. They follow a rectangle with round corners, and a place in their
/// cross-section is a `Vec2` of the depth behind the front wall and the height.
namespace dravelin::bowl {

/// Where the front wall stands.
inline constexpr float kWallX = 70, kWallZ = 44;
inline constexpr float kCornerRadius = 12;
/// The depth of the roof's inner edge, and of the outer wall.
inline constexpr float kRoofEdge = 15, kOuterWall = 39;
inline constexpr float kRoofEdgeHeight = 36;
/// The depth of the boxes' windows, and of the snack stalls on the concourse behind them.
inline constexpr float kBoxesDepth = 20.5f, kStallDepth = 29;

// On the near side.
inline constexpr float kBenchX = 14.2f, kBenchZ = -42;
inline constexpr float kTunnelHalfWidth = 3.6f, kTunnelEndZ = -52;

/// Of the stairs at each end of a sector; the neighbour has the other half.
inline constexpr float kAisleWidth = 0.6f;

struct Tier {
    static constexpr float kRowDepth = 1.5f;

    /// The front of the first row's floor.
    Vec2 start;
    float rise;
    int rows;

    /// The front of a row's floor; `rows` gives the landing behind the last one.
    Vec2 Row(float row) const { return start + Vec2(kRowDepth, rise) * row; }
    Vec2 End() const { return Row(static_cast<float>(rows)); }
};

/// Flat enough for the main camera to see the near touchline over the fans' heads.
inline const Tier kLowerTier{{0.3f, 1.2f}, 0.72f, 11};
inline const Tier kUpperTier{{17.8f, 14.8f}, 1.05f, 12};

/// The block of seats between two aisles.
struct Sector {
    /// On the far side 0, and rising clockwise as seen from above: 2 is the end at positive x, 4
    /// the near side, and odd numbers are corners.
    int side;
    /// The centres of the corners' circles, or points on the line between two of them: x and z.
    Vec2 from, to;
    /// The outward direction at both ends, as a yaw.
    float fromYaw, toYaw;

    bool IsFar() const { return side == 0; }
    bool IsNear() const { return side == 4; }
    /// The near side with its corners.
    bool IsBeforeMainCamera() const { return side >= 3 && side <= 5; }

    /// `along` runs from 0 to 1, left to right as seen from the pitch.
    Vec3 At(float along, Vec2 place) const;
    float Length(float depth) const;
    /// Sweeps a line of the cross-section along the sector or a part of it. A line that runs upward
    /// faces the pitch, and one that runs outward faces up.
    void AddBand(MeshBuilder& mesh, Vec2 start, Vec2 end, float left = 0, float right = 1) const;
};

inline constexpr int kSides = 8;

std::vector<Sector> SectorsOf(int side);

}  // namespace dravelin::bowl
