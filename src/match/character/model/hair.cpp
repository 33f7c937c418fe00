// Hair and faces.

#include "match/character/model/figure_mesh.h"

namespace dravelin {
namespace {

const Color kPupil = Color::Hex(0x10131C);

/// The point of the head that lies `pitch` degrees behind its top.
Vec3 OnCrest(float pitch) { return FromEuler(-pitch, 0, 0) * kUp; }

// Tipping the 88 degrees back by 32 leaves the front edge 56 degrees from the top, clear of the
// face, and brings the rear edge down to 120 degrees, at the nape.
void Crop(Sculptor& s) { SculptDome(s, 1.13f, 88, 32); }

void LongHair(Sculptor& s) {
    Crop(s);
    // Flattened and moved back, the hair reaches forward only to 1.14 * 0.62 - 0.5 = 0.21 at its
    // widest, so it frames the face without covering it.
    s.Within({0, 0, -0.5f}, Vec3(0), {1, 1, 0.62f}, [&] {
        s.Turn({{0, -1.75f}, {0.95f, -1.65f}, {1.14f, -0.6f}, {1.02f, 0.45f}}, 6);
    });
}

// `size` scales the tress from a fixed point behind the head, so a smaller one still starts at the
// hair. The tip hangs at a height of -1.2 at size 1 and of -0.82 at 0.8. `yaw` turns it round the
// head.
void Tress(Sculptor& s, float yaw, float size) {
    s.Within(Vec3(0), {0, yaw, 0}, Vec3(1), [&] {
        s.Hose({{{0, 0.5f, -0.85f}, 0.16f},
                {Vec3(0, 0.7f, -0.9f) + Vec3(0, 0.1f, -0.65f) * size, 0.42f * size},
                {Vec3(0, 0.7f, -0.9f) + Vec3(0, -0.8f, -1.05f) * size, 0.4f * size},
                {Vec3(0, 0.7f, -0.9f) + Vec3(0, -1.9f, -0.95f) * size, 0}});
    });
}

void Mohawk(Sculptor& s) {
    s.Within(Vec3(0), Vec3(0), {0.55f, 1, 1}, [&] {
        for (const float pitch : {-40, -10, 20, 50, 80}) {
            // Each spike starts inside the head, at 0.8, so its base is hidden, and its tip leans
            // 8 degrees further back.
            s.Spike(OnCrest(pitch) * 0.8f, OnCrest(pitch + 8) * 2.0f, 0.48f);
        }
    });
}

void Spikes(Sculptor& s) {
    Crop(s);
    // Tips the whole crown back, away from the forehead: one spike on top and seven round it.
    s.Within(Vec3(0), {-22, 0, 0}, Vec3(1), [&] {
        s.Spike({0, 0.8f, 0}, {0, 2.15f, 0}, 0.5f);
        s.Around(7, [&] { s.Spike({0, 0.55f, 0.6f}, {0, 1.5f, 1.35f}, 0.44f); });
    });
}

void Dreadlocks(Sculptor& s) {
    Crop(s);
    // Measured from the back of the head, so the strands leave the 160 degrees round the face
    // free.
    for (const float yaw : {-100, -66, -33, 0, 33, 66, 100}) {
        s.Within(Vec3(0), {0, yaw, 0}, Vec3(1), [&] {
            s.Hose({{{0, 0.9f, -0.5f}, 0.22f},
                    {{0, 0.35f, -1.3f}, 0.24f},
                    {{0, -1.05f, -1.35f}, 0.2f},
                    {{0, -1.25f, -1.35f}, 0}},
                   3);
        });
    }
}

/// A strip across the front of the head, `degrees` to either side.
void Band(Sculptor& s, float degrees, float bottom, float top, float radius) {
    // One column for every 40 degrees of arc: 5 for 100 degrees to either side, 9 for a full ring.
    // Below 20 degrees there would be no column at all.
    s.Sheet({static_cast<int>(degrees / 20), 1}, [&](Vec2 uv) {
        return FromEuler(0, Lerp(-degrees, degrees, uv.x), 0) *
               Vec3(0, Lerp(bottom, top, uv.y), radius);
    });
}

/// A flat oval on the face's right side, `height` out from the centre of the head.
void Spot(Sculptor& s, float yaw, float height, Vec2 size) {
    // The same angles place the oval and turn it, so its thin side faces outwards wherever it
    // sits. The pitch of -6 lifts it slightly above the middle.
    const Vec3 angles(-6, yaw, 0);
    s.Ball(FromEuler(angles) * kForward * height, Vec3(size, 0.12f), 4, angles);
}

void Eyes(Sculptor& s, Color color, float height) {
    s.OnBothSides([&] {
        Spot(s.Paint(color), 21, height, {0.23f, 0.27f});
        // The pupil lies 0.04 further out than the white, or it would vanish inside it, and 2
        // degrees nearer the nose.
        if (s.IsNear()) Spot(s.Paint(kPupil), 19, height + 0.04f, {0.11f, 0.14f});
    });
}

void Moustache(Sculptor& s) {
    s.OnBothSides([&] {
        s.Hose({{{0, -0.22f, 1}, 0.1f},
                {{0.4f, -0.42f, 0.98f}, 0.2f},
                {{0.85f, -0.35f, 0.85f}, 0.1f},
                {{1, 0, 0.8f}, 0}},
               3);
    });
}

}  // namespace

void SculptDome(Sculptor& s, float radius, float degrees, float tilt) {
    const int rows = s.IsNear() ? 4 : 3;
    std::vector<Vec2> outline;
    // Runs from the rim up to the top, where the sine is 0 and the shell closes. For `Crop` in the
    // near mesh the angles are 88, 66, 44, 22 and 0 degrees.
    for (int row = rows; row >= 0; --row) {
        const float angle = degrees * kRadiansPerDegree * row / rows;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    // Adds a point at 0.9 from the centre, just inside the head, so that the rim shows a thickness
    // instead of a bare edge.
    if (s.IsNear()) outline.insert(outline.begin(), outline.front() * (0.9f / radius));
    s.Within(Vec3(0), {-tilt, 0, 0}, Vec3(1), [&] { s.Turn(outline, 10); });
}

// Most styles lay their pieces over `Crop`; the mohawk and the afro do without it. A piece passed
// to `Crop` as its argument is sculpted before the crop itself.
void SculptHair(Sculptor& s, FigureHair hair, Color color) {
    s.Paint(color);
    switch (hair) {
        case FigureHair::None: return;
        case FigureHair::Short: return Crop(s);
        case FigureHair::Long: return LongHair(s);
        case FigureHair::Ponytail: Crop(s); return Tress(s, 0, 1);
        case FigureHair::Bun: return Crop(s.Ball(OnCrest(35) * 1.45f, Vec3(0.55f)));
        case FigureHair::Mohawk: return Mohawk(s);
        case FigureHair::Afro: s.Ball({0, 0.72f, -0.42f}, {1.5f, 1.32f, 1.38f}, 10); return;
        case FigureHair::Spikes: return Spikes(s);
        // The crop stays outside `OnBothSides`, which is for the tresses alone.
        case FigureHair::Pigtails: Crop(s); return s.OnBothSides([&] { Tress(s, 75, 0.8f); });
        case FigureHair::Quiff:
            return Crop(s.Ball({0, 1.08f, 0.6f}, {0.65f, 0.48f, 1.1f}, 6, {-18, 0, 0}));
        case FigureHair::Dreadlocks: return Dreadlocks(s);
    }
}

// Starts in the face's colour; the beard and the moustache switch to that of the hair.
void SculptFace(Sculptor& s, const FigureAppearance& look) {
    s.Paint(look.faceColor);
    switch (look.face) {
        case FigureFace::None: return;
        case FigureFace::Eyes: return Eyes(s, look.faceColor, 0.94f);
        case FigureFace::Sunglasses:
            Band(s, 100, 0.16f, 0.26f, 1.04f);
            return s.OnBothSides([&] { Spot(s, 23, 1, {0.38f, 0.29f}); });
        case FigureFace::Visor: return Band(s, 80, -0.14f, 0.36f, 1.1f);
        // The eyes sit at 1.02 and are 0.12 deep to either side, so they stand out through the
        // mask at 1.06.
        case FigureFace::Mask: Band(s, 180, -0.2f, 0.42f, 1.06f); return Eyes(s, kWhite, 1.02f);
        case FigureFace::EyePatch:
            Spot(s, 22, 0.98f, {0.33f, 0.33f});
            // The patch covers the right eye only, and its strap goes all the way round the head,
            // tilted to pass over it.
            return s.Within(Vec3(0), {-8, 0, -20}, Vec3(1),
                            [&] { Band(s, 180, 0.1f, 0.2f, 1.04f); });
        case FigureFace::Beard:
            s.Paint(look.hairColor);
            s.Hose({{{0, -0.25f, 0.2f}, 0.86f}, {{0, -0.95f, 0.7f}, 0.72f}, {{0, -1.9f, 1.1f}, 0}},
                   6);
            return Moustache(s);
        case FigureFace::Moustache: return Moustache(s.Paint(look.hairColor));
        case FigureFace::Nose: s.Ball({0, -0.12f, 1.15f}, Vec3(0.32f)); return;
    }
}

}  // namespace dravelin
