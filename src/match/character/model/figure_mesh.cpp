// The body and its kit.

#include "match/character/model/figure_mesh.h"

namespace dravelin {
namespace {

using namespace skeleton;
using enum FigureBone;

/// From pixels of the kit's picture, counted from its top; see docs/content.md.
Rect KitRegion(float left, float top, float right, float bottom) {
    constexpr float kSide = 256;
    constexpr float kMargin = 2;
    // Turns the picture's rows, counted from the top, into coordinates counted from the bottom.
    // The shirt's rows 0 to 128 become 130/256 to 254/256, as the margin keeps the mesh 2 pixels
    // off the neighbouring regions.
    return {Vec2(left + kMargin, kSide - bottom + kMargin) / kSide,
            Vec2(right - kMargin, kSide - top - kMargin) / kSide};
}

const Rect kShirt = KitRegion(0, 0, 256, 128);
const Rect kShorts = KitRegion(0, 176, 128, 256);
const Rect kSocks = KitRegion(128, 176, 256, 256);

// What differs between the two sides of the body. `sign` is the direction along x, -1 for the
// left.
struct Side {
    float sign;
    FigureBone hips, knee, foot, arm, elbow, hand;
    Rect sleeve;
};

const std::array<Side, 2> kSides{{
    {-1, LeftHips, LeftKnee, LeftFoot, LeftArm, LeftElbow, LeftHand, KitRegion(128, 128, 256, 176)},
    {1, RightHips, RightKnee, RightFoot, RightArm, RightElbow, RightHand,
     KitRegion(0, 128, 128, 176)},
}};

// The measures of one build. The build's value is the index into the table, so a new build needs
// its row at the same place; without one, `at` throws.
struct Physique {
    /// Half widths of the trunk.
    float hem, waist, chest;
    /// The trunk's depth over its width.
    float depth;
    /// Factors of their thickness.
    float arms, legs;
    // The height of the shorts' lower edge, not a factor. It must stay below 0.85, where the thigh
    // begins, or the thigh's open end would show.
    float shortsHemY;
};

/// In the order of `FigureBuild`.
constexpr std::array<Physique, 6> kPhysiques{{
    {0.235f, 0.205f, 0.255f, 0.70f, 1.00f, 1.00f, 0.70f},
    {0.215f, 0.160f, 0.225f, 0.66f, 0.85f, 0.86f, 0.74f},
    {0.275f, 0.285f, 0.290f, 0.80f, 1.25f, 1.18f, 0.66f},
    {0.240f, 0.215f, 0.345f, 0.70f, 1.55f, 1.18f, 0.70f},
    {0.240f, 0.140f, 0.235f, 0.72f, 0.86f, 0.95f, 0.79f},
    {0.300f, 0.400f, 0.290f, 0.95f, 1.15f, 1.10f, 0.68f},
}};

Vec3 Height(float y) { return {0, y, 0}; }

// Sculpts one figure into a borrowed sculptor. Sculptor and appearance are held by reference and
// must outlive it. Bone and paint stay set from one call to the next, so each part sets its own
// before it adds shapes.
class Body {
public:
    Body(Sculptor& sculptor, const FigureAppearance& appearance)
        : s_(sculptor),
          look_(appearance),
          physique_(kPhysiques.at(static_cast<std::size_t>(appearance.build))) {}

    void Sculpt() {
        Trunk();
        for (const Side& side : kSides) {
            // The arms are only shifted, not mirrored, so `Arm` has to turn its seams by the
            // side's sign.
            s_.Within({side.sign * kArmX, 0, 0}, Vec3(0), Vec3(1), [&] { Arm(side); });
            // The negative x scale mirrors the left leg, so `Leg` and `Boot` need no case for the
            // side.
            s_.Within({side.sign * kLegX, 0, 0}, Vec3(0), {side.sign, 1, 1}, [&] { Leg(side); });
        }
        HeadAndNeck();
        if (look_.outfit == FigureOutfit::Referee) Whistle();
        SculptAccessory(s_, look_.accessory, look_.accessoryColor, ChestDepth());
    }

private:
    // How far the chest stands out from the spine, to the front and to the back alike: 0.255 *
    // 0.70 = 0.1785 for the first build.
    float ChestDepth() const { return physique_.chest * physique_.depth; }

