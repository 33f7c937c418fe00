#pragma once

/// The names and layers by which the things on the pitch know what they have touched.
namespace dravelin {

inline constexpr char kBallTag[] = "Ball";
inline constexpr char kFenceTag[] = "Fence";
inline constexpr char kLawnName[] = "LawnPhysic";
/// How the names of the materials of nets and of posts begin.
inline constexpr char kNetMaterial[] = "Net";
inline constexpr char kPoleMaterial[] = "Pole";

/// The share of its speed that the ball keeps when it lands.
inline constexpr float kLawnBounce = 0.65f;

/// A fallen figure meets neither the ball nor another figure.
inline constexpr int kFigureLayer = 8;
inline constexpr int kBallLayer = 9;

}  // namespace dravelin
