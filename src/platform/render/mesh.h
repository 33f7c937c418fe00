#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace dravelin {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;
};

/// The two bones that move a vertex of a skinned mesh.
struct SkinWeight {
    std::array<std::uint8_t, 2> bones{};
    /// The share of the second bone.
    float blend = 0;
};

/// Triangles in plain memory. A triangle's front is where its corners run clockwise, and where
/// cross(b - a, c - a) points.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex, or none.
    std::vector<SkinWeight> skin;
    /// Raise it after changing a mesh that has been drawn.
    std::uint32_t version = 1;
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace dravelin