    void Trunk() {
        const bool bare = look_.outfit == FigureOutfit::Trunks;
        // The last number of a ring is its share of the second bone: the hem follows the pelvis,
        // the waist both by half, and the chest the spine. The ring at 1.735 is at least as wide
        // as the arms are apart, so that narrow builds still have shoulders to hang them on.
        std::vector<Sculptor::Ring> rings{{Height(1.01f), physique_.hem, 0},
                                          {Height(1.28f), physique_.waist, 0.5f},
                                          {Height(1.55f), physique_.chest, 1},
                                          {Height(1.735f), std::max(physique_.chest, kArmX), 1},
                                          {Height(1.805f), 0.05f, 1}};
        s_.On(Pelvis, Spine);
        // The rings are round and as wide as the trunk; the z scale flattens them to its depth. A
        // bare trunk is also narrower, by 15 percent.
        s_.Within(Vec3(0), Vec3(0), {bare ? 0.85f : 1, 1, physique_.depth}, [&] {
            if (bare) {
                // A ring of radius 0 closes the trunk below, where a shirt stays open at the hem.
                rings.insert(rings.begin(), {Height(0.96f), 0, 0});
                s_.Paint(look_.bodyColor).Hose(rings, 8);
            } else {
                s_.Garment(kShirt, rings, 8, 90);
            }
        });
    }

    void Arm(const Side& side) {
        const bool keeper = look_.outfit == FigureOutfit::Keeper;
        const float radius = 0.052f * physique_.arms;
        const float sleeve = radius + 0.036f;
        s_.Paint(look_.bodyColor);
        // A keeper's long sleeves cover the whole arm, so no skin is built beneath them.
        if (!keeper) {
            s_.On(side.arm).Rod(Height(kShoulderY), Height(kElbowY), radius);
            s_.On(side.elbow).Rod(Height(kElbowY), Height(kHandY), radius * 0.92f);
        }
        s_.On(side.hand).Paint(keeper ? look_.gloveColor : look_.bodyColor);
        s_.Ball(Height(kHandY), keeper ? Vec3(0.085f, 0.135f, 0.115f) : Vec3(radius + 0.02f), 5);
        // Bare arms end here, after the hands and before any sleeve.
        if (look_.outfit == FigureOutfit::Trunks) return;

        const float seam = -90 * side.sign;
        // A keeper's upper sleeve ends 0.02 below the elbow and any other at 1.45. The last ring
        // has radius 0 and closes the shoulder.
        s_.On(side.arm).Garment(side.sleeve,
                                {{Height(keeper ? kElbowY - 0.02f : 1.45f), sleeve * 0.95f},
                                 {Height(kShoulderY + 0.01f), sleeve * 1.04f},
                                 {Height(kShoulderY + 0.068f), sleeve * 0.62f},
                                 {Height(kShoulderY + 0.078f), 0}},
                                5, seam);
        if (!keeper) return;
        // The lower sleeve starts 0.08 above the elbow, inside the upper one, so that a bent arm
        // shows no gap. At the wrist it ends 0.08 above the hand's centre, within the glove's half
        // height of 0.135.
        s_.On(side.elbow)
            .Garment(side.sleeve,
                     {{Height(kHandY + 0.08f), sleeve * 0.7f},
                      {Height(kElbowY + 0.03f), sleeve * 0.9f},
                      {Height(kElbowY + 0.08f), 0}},
                     5, seam);
    }

