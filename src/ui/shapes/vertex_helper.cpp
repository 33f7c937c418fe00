/*
 * Builds lines, slices and rings as vertices plus a list of triangle indices. Each draw clears the
 * old vertices and adds new ones in the order its index builder expects: pairs across the band for
 * a strip, the centre and then the rim for a fan.
 */
#include "ui/shapes/vertex_helper.h"

#include <utility>

namespace dravelin::GameEngineUIVertexHelper {
namespace {

Vec2 RimDirection(float from, float to, int step, int steps) {
    // Step 0 gives `from` and the last step gives `to`. The lower bound of 1 avoids dividing zero
    // by zero.
    const float angle =
        Lerp(from, to, static_cast<float>(step) / static_cast<float>(std::max(steps, 1)));
    return {std::cos(angle), std::sin(angle)};
}

/// `offset` is a share of the radius; the texture covers the whole ellipse.
void AddEllipseVertex(CanvasMesh& mesh, Vec2 position, Vec2 radius, Vec2 offset, Color color) {
    // Offsets from -1 to 1 become texture coordinates from 0 to 1, with the centre at 0.5.
    mesh.AddVertex(position + radius * offset, color, 0.5f + offset * 0.5f);
}

}  // namespace

void DrawLine(CanvasMesh& mesh, std::span<const Vec2> points, float width, Color color) {
    mesh.vertices.clear();
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the previous point to the next, so the band bends evenly at
        // inner points. The end points use their only neighbour.
        const Vec2 along =
            NormalizedOrZero(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
        // Alternates, so the texture is mirrored from one segment to the next.
        const float u = i % 2 == 0 ? 1 : 0;
        mesh.AddVertex(points[i], color, {u, 0});
        mesh.AddVertex(points[i] + Vec2(-along.y, along.x) * width, color, {u, 1});
    }
    // Three points give 6 vertices and 4 triangles. No points give a negative count, which yields
    // no indices.
    mesh.indices = TringleStrip(2 * last);
}

void DrawArc(CanvasMesh& mesh, Vec2 position, Vec2 radius, float from, float to, int steps,
             Color color) {
    mesh.vertices.clear();
    AddEllipseVertex(mesh, position, radius, {0, 0}, color);
    for (int step = 0; step <= steps; ++step) {
        AddEllipseVertex(mesh, position, radius, RimDirection(from, to, step, steps), color);
    }
    mesh.indices = TringleFan(steps);
}

void DrawCone(CanvasMesh& mesh, Vec2 position, Vec2 radius, float width, float from, float to,
              int steps, Color color) {
    mesh.vertices.clear();
    for (int step = 0; step <= steps; ++step) {
        const Vec2 rim = RimDirection(from, to, step, steps);
        AddEllipseVertex(mesh, position, radius, rim, color);
        // The share is taken for each axis: a radius of 50 by 100 with a width of 10 puts the
        // inner rim at 0.8 by 0.9.
        AddEllipseVertex(mesh, position, radius, rim * (1.0f - width / radius), color);
    }
    mesh.indices = TringleStrip(2 * steps);
}

std::vector<std::uint32_t> TringleStrip(int total) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; std::cmp_less(i, total); ++i) {
        const std::uint32_t odd = i % 2;
        // Odd triangles swap their last two corners, {0, 1, 2} and then {1, 3, 2}, so that all of
        // them wind the same way.
        indices.insert(indices.end(), {i, i + 1 + odd, i + 2 - odd});
    }
    return indices;
}

// Vertex 0 is the centre, and n triangles need n + 1 rim vertices after it. The first triangle is
// {0, 2, 1}, which winds clockwise when the rim runs counter-clockwise.
std::vector<std::uint32_t> TringleFan(int total) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; std::cmp_less(i, total); ++i)
        indices.insert(indices.end(), {0, i + 2, i + 1});
    return indices;
}

}  // namespace dravelin::GameEngineUIVertexHelper
