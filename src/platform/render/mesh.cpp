/*
 * Slices, measures and copies triangle meshes. AppendPlaced takes its normals from NormalMatrix
 * and its corner order from IsMirroring, so that both agree on which side is the front.
 */
#include "platform/render/mesh.h"

namespace dravelin {

std::span<const std::uint32_t> Mesh::Section(std::size_t section) const {
    // With starts {6, 18} and 30 indices, the sections are 0 to 6, 6 to 18 and 18 to 30. Asking
    // for a fourth makes `at` throw.
    const std::size_t first = section == 0 ? 0 : sectionStarts.at(section - 1);
    const std::size_t end =
        section < sectionStarts.size() ? sectionStarts[section] : indices.size();
    return std::span(indices).subspan(first, end - first);
}

Bounds BoundsOf(const Mesh& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.Include(vertex.position);
    return bounds;
}

void RecalculateNormals(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 weightedByArea = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weightedByArea;
    }
    for (Vertex& vertex : mesh.vertices) {
        const float length = glm::length(vertex.normal);
        // A vertex without triangles, or whose triangles cancel out, would otherwise divide by
        // zero.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
    ++mesh.version;
}

bool IsMirroring(const Mat4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

glm::mat3 NormalMatrix(const Mat4& placement) {
    const glm::mat3 axes(placement);
    // Cofactors equal the inverse transpose times the determinant but need no division. Under
    // scale (1, 0, 1) the normal (0, 1, 0) therefore survives, where an inverse would not exist.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    // A negative determinant has turned the cofactors around; the minus turns them back.
    return IsMirroring(placement) ? -cofactors : cofactors;
}

void AppendPlaced(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                  std::span<const Vertex> addedVertices,
                  std::span<const std::uint32_t> addedIndices, const Mat4& placement, Color tint) {
    // Taken before the loop grows `vertices`, as the added indices count from here.
    // `addedVertices` must not point into `vertices`, which may move as it grows.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normalPlacement = NormalMatrix(placement);
    for (const Vertex& vertex : addedVertices) {
        vertices.push_back({Vec3(placement * Vec4(vertex.position, 1)),
                            NormalizedOrZero(normalPlacement * vertex.normal), vertex.uv,
                            vertex.color * tint});
    }
    // Mirroring reverses the winding, so corners 0, 1, 2 are written as 0, 2, 1.
    const bool flip = IsMirroring(placement);
    for (std::size_t i = 0; i + 2 < addedIndices.size(); i += 3) {
        indices.push_back(first + addedIndices[i]);
        indices.push_back(first + addedIndices[i + (flip ? 2 : 1)]);
        indices.push_back(first + addedIndices[i + (flip ? 1 : 2)]);
    }
}

}  // namespace dravelin
