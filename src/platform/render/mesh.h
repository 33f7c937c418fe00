#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/bounds.h"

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
    /// For a mesh of several materials: where in `indices` the second, third... section begins.
    std::vector<std::uint32_t> sectionStarts;
    std::string name;

    std::size_t SectionCount() const { return sectionStarts.size() + 1; }
    std::span<const std::uint32_t> Section(std::size_t section) const;
};

using MeshRef = std::shared_ptr<Mesh>;

Bounds BoundsOf(const Mesh& mesh);

/// Gives each vertex the mean direction of the triangles that share it.
void RecalculateNormals(Mesh& mesh);

/// Whether the placement turns a mesh inside out.
bool IsMirroring(const Mat4& placement);

/// Turns the normals of a placed mesh; they come out at any length. A flattening scale is fine.
glm::mat3 NormalMatrix(const Mat4& placement);

/// Adds placed and tinted copies of vertices and of their triangles. Fronts stay outside when the
/// placement mirrors.
void AppendPlaced(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                  std::span<const Vertex> addedVertices,
                  std::span<const std::uint32_t> addedIndices, const Mat4& placement, Color tint);

}  // namespace dravelin
