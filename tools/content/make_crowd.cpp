// Draws the two sprite sheets of the stadium's crowd.

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <fmt/core.h>

#include "content/svg_rasteriser.h"
#include "content/tool.h"
#include "match/stadium/crowd/sheets.h"

namespace dravelin {
namespace {

using namespace sheets;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr auto kInk = "#272d45";

struct Point {
    double x, y;
};

enum class Act { Watch, Clap, Jump, Wave, Scarf, Punch };

/// The columns of the sheet.
constexpr std::array<Act, kFans> kActs{
    Act::Watch, Act::Watch, Act::Clap, Act::Watch, Act::Watch, Act::Clap,  Act::Clap,  Act::Jump,
    Act::Jump,  Act::Jump,  Act::Wave, Act::Wave,  Act::Scarf, Act::Scarf, Act::Punch, Act::Punch};

/// An arm's elbow and hand, as for the right side of the picture. The feet are at the origin, and y
/// runs up.
struct Arm {
    Point elbow, hand;
};

// The lift raises the whole fan in units of the drawing, and the lean turns it about the feet.
struct Pose {
    Arm left, right;
    double lift = 0;
    /// Degrees.
    double lean = 0;
};

/// `phase` runs once round a circle in the loop.
Pose PoseOf(Act act, double phase) {
    // Every motion runs a whole number of times per loop, here once and twice, so that the last
    // frame leads back into the first.
    const double slow = std::sin(phase), beat = std::sin(2 * phase);
    const Arm hanging{{15, 38}, {14, 27}};
    switch (act) {
        case Act::Watch: return {hanging, hanging, 0, 2.5 * slow};
        case Act::Clap: {
            // The hand's x runs between 2 and 14, three times a loop. Both arms share the numbers,
            // and since the left one is mirrored, the hands meet near the middle.
            const Arm arm{{18, 39}, {8 + 6 * std::sin(3 * phase), 45}};
            return {arm, arm, 0.8 + 0.8 * beat};
        }
        case Act::Jump: {
            const Arm arm{{19, 57 + 2 * beat}, {23 - 2 * beat, 70 + 3 * beat}};
            // Cutting off the negative half keeps the feet on the ground between the two hops of a
            // loop.
            return {arm, arm, 11 * std::max(beat, 0.0)};
        }
        case Act::Wave:
            // The signs differ because DrawArm mirrors the left arm: on the picture both hands
            // swing the same way.
            return {{{17, 59}, {17 + 6 * slow, 73}}, {{17, 59}, {17 - 6 * slow, 73}}, 0, -4 * slow};
        case Act::Scarf: {
            // The hands stop at x = 20 and y = 80, which is where DrawFan lays the scarf; the two
            // must be changed together.
            const Arm arm{{17, 62}, {20, 80}};
            return {arm, arm, 1.5 + 1.5 * beat, 4 * slow};
        }
        case Act::Punch:
            return {hanging, {{19, 55 + 5 * beat}, {19, 68 + 9 * beat}}, 2 + 2 * beat, 2 * beat};
    }
    return {};
}

// A side of 1 draws the arm as given and -1 mirrors it. The sleeve reaches halfway to the elbow
// and comes second, so that it covers the arm: a hanging arm's cuff is at (12, 43).
std::string DrawArm(const Arm& arm, int side) {
    const Point shoulder{9, 48};
    const Point cuff{std::lerp(shoulder.x, arm.elbow.x, 0.5),
                     std::lerp(shoulder.y, arm.elbow.y, 0.5)};
    return fmt::format(R"svg(<g transform="scale({} 1)"><path d="M{} {}L{} {}L{} {}" stroke="{}"
        stroke-width="4.6"/><path d="M{} {}L{} {}" stroke="#e4e4e4" stroke-width="8"/></g>)svg",
                       side, shoulder.x, shoulder.y, arm.elbow.x, arm.elbow.y, arm.hand.x,
                       arm.hand.y, kInk, shoulder.x, shoulder.y, cuff.x, cuff.y);
}

std::string DrawFan(int column, int frame) {
    // Plain, hooped and striped shirts.
    constexpr std::array kShirts{"", "M-10 39H10", "", "M-4 27V50M4 27V50"};
    // Shifts each column by this share of a loop, so that neighbours with the same act are out of
    // step: columns 0 to 3 start at about 0, 0.38, 0.76 and 0.15 of a turn.
    constexpr double kGoldenShare = 0.381966;
    const Act act = kActs[column];
    const Pose pose = PoseOf(act, kTurn * (1.0 * frame / kFanFrames + column * kGoldenShare));

    // The transforms work from right to left: the fan leans about its feet, is flipped so that y
    // runs up, and moves to the middle of its column, 3 above the bottom of its row. The lift is
    // subtracted because y runs down on the sheet.
    std::string svg = fmt::format(
        R"svg(<g transform="translate({} {}) scale(1 -1) rotate({})" fill="none" stroke-linecap="round"
              stroke-linejoin="round">
           <path d="M-7 3L-5 24M7 3L5 24" stroke="{ink}" stroke-width="5"/>
           <rect x="-10" y="18" width="20" height="11" rx="3" fill="#56608a"/>
           <rect x="-11" y="25" width="22" height="28" rx="6" fill="#fff"/>
           <path d="{}" stroke="#b4b4b4" stroke-width="4" stroke-linecap="butt"/>
           <circle cy="63" r="10" fill="{ink}"/><circle cx="-3" cy="67" r="3" fill="#59618a"/>)svg",
        (column + 0.5) * kFanWidth, (frame + 1) * kFanHeight - 3 - pose.lift, pose.lean,
        kShirts[column % kShirts.size()], fmt::arg("ink", kInk));
    if (column % 5 == 1) svg += R"(<path d="M-11 66A11 10 0 0 0 11 66Z" fill="#fff"/>)";
    svg += DrawArm(pose.left, -1) + DrawArm(pose.right, 1);
    // Drawn after the arms, so that it lies over the hands, and inside the group, so that it leans
    // along.
    if (act == Act::Scarf) {
        svg += R"(<g stroke-width="9" stroke-linecap="butt"><path d="M-23 82H23" stroke="#fff"/>
            <path d="M-14 82H23" stroke="#9a9a9a" stroke-dasharray="6 5"/></g>)";
    }
    return svg + "</g>";
}

