#pragma once

#include "match/rules/game.h"
#include "platform/render/mesh.h"

namespace dravelin {

inline constexpr float kPostRadius = 0.13f;

/// A back, a roof and two sides, all flat, in the space of a goal's node.
struct NetShape {
    float frontHeight, rearHeight;
    float frontHalfWidth, rearHalfWidth;
    float roofDepth, groundDepth;

    /// `at` runs from 0 to 1 into the goal (x) and upward (y), and from -1 to 1 across (z).
    Vec3 Point(Vec3 at) const;
    /// How a ball at that place within the goal stretches the net: outward, and zero when it does
    /// not touch.
    Vec3 Stretch(Vec3 ball) const;
    /// `cells` counts along x, y and z. Texture coordinates are lengths.
    MeshRef BuildMesh(glm::ivec3 cells) const;
};

/// The net at rest. Its roof slopes, so that no ball stays lying on it.
inline constexpr NetShape kHangingNet{.frontHeight = Game::GOALY + kPostRadius,
                                      .rearHeight = 3.3f,
                                      .frontHalfWidth = Game::GOALZ + kPostRadius,
                                      .rearHalfWidth = 4.45f,
                                      .roofDepth = 1.7f,
                                      .groundDepth = 2.1f};

/// Just too small to let the ball's centre out of the space in which it counts as a goal.
inline constexpr NetShape kStretchedNet = [] {
    constexpr float kRoom = Game::BALL_R - 0.03f;
    return NetShape{Game::GOALY + kRoom, Game::GOALY + kRoom, Game::GOALZ + kRoom,
                    Game::GOALZ + kRoom, Game::GOALX + kRoom, Game::GOALX + kRoom};
}();

}  // namespace dravelin
