/*
 * Sculpts the one accessory that a figure may wear. `SculptAccessory` first sets the spine as the
 * bone and the accessory's colour as the paint, then hands over to the function for the piece. A
 * piece that moves with the hips or has more colours changes these settings itself. Cape, wings,
 * scarf and jetpack are also set off by the depth of the back.
 */
#include "match/character/model/figure_mesh.h"

namespace dravelin {
namespace {

using namespace skeleton;

// Each is modelled for a chest whose back is `back` behind the spine.

void Cape(Sculptor& s, float back) {
    s.Sheet({4, 3}, [back](Vec2 uv) {
        const float across = 2 * uv.x - 1;
        const float fall = 1 - uv.y;
        const float fold = 0.04f * fall * std::cos(across * 3 * kPi);
        // The root brings the cape out to the full depth of the back within the first fifth of its
        // fall, at a height of 1.61, so that it clears the shirt. The square then swings the lower
        // part away, to `back` + 0.48 at the hem.
        const float lift = back * std::sqrt(std::min(fall * 5, 1.0f)) + 0.42f * fall * fall + 0.06f;
        return Vec3(across * Lerp(0.17f, 0.46f, std::sqrt(fall)), 1.81f - fall,
                    0.1f * across * across * fall - lift + fold);
    });
}

void Wings(Sculptor& s, float back) {
    struct Feather {
        float roll, length;
    };
    s.OnBothSides([&] {
        for (const auto [roll, length] : {Feather{38, 0.5f}, {12, 0.43f}, {-16, 0.33f}}) {
            s.Within({0.04f, 1.55f, -back}, {0, 32, roll}, Vec3(1), [&s, length = length] {
                // The centre lies one half length out, so each feather starts at the root and
                // reaches twice `length`, 1.0 for the longest.
                s.Ball({length, 0, 0}, {length, 0.125f, 0.03f}, 5);
            });
        }
    });
}

void Scarf(Sculptor& s, float back) {
    s.Turn({{0.1f, 1.71f}, {0.22f, 1.76f}, {0.19f, 1.85f}, {0.08f, 1.86f}});
    s.Sheet({1, 3}, [back](Vec2 uv) {
        return Vec3(0.1f * uv.y + 0.16f * (uv.x - 0.5f),
                    1.76f - 0.25f * uv.y + 0.12f * uv.x + 0.05f * std::sin(uv.y * 7),
                    -0.12f - (back + 0.45f) * uv.y);
    });
}

void Jetpack(Sculptor& s, Color color, float back) {
    s.OnBothSides([&] {
        // The tank's radius of 0.125 exceeds the offset of 0.1, so it sinks 0.025 into the back
        // and leaves no gap.
        s.Within({0.125f, 0, -back - 0.1f}, Vec3(0), Vec3(1), [&] {
            s.Paint(color).Turn({{0.06f, 1.22f}, {0.125f, 1.28f}, {0.125f, 1.72f}, {0, 1.92f}}, 6);
            // The flame starts 0.02 above the tank's lower edge, which hides its base.
            s.Paint(Color::Hex(0xFFA62B)).Spike({0, 1.24f, 0}, {0, 0.92f, -0.03f}, 0.085f);
        });
    });
}

void Tail(Sculptor& s) {
    s.On(FigureBone::Pelvis)
        .Hose({{{0, 1.02f, -0.08f}, 0.05f},
               {{0, 0.85f, -0.5f}, 0.07f},
               {{0, 1.15f, -0.78f}, 0.11f},
               {{0, 1.5f, -0.72f}, 0.1f},
               {{0, 1.66f, -0.85f}, 0}});
}

void ShoulderPads(Sculptor& s) {
    s.OnBothSides([&] {
        s.Ball({kArmX + 0.04f, kShoulderY + 0.07f, 0}, {0.2f, 0.12f, 0.19f}, 6, {0, 0, -18});
        s.Spike({kArmX + 0.08f, kShoulderY + 0.12f, 0}, {kArmX + 0.22f, 2.04f, 0}, 0.065f);
    });
}

void SwimRing(Sculptor& s, Color color) {
    // Must be even, or two stripes of the same colour would meet where the ring closes.
    constexpr int kStripes = 4;
    s.On(FigureBone::Pelvis);
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        s.Paint(stripe % 2 ? kWhite : color).Sheet({2, 4}, [stripe](Vec2 uv) {
            // `uv.y` runs round the tube, of radius 0.125, and `uv.x` along this stripe's quarter
            // of the ring; stripe 1 covers 90 to 180 degrees.
            const Vec3 rim = FromEuler(360 * uv.y, 0, 0) * kForward * 0.125f;
            return FromEuler(0, 360 * (stripe + uv.x) / kStripes, 0) *
                   (rim + Vec3(0, kPelvisY, 0.36f));
        });
    }
}

void Tutu(Sculptor& s) {
    s.On(FigureBone::Pelvis).Sheet({16, 1}, [](Vec2 uv) {
        // Eight waves over 16 columns put the edges of the columns on crests and troughs in turn.
        // Fewer columns would lose the ruffle. It fades to nothing at the waist, where `uv.y` is
        // 0.
        const float ruffle = 0.045f * std::cos(uv.x * 16 * kPi);
        return FromEuler(0, 360 * uv.x, 0) *
               Vec3(0, kPelvisY + 0.08f + (ruffle - 0.16f) * uv.y, Lerp(0.14f, 0.58f, uv.y));
    });
}

}  // namespace

void SculptAccessory(Sculptor& s, FigureAccessory accessory, Color color, float back) {
    s.On(FigureBone::Spine).Paint(color);
    switch (accessory) {
        case FigureAccessory::None: return;
        case FigureAccessory::Cape: return Cape(s, back);
        case FigureAccessory::Wings: return Wings(s, back);
        case FigureAccessory::Scarf: return Scarf(s, back);
        case FigureAccessory::Jetpack: return Jetpack(s, color, back);
        case FigureAccessory::Tail: return Tail(s);
        case FigureAccessory::ShoulderPads: return ShoulderPads(s);
        case FigureAccessory::SwimRing: return SwimRing(s, color);
        case FigureAccessory::Tutu: return Tutu(s);
    }
}

}  // namespace dravelin
