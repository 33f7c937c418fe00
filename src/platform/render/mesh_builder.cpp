/*
 * Assembles a mesh from simple shapes. Flat sheets and turned outlines both start as a Grid in
 * local space, and every shape ends in Append, which applies the placement, colour, uv area,
 * section and bone in force at that moment. Those settings last until they are changed, so they
 * must be made before the shapes they are for. Build copies the result and leaves the builder as
 * it was.
 */
#include "platform/render/mesh_builder.h"

namespace dravelin {
namespace {

/// Vertices in rows, joined by triangles. Those without area, as at a pole, are left out.
template <class VertexAt>
Mesh Grid(Vec2i cells, VertexAt vertexAt) {
    // Rows hold one vertex more than cells, so a closed shape has separate vertices at u = 0 and u
    // = 1, and the texture can meet at a seam. Both cell counts must be above 0, as they are
    // divided by.
    Mesh grid;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            grid.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(cells), row));
        }
    }
    const auto join = [&grid](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = grid.vertices[a].position;
        const Vec3 area =
            glm::cross(grid.vertices[b].position - corner, grid.vertices[c].position - corner);
        if (glm::length(area) > 1e-9f) grid.indices.insert(grid.indices.end(), {a, b, c});
    };
    const int stride = cells.x + 1;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const int corner = row * stride + column;
            // For a single cell the stride is 2, and the triangles are 0, 2, 3 and 0, 3, 1.
            join(corner, corner + stride, corner + stride + 1);
            join(corner, corner + stride + 1, corner + 1);
        }
    }
    return grid;
}

Vec3 Outward(float u) { return {std::sin(2 * kPi * u), 0, -std::cos(2 * kPi * u)}; }

Quat ShortestTurn(Vec3 from, Vec3 to) {
    // The quaternion (1 + cosine, cross product) has half the wanted angle once normalized: for
    // perpendicular directions it is 1 against 1, which is 45 degrees and so a turn of 90.
    // Opposite directions leave it near zero without an axis, hence the fallback. A zero `to`
    // gives no turn.
    const float alignment = 1 + glm::dot(from, to);
    if (alignment > 1e-6f) return glm::normalize(Quat(alignment, glm::cross(from, to)));
    // Turning about z keeps the seam at the back of a limb that is modelled downward.
    return FromAxisAngle(std::abs(from.z) < 0.9f ? kForward : kRight, 180);
}

Vec2 OutlineNormal(const std::vector<Vec2>& outline, std::size_t i) {
    Vec2 along(0);
    // A repeated point adds a zero step, so each of the twins takes the direction of its own side
    // alone. That makes a hard edge.
    if (i > 0) along += NormalizedOrZero(outline[i] - outline[i - 1]);
    if (i + 1 < outline.size()) along += NormalizedOrZero(outline[i + 1] - outline[i]);
    const Vec2 normal = NormalizedOrZero(Vec2(along.y, -along.x));
    // On the axis all columns meet in one point, so they share a normal straight up or down.
    const bool isPole = outline[i].x == 0 || normal == Vec2(0);
    return isPole ? Vec2(0, normal.y < 0 ? -1 : 1) : normal;
}

Mesh Turned(const std::vector<Vec2>& outline, int sides) {
    if (outline.size() < 2) return {};
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < outline.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(outline[i - 1], outline[i]));
    }
    // Keeps the division below valid when all points coincide. Dividing by length, not by row,
    // spreads the texture evenly over uneven steps.
    const float length = std::max(distances.back(), 1e-6f);
    return Grid({sides, outline.size() - 1}, [&](Vec2 uv, int row) {
        const Vec3 outward = Outward(uv.x);
        const Vec2 normal = OutlineNormal(outline, row);
        return Vertex{outward * outline[row].x + kUp * outline[row].y,
                      outward * normal.x + kUp * normal.y,
                      {uv.x, distances[row] / length}};
    });
}

/// Two half circles, `gap` apart.
std::vector<Vec2> RoundOutline(float radius, float gap, int sides) {
    // Twelve sides give a quarter of 3, so steps of 30 degrees. A gap doubles the point at the
    // equator, one for each end of the straight part.
    const int quarter = std::max((sides + 2) / 4, 1);
    std::vector<Vec2> outline{{0, -radius}};
    for (int step = 1; step < 2 * quarter; ++step) {
        const float angle = kPi / 2 * step / quarter;
        const Vec2 point = Vec2(std::sin(angle), -std::cos(angle)) * radius;
        if (step <= quarter) outline.push_back(point);
        if (step > quarter || (step == quarter && gap > 0)) outline.push_back(point + Vec2(0, gap));
    }
    // Written out because a computed sine of half a turn is not exactly 0, and OutlineNormal
    // compares with 0 to find a pole.
    outline.emplace_back(0, gap + radius);
    return outline;
}

}  // namespace

MeshBuilder& MeshBuilder::Place(Vec3 position, Quat rotation, Vec3 scale) {
    return Place(ComposeMatrix(position, rotation, scale));
}