    /// Modelled as the right one.
    void Leg(const Side& side) {
        const float thickness = physique_.legs;
        const float shorts = 0.122f * thickness;
        // The weights run from the thigh at the hem to the pelvis at the top, so the shorts swing
        // with the leg below and stay with the trunk above.
        s_.On(side.hips, Pelvis)
            .Garment(kShorts,
                     {{Height(physique_.shortsHemY), shorts * 0.94f, 0},
                      {Height(0.98f), shorts * 1.04f, 0.25f},
                      {Height(1.13f), shorts * 0.6f, 1}},
                     6, -90);
        s_.Paint(look_.bodyColor);
        s_.On(side.hips).Rod(Height(0.85f), Height(kKneeY), 0.064f * thickness);
        s_.On(side.knee).Hose(
            {{Height(0.44f), 0.056f * thickness}, {Height(kKneeY), 0.062f * thickness}});
        // The sock reaches up past the lower end of the bare calf at 0.44. Its last ring, of 0.04,
        // is thinner than the calf of every build and so closes the sock against the skin.
        s_.Garment(kSocks,
                   {{Height(kAnkleY), 0.052f * thickness},
                    {Height(0.35f), 0.082f * thickness},
                    {Height(0.46f), 0.073f * thickness},
                    {Height(0.465f), 0.04f}},
                   5, 180);
        Boot(side);
    }

    void Boot(const Side& side) {
        s_.On(side.foot).Paint(look_.bootColor);
        // Runs from heel to toe along z, closed at both ends by a radius of 0.
        s_.Hose({{{0, 0.08f, -0.1f}, 0},
                 {{0, 0.078f, -0.075f}, 0.082f},
                 {{0, 0.068f, 0.09f}, 0.074f},
                 {{0, 0.058f, 0.23f}, 0.058f},
                 {{0, 0.054f, 0.255f}, 0}},
                5);
        if (!s_.IsNear()) return;
        // The sole, in the boot's colour darkened to about a third. It is left out of the far mesh
        // to save triangles.
        s_.Paint(look_.bootColor * Color::Hex(0x555A66));
        s_.Ball({0, 0.008f, 0.075f}, {0.076f, 0.026f, 0.185f}, 6);
    }

    void HeadAndNeck() {
        s_.On(Spine, Head).Paint(look_.bodyColor);
        // The neck bends from the spine to the head, and both its ends lie beyond the joint at
        // `kNeckY`.
        s_.Hose({{Height(kNeckY - 0.04f), 0.062f, 0}, {Height(kNeckY + 0.08f), 0.055f, 1}});
        // Moves the origin to the head's centre and scales by its radius, which is what lets hair,
        // hat and face be modelled round a ball of radius 1.
        s_.On(Head).Within(Height(kHeadY), Vec3(0), Vec3(kHeadRadius), [&] {
            s_.Ball(Vec3(0), Vec3(1), 10);
            SculptHair(s_, look_.hair, look_.hairColor);
            SculptHat(s_, look_.hat, look_.hatColor);
            SculptFace(s_, look_);
        });
    }

    void Whistle() {
        // Lies 0.02 in front of the chest, whatever the build; the cord is added in the near mesh
        // only.
        const Vec3 whistle(0, 1.52f, ChestDepth() + 0.02f);
        s_.On(Spine).Paint(Color::Hex(0xDDE3EE)).Ball(whistle, {0.035f, 0.055f, 0.035f}, 4);
        if (!s_.IsNear()) return;
        s_.Paint(Color::Hex(0x20232E)).OnBothSides([&] {
            s_.Hose({{whistle, 0.008f},
                     {{0.06f, 1.745f, ChestDepth()}, 0.008f},
                     {{0.07f, 1.8f, 0}, 0.008f}},
                    2);
        });
    }

    Sculptor& s_;
    const FigureAppearance& look_;
    const Physique& physique_;
};

}  // namespace

MeshRef BuildFigureMesh(const FigureAppearance& appearance, FigureDetail detail) {
    Sculptor sculptor(detail);
    Body(sculptor, appearance).Sculpt();
    return sculptor.Build();
}

}  // namespace dravelin
