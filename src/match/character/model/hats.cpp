/*
 * Adds the shapes of one hat to the sculptor it is given: SculptHat sets the hat's colour, tips
 * the space back and hands over to that hat's function. Leaving a space restores the placement but
 * not the paint, so a part in the hat's own colour has to come before those in a fixed one, or be
 * painted anew.
 */
#include "match/character/model/figure_mesh.h"

namespace dravelin {
namespace {

const Color kGold = Color::Hex(0xFFC632);
const Color kCoral = Color::Hex(0xFF4F5E);
const Color kIvory = Color::Hex(0xF6EEDA);
const Color kPink = Color::Hex(0xFF9EBB);

/// Hats sit a little on the back of the head.
void Tipped(Sculptor& s, const Sculptor::Modelling& model) {
    s.Within(Vec3(0), {-12, 0, 0}, Vec3(1), model);
}

// Runs out along the underside to the edge and back over the top. `curl` moves the edge alone: the
// top hat's brim starts at height 0.5, reaches its edge at 0.68 and ends at 0.68.
void Brim(Sculptor& s, float radius, float height, float curl = 0) {
    const Vec2 edge(radius, height + curl);
    s.Turn({{0.7f, height - 0.1f}, edge, edge, {0.7f, height + 0.08f}});
}

// An open band without thickness, so `radius` must exceed that of the hat beneath: the top hat has
// a radius of 0.93 at height 1.05, under a ribbon of 0.96. Its colour stays set for what follows.
void Ribbon(Sculptor& s, Color color, float radius, float bottom, float top) {
    s.Paint(color).Turn({{radius, bottom}, {radius, top}});
}

void Headband(Sculptor& s) {
    s.Turn({{1.18f, 0.2f}, {1.04f, 0.62f}}, 10);
    s.OnBothSides([&] { s.Ball({0.3f, 0.1f, -1.6f}, {0.07f, 0.2f, 0.65f}, 4, {-28, -25, 0}); });
}

void Cap(Sculptor& s) {
    SculptDome(s, 1.2f, 76, 0);
    s.Ball({0, 0.36f, 1.05f}, {0.85f, 0.09f, 0.95f}, 6, {8, 0, 0});
}

void TopHat(Sculptor& s) {
    Brim(s, 1.6f, 0.6f, 0.08f);
    s.Turn({{0.9f, 0.6f}, {1.02f, 2.4f}, {1.02f, 2.4f}, {0, 2.4f}});
    Ribbon(s, kCoral, 0.96f, 0.65f, 1.05f);
}

void Wizard(Sculptor& s) {
    Brim(s, 1.9f, 0.55f, -0.1f);
    s.Hose({{{0, 0.5f, 0}, 1.05f}, {{0, 2.2f, -0.1f}, 0.42f}, {{0, 3.1f, -0.8f}, 0}}, 8);
    // The cone narrows from about 1.01 to 0.89 between these heights, so the band has to narrow
    // with it to stay just outside.
    s.Paint(kGold).Turn({{1.07f, 0.6f}, {0.96f, 0.92f}});
}

void Crown(Sculptor& s) {
    s.Turn({{0.9f, 0.55f}, {1.02f, 1.15f}, {1.02f, 1.15f}, {0, 1.05f}});
    s.Around(6, [&] { s.Spike({0, 1.05f, 0.72f}, {0, 1.95f, 1.05f}, 0.34f, 3); });
    s.Paint(kCoral).Ball({0, 0.88f, 0.96f}, Vec3(0.18f), 4);
}

void Helmet(Sculptor& s) {
    SculptDome(s, 1.2f, 98, 24);
    s.Paint(kCoral).Ball({0, 1.1f, -0.4f}, {0.22f, 1, 1.45f}, 8, {-22, 0, 0});
}

void Horns(Sculptor& s) {
    s.OnBothSides([&] {
        s.Hose({{{0.6f, 0.5f, 0.1f}, 0.36f}, {{1.45f, 0.95f, 0.15f}, 0.28f}, {{1.3f, 2, 0.3f}, 0}});
    });
}

void Halo(Sculptor& s) {
    s.Turn({{0.8f, 1.6f}, {1, 1.47f}, {1.2f, 1.6f}, {1, 1.73f}, {0.8f, 1.6f}});
}

void Antenna(Sculptor& s) {
    s.OnBothSides([&] {
        s.Hose({{{0.3f, 0.8f, 0}, 0.08f}, {{0.4f, 1.5f, 0}, 0.07f}, {{0.85f, 2.1f, 0}, 0.06f}}, 3);
        s.Ball({0.85f, 2.1f, 0}, Vec3(0.3f), 5);
    });
}

void Viking(Sculptor& s) {
    SculptDome(s, 1.2f, 80, 0);
    Ribbon(s, kGold, 1.27f, 0.15f, 0.42f);
    // Horns sets no paint of its own, so the ivory must be set before it runs.
    s.Paint(kIvory).Within({0, 0.1f, 0}, Vec3(0), {1.25f, 1, 1}, [&] { Horns(s); });
}

void Cowboy(Sculptor& s) {
    s.Sheet({8, 1}, [](Vec2 uv) {
        const Vec3 point = FromEuler(0, 360 * uv.x, 0) * kForward * Lerp(0.7f, 2.0f, uv.y);
        // The height grows with the square of x, which a turned outline cannot do: at the outer
        // edge it is 0.5 in front and 1.14 at the sides, where x is 2.
        return point + kUp * (0.5f + 0.16f * point.x * point.x);
    });
    s.Turn({{1, 0.5f}, {0.85f, 1.65f}, {0, 1.45f}});
    Ribbon(s, kIvory, 1.01f, 0.62f, 0.86f);
}

void Pirate(Sculptor& s) {
    s.Within(Vec3(0), Vec3(0), {1, 1, 0.6f}, [&] {
        s.Turn({{0, 0.3f},
                {1.6f, 0.4f},
                {2.1f, 1.0f},
                {2.1f, 1.0f},
                {1.15f, 1.1f},
                {0.9f, 1.9f},
                {0, 2}});
    });
    // Made outside the flattened space, so its z is at full scale: at this height the hat's radius
    // of about 1.05 shrinks to 0.63 in depth, which is where the ball is centred.
    s.Paint(kIvory).Ball({0, 1.42f, 0.62f}, {0.28f, 0.28f, 0.14f}, 4, {-25, 0, 0});
}

void Chef(Sculptor& s) {
    s.Turn({{1, 0.45f}, {0.95f, 1.35f}, {0.95f, 1.35f}, {1.55f, 1.7f}, {1.3f, 2.4f}, {0, 2.5f}});
}

void Sombrero(Sculptor& s) {
    Brim(s, 2.5f, 0.55f, 0.3f);
    s.Turn({{1, 0.55f}, {0.55f, 2}, {0, 2.15f}});
    s.Paint(kCoral).Turn({{1.03f, 0.62f}, {0.92f, 1}});
}

void Beanie(Sculptor& s) {
    SculptDome(s, 1.22f, 78, 0);
    Ribbon(s, kIvory, 1.28f, 0.2f, 0.55f);
    // Comes out ivory, the paint that Ribbon left set.
    s.Ball({0, 1.5f, 0}, Vec3(0.4f), 5);
}

void Ears(Sculptor& s, Color color, Vec3 center, Vec3 radii, float roll) {
    s.OnBothSides([&] {
        // Painted within the lambda, since it runs twice and the second ear would otherwise begin
        // in pink.
        s.Paint(color).Ball(center, radii, 5, {0, 0, roll});
        // Set 0.6 of the depth forward at 0.62 of the size, it reaches 1.22 depths and so shows in
        // front of the outer ball.
        s.Paint(kPink).Ball(center + kForward * radii.z * 0.6f, radii * 0.62f, 4, {0, 0, roll});
    });
}

}  // namespace

void SculptHat(Sculptor& s, FigureHat hat, Color color) {
    s.Paint(color);
    Tipped(s, [&] {
        switch (hat) {
            case FigureHat::None: return;
            case FigureHat::Headband: return Headband(s);
            case FigureHat::Cap: return Cap(s);
            case FigureHat::TopHat: return TopHat(s);
            case FigureHat::Wizard: return Wizard(s);
            case FigureHat::Crown: return Crown(s);
            case FigureHat::Helmet: return Helmet(s);
            case FigureHat::Horns: return Horns(s);
            case FigureHat::Halo: return Halo(s);
            case FigureHat::Antenna: return Antenna(s);
            case FigureHat::Viking: return Viking(s);
            case FigureHat::Cowboy: return Cowboy(s);
            case FigureHat::Pirate: return Pirate(s);
            case FigureHat::Chef: return Chef(s);
            case FigureHat::Sombrero: return Sombrero(s);
            case FigureHat::Beanie: return Beanie(s);
            case FigureHat::RabbitEars:
                return Ears(s, color, {0.62f, 1.8f, 0}, {0.38f, 1.2f, 0.2f}, -14);
            case FigureHat::CatEars:
                return Ears(s, color, {0.68f, 0.95f, 0.1f}, {0.42f, 0.65f, 0.2f}, -30);
        }
    });
}

}  // namespace dravelin
