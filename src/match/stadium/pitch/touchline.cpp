/*
 * Builds what stands at the edge of the pitch: four waving corner flags as nodes of their own, and
 * two dugouts and a tunnel gathered in a single mesh. The helpers share one MeshBuilder, whose
 * place, section and paint carry over from call to call, so each helper sets them before it adds
 * shapes. Section 0 is opaque and section 1 is the clear canopy, matching the order of the
 * drawable's materials.
 */
#include "match/stadium/pitch/touchline.h"

#include "match/rules/game.h"
#include "match/stadium/decoration.h"
#include "match/stadium/effects/motions.h"
#include "match/stadium/structure/bowl.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"

namespace dravelin {
namespace {

// The cloth is four quarters in two colours, gold where both quarter indices are equal. Sag and
// ripple both grow with the distance from the pole and are zero at x = 0, so the cloth stays fixed
// to it; the free end at 0.95 hangs about 0.14 lower.
MeshRef MakeCornerFlag() {
    constexpr float kHeight = 2.2f;
    const Vec2 clothSize(0.95f, 0.66f);
    MeshBuilder mesh;
    mesh.Paint(palette::kChalk).Cylinder(Vec3(0), {0, kHeight, 0}, 0.055f, 0.045f, 5);
    for (const Vec2& quarter : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        mesh.Paint(quarter.x == quarter.y ? palette::kGold : palette::kCoral);
        mesh.Surface({2, 1}, [&](Vec2 uv) {
            const Vec2 at = (quarter + uv) / 2.0f * clothSize;
            const float sag = 0.16f * at.x * at.x;
            return Vec3(at.x, kHeight - clothSize.y + at.y - sag, 0.2f * at.x * std::sin(at.x * 8));
        });
    }
    return mesh.Build();
}

void BuildCornerFlags(Node& stadium) {
    const MeshRef mesh = MakeCornerFlag();
    // The cloth is a single sheet, so it must be drawn from both sides. All four flags share this
    // material and the mesh.
    const auto cloth =
        MakeMaterial({.name = "CornerFlag", .shader = Shader::Unlit, .twoSided = true});
    for (const float x : {-Game::HALFX, Game::HALFX}) {
        for (const float z : {-Game::HALFZ, Game::HALFZ}) {
            Node& flag = stadium.AddChild("CornerFlag");
            flag.SetLocalPosition({x, 0, z});
            flag.SetLocalRotation(FromEuler(0, 25, 0));
            flag.Add<Drawable>(mesh, cloth).castsShadows = true;
            // A random start keeps the four flags from waving in step.
            flag.Add<FlagWave>().startAngle = DecorRandom().Range(0, 360);
        }
    }
}

/// From the back of the bench (0) over the heads to the front (1).
Vec3 CanopyArch(float share) {
    // The arc spans 100 degrees: it starts at height 0.7 and z -1.5, is highest (2.9) at share
    // 0.9, and ends a little lower at z 1.3, over the front.
    const float angle = share * 100 * kRadiansPerDegree;
    return {0, 0.7f + 2.2f * std::sin(angle), 0.9f - 2.4f * std::cos(angle)};
}

void AddDugout(MeshBuilder& mesh, float x, Color seats) {
    constexpr float kLength = 11;
    constexpr int kArchPieces = 5;
    mesh.Place({x, 0, bowl::kBenchZ}).Section(0);
    mesh.Paint(palette::kBlue).Box({0, 0.04f, 0.3f}, {kLength + 0.6f, 0.08f, 3.8f});
    mesh.Paint(palette::kNavy).Box({0, 0.4f, -1.45f}, {kLength, 0.8f, 0.2f});
    mesh.Paint(seats).Box({0, 0.3f, -0.8f}, {kLength - 0.6f, 0.6f, 0.9f});

    mesh.Paint(palette::kChalk);
    for (const float share : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
        std::vector<MeshBuilder::Ring> rib;
        for (int i = 0; i <= kArchPieces; ++i) {
            // Ribs and canopy take their points from the same arch in the same five steps, so the
            // clear sheet bends where the ribs do.
            rib.push_back({CanopyArch(1.0f * i / kArchPieces) + kRight * (share * kLength), 0.08f});
        }
        mesh.Tube(rib, 4);
    }
    mesh.Paint(seats).Box(CanopyArch(1), {kLength + 0.2f, 0.3f, 0.2f});
    mesh.Section(1).Paint(Color::Hex(0xBFE6FF, 0.38f)).Surface({1, kArchPieces}, [](Vec2 uv) {
        return CanopyArch(uv.y) + kRight * ((uv.x - 0.5f) * kLength);
    });
}

/// The players walk into the dark mouth and on under the stand.
void AddTunnel(MeshBuilder& mesh) {
    constexpr float kMouthZ = -41.5f, kHeight = 4.2f;
    constexpr int kRibs = 8, kArchPieces = 8;
    const auto arch = [](float share, float z) {
        const float angle = share * kPi;
        return Vec3(-bowl::kTunnelHalfWidth * std::cos(angle),
                    kHeight * std::sqrt(std::max(std::sin(angle), 0.0f)), z);
    };
    const float ribDepth = (kMouthZ - bowl::kTunnelEndZ) / kRibs;
    mesh.Place(Vec3(0)).Section(0);
    for (int rib = 0; rib < kRibs; ++rib) {
        mesh.Paint(rib == 0 ? palette::kLime : rib % 2 ? palette::kNavy : palette::kBlue);
        // uv.y runs from the far end of a rib to its near end. With eight ribs of 1.3125, the last
        // one ends at `kTunnelEndZ`.
        mesh.Surface({kArchPieces, 1},
                     [&](Vec2 uv) { return arch(uv.x, kMouthZ - (rib + 1 - uv.y) * ribDepth); });
    }
    // Seen from the pitch, a bright frame around the dark.
    for (const auto& [color, outer, inner] :
         {std::tuple(palette::kLime, 1.0f, 0.88f), std::tuple(palette::kNight, 0.88f, 0.0f)}) {
        mesh.Paint(color).Surface({kArchPieces, 1}, [&, outer = outer, inner = inner](Vec2 uv) {
            // Running the arch backwards turns the face towards the pitch. An inner scale of 0
            // draws the dark face together at a point on the ground, so it fills the whole arch
            // inside the lime frame.
            return arch(1 - uv.x, 0) * Lerp(inner, outer, uv.y) + kForward * kMouthZ;
        });
    }
    mesh.Paint(palette::kBlue).Box({0, 0.02f, kMouthZ + 1.5f}, {5.6f, 0.04f, 3});
}

}  // namespace

void BuildTouchline(Node& stadium) {
    BuildCornerFlags(stadium);

    MeshBuilder mesh;
    AddDugout(mesh, -bowl::kBenchX, palette::kSky);
    AddDugout(mesh, bowl::kBenchX, palette::kCoral);
    AddTunnel(mesh);
    auto& dugouts = stadium.AddChild("Dugouts").Add<Drawable>(mesh.Build(), MakeMaterial());
    // This becomes material 1, which the canopy's `Section(1)` draws with; its colour has an alpha
    // of 0.38, hence the blending.
    dugouts.materials.push_back(MakeMaterial(
        {.name = "Canopy", .shader = Shader::Unlit, .blend = Blend::Alpha, .twoSided = true}));
}

}  // namespace dravelin