/// The cloth is drawn as upright strips, each lit by its slope.
std::string DrawFlag(int cell) {
    constexpr int kStrips = 28;
    constexpr double kWidth = 78, kHeight = 52, kPole = 108;
    const double phase = kTurn * cell / (kFlagColumns * kFlagRows);
    // The phase counts twice, so two whole waves run along the cloth in a loop and the cells join
    // up.
    const auto ripple = [phase](double share) { return 7.5 * share - 2 * phase; };
    // The wave grows from nothing at the pole to 7 either way at the free edge, which also sags by
    // 8. Here y runs down, so heights are negative: the free corner moves between -107 and -93.
    const auto top = [&](double share) {
        return Point{share * kWidth, -kPole + share * (8 + 7 * std::sin(ripple(share)))};
    };
    // Each strip reaches 0.7 into the next, which hides the seams between them. The light must
    // stay within 0 and 1 to give a valid colour.
    const auto band = [](Point a, Point b, double from, double to, double light) {
        return fmt::format(R"svg(<path d="M{} {}L{} {}V{}L{} {}Z" fill="rgb({l},{l},{l})"/>)svg",
                           a.x, a.y + from, b.x + 0.7, b.y + from, b.y + to, a.x, a.y + to,
                           fmt::arg("l", static_cast<int>(255 * light)));
    };

    // The foot of the pole is the origin, 27 from the left and 5 above the bottom of the cell, and
    // the flag swings about it by up to 9 degrees.
    std::string svg = fmt::format(R"svg(<g transform="translate({} {}) rotate({})">)svg",
                                  cell % kFlagColumns * kFlagSide + 27,
                                  (cell / kFlagColumns + 1) * kFlagSide - 5, 9 * std::sin(phase));
    for (int strip = 0; strip < kStrips; ++strip) {
        const double share = 1.0 * strip / kStrips;
        const Point a = top(share), b = top(share + 1.0 / kStrips);
        const double light = 0.88 + 0.12 * std::cos(ripple(share));
        svg += band(a, b, 0, kHeight, light);
        // A darker stripe along the middle, at half the light of the cloth it covers, so it must
        // come second.
        svg += band(a, b, kHeight * 0.38, kHeight * 0.62, light * 0.5);
    }
    // The pole covers the edge of the cloth and therefore comes last.
    return svg + fmt::format(R"(<path d="M0 0V{}" stroke="{}" stroke-width="3.4"/></g>)",
                             -kPole - 3, kInk);
}

// The view box has the size of the picture, so one unit is one pixel.
Raster Rasterise(const std::string& shapes, int width, int height) {
    return RasteriseSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                    width, height, shapes),
        width, height);
}

Raster DrawFans() {
    std::string shapes;
    // Each row is a frame and each column a fan.
    for (int cell = 0; cell < kFans * kFanFrames; ++cell)
        shapes += DrawFan(cell % kFans, cell / kFans);
    return Rasterise(shapes, kFans * kFanWidth, kFanFrames * kFanHeight);
}

Raster DrawFlags() {
    std::string shapes;
    for (int cell = 0; cell < kFlagColumns * kFlagRows; ++cell) shapes += DrawFlag(cell);
    return Rasterise(shapes, kFlagColumns * kFlagSide, kFlagRows * kFlagSide);
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    // The first argument is read only when the count is right.
    const std::string sheet = argc == 3 ? argv[1] : "";
    if (sheet != "fans" && sheet != "flag") return FailWithUsage("make-crowd fans|flag OUTPUT.png");
    return RunConversion(sheet,
                         [&] { WritePng(argv[2], sheet == "fans" ? DrawFans() : DrawFlags()); });
}