MeshBuilder& MeshBuilder::Place(const Mat4& placement) {
    // Replaces the earlier placement; placements do not add up.
    placement_ = placement;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::MapTo(Rect uvArea) {
    uvArea_ = uvArea;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
    // Both slots name the same bone, so the blend does not matter. The number must fit into 0 to
    // 255.
    skin_.bones.fill(static_cast<std::uint8_t>(bone));
    skinned_ = true;
    return *this;
}

MeshBuilder& MeshBuilder::Section(int section) {
    section_ = section;
    // Jumping ahead leaves empty sections between, which keeps section numbers in step with the
    // materials.
    if (section_ >= sections_.size()) sections_.resize(section_ + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Grid joins these as a, b, c and a, c, d, so the front is where a, b, c, d run clockwise.
    return Surface({1, 1},
                   [&](Vec2 uv) { return uv.y == 0 ? (uv.x == 0 ? a : d) : (uv.x == 0 ? b : c); });
}

MeshBuilder& MeshBuilder::Plane(Vec3 center, Vec2 size, Vec2i cells) {
    return Surface(cells, [&](Vec2 uv) {
        const Vec2 offset = (uv - 0.5f) * size;
        return center + Vec3(offset.x, 0, offset.y);
    });
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    for (const Vec3& front : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // `up` must not be parallel to `front`, or the cross product would vanish. With this
        // `right`, cross(up, right) is `front` again, so the faces look outward. Each face has its
        // own vertices, which keeps the edges sharp.
        const Vec3 up = front.y == 0 ? kUp : kForward;
        const Vec3 right = glm::cross(front, up);
        Surface({1, 1}, [&](Vec2 uv) {
            return center + (front * 0.5f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size;
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    return Capsule(center, center, radius, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    // The ends are the centres of the round caps, so the whole is longer than their distance by
    // two radii. For a sphere the distance is 0 and the caps share one equator.
    return AppendAlong(Turned(RoundOutline(radius, glm::distance(from, to), sides), sides), from,
                       to);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius,
                                   int sides) {
    const Vec2 bottom(fromRadius, 0);
    const Vec2 top(toRadius, glm::distance(from, to));
    // The rims appear twice to keep caps and side from sharing normals.
    return AppendAlong(Turned({{0, 0}, bottom, bottom, top, top, {0, top.y}}, sides), from, to);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& outline, int sides) {
    return Append(Turned(outline, sides));
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Ring>& rings, int sides) {
    if (rings.size() < 2) return *this;
    std::vector<Vec2> outline{{rings[0].radius, 0}};
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const float step = glm::distance(rings[i - 1].center, rings[i].center);
        outline.emplace_back(rings[i].radius, outline.back().y + step);
    }

    // A straight hose, bent ring by ring with the least twist.
    Mesh tube = Turned(outline, sides);
    Quat turn = kNoRotation;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Vec3 center = rings[i].center;
        const Vec3 before = rings[i > 0 ? i - 1 : i].center;
        const Vec3 after = rings[i + 1 < rings.size() ? i + 1 : i].center;
        const Vec3 along =
            NormalizedOrZero(NormalizedOrZero(center - before) + NormalizedOrZero(after - center));
        // Each turn builds on the last, so the rings do not spin against each other. Where `along`
        // is zero, the previous turn is kept.
        turn = ShortestTurn(turn * kUp, along) * turn;
        // Counts on Grid's row order: with 8 sides, ring 2 starts at vertex 18.
        for (Vertex& vertex : std::span(tube.vertices).subspan(i * (sides + 1), sides + 1)) {
            // The height in the straight hose is dropped, since the ring's centre takes its place.
            vertex.position = center + turn * Vec3(vertex.position.x, 0, vertex.position.z);
            vertex.normal = turn * vertex.normal;
            tube.skin.push_back(rings[i].skin.value_or(skin_));
        }
    }
    // Without weights of its own the tube takes the builder's in Append, and does not mark the
    // mesh as skinned.
    if (std::ranges::none_of(rings, [](const Ring& ring) { return ring.skin.has_value(); })) {
        tube.skin.clear();
    }
    return Append(tube);
}

MeshBuilder& MeshBuilder::Surface(Vec2i cells, const std::function<Vec3(Vec2)>& pointAt) {
    Mesh sheet = Grid(cells, [&](Vec2 uv, int) { return Vertex{pointAt(uv), kUp, uv}; });
    // Replaces the upward normals given above; the winding of the points decides which side is the
    // front.
    RecalculateNormals(sheet);
    return Append(sheet);
}

MeshBuilder& MeshBuilder::AppendAlong(Mesh upright, Vec3 from, Vec3 to) {
    const Quat turn = ShortestTurn(kUp, NormalizedOrZero(to - from));
    for (Vertex& vertex : upright.vertices) {
        vertex.position = from + turn * vertex.position;
        vertex.normal = turn * vertex.normal;
    }
    return Append(upright);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    AppendPlaced(vertices_, sections_[section_], mesh.vertices, mesh.indices, placement_, color_);
    for (Vertex& vertex : std::span(vertices_).last(mesh.vertices.size())) {
        vertex.uv = uvArea_.min + vertex.uv * uvArea_.Size();
    }
    weights_.insert(weights_.end(), mesh.skin.begin(), mesh.skin.end());
    // Gives the current bone to vertices that brought no weights and keeps one weight for each
    // vertex, even while nothing is skinned, so that a later Bone call finds the list complete.
    weights_.resize(vertices_.size(), skin_);
    skinned_ |= !mesh.skin.empty();
    return *this;
}

MeshRef MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices_;
    if (skinned_) mesh->skin = weights_;
    mesh->indices = sections_[0];
    for (const auto& section : std::span(sections_).subspan(1)) {
        // Noted before the section is added. Sections of 6, 0 and 12 indices give the starts 6 and
        // 6, so the empty one stays empty.
        mesh->sectionStarts.push_back(static_cast<std::uint32_t>(mesh->indices.size()));
        mesh->indices.insert(mesh->indices.end(), section.begin(), section.end());
    }
    return mesh;
}

}  // namespace dravelin
