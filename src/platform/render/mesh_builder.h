#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace dravelin {

/// Models a mesh from simple shapes. Each setting holds for all the shapes that follow it:
///
///     MeshBuilder().Paint(kBlack).Bone(kHead).Sphere({0, 1.6f, 0}, 0.2f).Build();
///
/// On round shapes u runs once around, with its seam at -z, and v from bottom to top.
class MeshBuilder {
public:
    struct Ring {
        Vec3 center;
        float radius = 1;
        /// In place of the current `Bone`, so that a limb bends smoothly.
        std::optional<SkinWeight> skin;
    };

    // Settings

    /// Replaces the earlier placement. A negative scale mirrors, with the fronts still outside.
    MeshBuilder& Place(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));
    MeshBuilder& Place(const Mat4& placement);
    MeshBuilder& Paint(Color color);
    /// The area of the texture that a shape covers.
    MeshBuilder& MapTo(Rect uvArea);
    /// Makes the mesh a skinned one. Shapes that came before any bone follow bone 0.
    MeshBuilder& Bone(int bone);
    /// The number of the material.
    MeshBuilder& Section(int section);

    // Shapes

    /// Corners clockwise as seen from the front, beginning at the texture's lower left.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// Level and facing up, with u along x and v along z.
    MeshBuilder& Plane(Vec3 center, Vec2 size, Vec2i cells = {1, 1});
    MeshBuilder& Box(Vec3 center, Vec3 size);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12);
    /// `from` and `to` are the centres of its round ends.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// With flat ends; a radius of 0 makes a cone.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    /// Turns an outline of (radius, height) points about the y axis. An outline that runs upward
    /// faces outward. A point given twice is a sharp edge.
    MeshBuilder& Lathe(const std::vector<Vec2>& outline, int sides = 12);
    /// A smooth hose through the rings, open at an end unless its radius there is 0.
    MeshBuilder& Tube(const std::vector<Ring>& rings, int sides = 8);
    /// Any smooth sheet: `pointAt` gets a uv, u to the right and v up as seen from the front.
    MeshBuilder& Surface(Vec2i cells, const std::function<Vec3(Vec2)>& pointAt);
    /// All sections of `mesh` go into the current one. It keeps its own skin, if it has one.
    MeshBuilder& Append(const Mesh& mesh);

    MeshRef Build() const;

private:
    MeshBuilder& AppendAlong(Mesh upright, Vec3 from, Vec3 to);

    Mat4 placement_{1};
    Color color_;
    Rect uvArea_{{0, 0}, {1, 1}};
    SkinWeight skin_;
    bool skinned_ = false;
    std::size_t section_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<SkinWeight> weights_;
    std::vector<std::vector<std::uint32_t>> sections_{1};
};

}  // namespace dravelin
