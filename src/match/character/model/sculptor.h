#pragma once

#include <functional>
#include <vector>

#include "match/character/model/skeleton.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {

enum class FigureDetail { Far, Near };

/// Models a figure in either detail from one description. Shapes are given as the far camera needs
/// them; for a near one they get more sides, and the corners of their outlines are rounded.
class Sculptor {
public:
    /// A ring of a hose. `blend` is the share of the second bone of `On`.
    struct Ring {
        Vec3 center;
        float radius;
        float blend = 0;
    };

    explicit Sculptor(FigureDetail detail) : detail_(detail) {}

    bool IsNear() const { return detail_ == FigureDetail::Near; }

    // Settings, which hold for the shapes that follow.

    Sculptor& On(FigureBone bone) { return On(bone, bone); }
    Sculptor& On(FigureBone first, FigureBone second);
    Sculptor& Paint(Color color);
    /// In place of paint: a region of the kit's picture.
    Sculptor& Dress(Rect region);

    // Spaces, for the shapes that `model` makes.

    using Modelling = std::function<void()>;
    void Within(Vec3 position, Vec3 angles, Vec3 scale, const Modelling& model);
    /// Once as given, and once mirrored along x, on the same bones.
    void OnBothSides(const Modelling& model);
    /// `count` times, turned about y by equal steps.
    void Around(int count, const Modelling& model);

    // Shapes

    Sculptor& Ball(Vec3 center, Vec3 radii, int sides = 6, Vec3 angles = Vec3(0));
    /// With round ends.
    Sculptor& Rod(Vec3 from, Vec3 to, float radius, int sides = 4);
    Sculptor& Spike(Vec3 base, Vec3 tip, float radius, int sides = 4);
    /// Turns (radius, height) points about y, facing outward where they run upward. A point given
    /// twice stays a sharp edge.
    Sculptor& Turn(const std::vector<Vec2>& outline, int sides = 8);
    Sculptor& Hose(const std::vector<Ring>& rings, int sides = 4);
    /// An upright hose of the kit, from the hem up, whose picture has its seam at the yaw `seam`.
    Sculptor& Garment(Rect region, std::vector<Ring> rings, int sides, float seam);
    /// Seen from both sides.
    Sculptor& Sheet(Vec2i cells, const std::function<Vec3(Vec2)>& pointAt);

    /// Section 0 is the kit, section 1 all that is painted.
    MeshRef Build() const { return builder_.Build(); }

private:
    int Sides(int farSides) const { return IsNear() ? farSides * 5 / 2 : farSides; }

    FigureDetail detail_;
    MeshBuilder builder_;
    Mat4 space_{1};
    SkinWeight bones_;
};

}  // namespace dravelin
