#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/canvas/graphics/canvas_mesh.h"

/// Each `Draw` replaces the mesh's triangles. Angles are radians, counter-clockwise from +x.
namespace dravelin::GameEngineUIVertexHelper {

/// A band that lies to the left of the way through the points.
void DrawLine(CanvasMesh& mesh, std::span<const Vec2> points, float width, Color color);
/// A filled slice of an ellipse.
void DrawArc(CanvasMesh& mesh, Vec2 position, Vec2 radius, float from, float to, int steps,
             Color color);
/// The outer `width` of such a slice.
void DrawCone(CanvasMesh& mesh, Vec2 position, Vec2 radius, float width, float from, float to,
              int steps, Color color);

/// The indices of that many triangles.
std::vector<std::uint32_t> TringleStrip(int total);
std::vector<std::uint32_t> TringleFan(int total);

}  // namespace dravelin::GameEngineUIVertexHelper
