// Contact sheets of the art that comes with teams, divisions, characters, trophies and ranks.

#include <cmath>
#include <numbers>

#include "data/profile/game_profile.h"
#include "shots.h"

namespace dravelin {
namespace {

using Pictures = std::vector<Picture>;

constexpr Pixel kPanel{0x16, 0x26, 0x4F, 255};
constexpr Pixel kLawn{0x47, 0xAE, 0x45, 255};
constexpr Vec2i kTile{128, 128};

GameProfile& Profile() { return *GameProfile::Instance(); }

// Lays a picture over the sheet by its alpha, with `corner` as the place of its pixel (0, 0).
// Nothing is clipped, so the picture has to fit in the sheet from there. The sheet's own alpha
// stays as it was.
void Paste(Picture& sheet, const Picture& picture, Vec2i corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Pixel over = picture.At(x, y);
            Pixel& under = sheet.At(corner.x + x, corner.y + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                // Alpha 255 gives the upper colour exactly and 0 leaves the lower one. Halfway,
                // 200 over 100 at alpha 128 gives about 150.
                under.*channel += (over.*channel - under.*channel) * over.a / 255;
            }
        }
    }
}

/// At the size that it has on the canvas.
Picture OnPanel(const TextureRef& texture) {
    // The tile starts as plain panel colour, so transparent parts of the texture show the panel.
    Picture tile(texture->Size(), kPanel);
    Paste(tile, texture->Pixels(), {0, 0});
    return tile;
}

/// The front of a kit, laid out flat on the lawn.
Picture LaidOut(const Material& kit) {
    struct Piece {
        // `from` and `size` are a rectangle on the cloth, `to` and `shownSize` its place and size
        // on the 44 by 64 tile.
        Vec2i from, size, to, shownSize;
    };
    constexpr Piece kPieces[] = {
        {{0, 0}, {128, 128}, {10, 2}, {24, 30}},   {{0, 128}, {128, 48}, {2, 2}, {8, 12}},
        {{128, 128}, {128, 48}, {34, 2}, {8, 12}}, {{0, 176}, {64, 80}, {10, 32}, {12, 14}},
        {{64, 176}, {64, 80}, {22, 32}, {12, 14}}, {{128, 176}, {128, 80}, {12, 50}, {7, 12}},
        {{128, 176}, {128, 80}, {25, 50}, {7, 12}}};
    const Picture& cloth = kit.texture->Pixels();
    Picture tile({44, 64}, kLawn);
    for (const auto& [from, size, to, shownSize] : kPieces) {
        // The table counts rows from the opposite end of the picture, so they are turned round
        // here. On a cloth 256 high, the piece from row 176 with height 80 starts at 256 - 176 -
        // 80 = 0.
        const Vec2i lowerLeft(from.x, cloth.size.y - from.y - size.y);
        Paste(tile, Resized(Cropped(cloth, {Vec2(lowerLeft), Vec2(lowerLeft + size)}), shownSize),
              to);
    }
    return tile;
}

/// The crest, the six kits and the keeper's.
Picture Wardrobe(TeamDefinition& team) {
    team.LoadDressTextures();
    // A copy, so that adding the keeper's kit does not change the team's own list.
    std::vector<MaterialRef> kits = team.materialDresses;
    // Relies on the team having at least one player, the first being the keeper.
    kits.push_back(team.players.front().defaultCharacterDefinition->animatedCharacterTemplate->kit);
    // 64 for the crest and 44 for each kit: seven kits make a row 372 wide.
    Picture row({64 + 44 * std::ssize(kits), 64}, kPanel);
    // Brought to 128 square first and then halved, so that crests of differing sizes all end up 64
    // square.
    Paste(row, Resized(Resized(team.logo()->Pixels(), kTile), kTile / 2), {0, 0});
    for (int i = 0; i < std::ssize(kits); ++i) Paste(row, LaidOut(*kits[i]), {64 + 44 * i, 0});
    return row;
}

// Wraps a flat map round a ball seen from the front. For each pixel inside the circle it finds the
// point on a unit sphere and reads the map at that point's longitude and latitude.
Picture AsSphere(const Picture& map) {
    constexpr float kPi = std::numbers::pi_v<float>;
    Picture tile(kTile * 2, kLawn);
    for (int y = 0; y < tile.size.y; ++y) {
        for (int x = 0; x < tile.size.x; ++x) {
            // Runs from -1.1 to nearly 1.1 across the 256 pixels, which leaves a margin of lawn
            // round a ball of radius 128 / 1.1, about 116 pixels.
            const Vec2 flat = (Vec2(x, y) / Vec2(kTile) - 1.0f) * 1.1f;
            // Leaving out the rim itself keeps the root below above zero and the latitude short of
            // 1, so the row read stays inside the map.
            if (glm::length(flat) >= 1) continue;
            const float depth = std::sqrt(1 - glm::dot(flat, flat));
            // The visible half spans a quarter turn to each side, so x stays between 0.15 and 0.65
            // and never wraps. The ball's centre reads the map at (0.4, 0.5).
            const Vec2 place(0.4f + std::atan2(flat.x, depth) / (2 * kPi),
                             std::acos(-flat.y) / kPi);
            tile.At(x, y) = map.At(place.x * map.size.x, place.y * map.size.y);
        }
    }
    return tile;
}

/// A sheet of what `draw` makes of each entry of the list that `all` gives.
template <class All, class Draw>
Shot Sheet(const std::string& name, int columns, float scale, All all, Draw draw) {
    // Copies `all` and `draw` into the callback, which outlives this call. The profile is also
    // looked up only when the shot is taken, once a game has booted.
    return {"world-" + name, [=](GameDriver&) {
                Pictures pictures;
                // std::invoke accepts both a pointer to a profile's member and a function that
                // takes the profile, as the badges need.
                for (const auto& entry : std::invoke(all, Profile()))
                    pictures.push_back(draw(entry));
                return ContactSheet(pictures, columns, scale);
            }};
}

}  // namespace

Shots WorldShots() {
    // Generic, so one function serves seasons, trophies, characters and the other lists whose
    // entries have an itemSprite.
    const auto sprite = [](const auto* item) { return OnPanel(item->itemSprite); };
    return {
        Sheet("crests", 15, 0.5f, &GameProfile::teamDefinitions,
              [](TeamDefinition* team) { return OnPanel(team->logo()); }),
        Sheet("kits", 6, 1, &GameProfile::teamDefinitions,
              [](TeamDefinition* team) { return Wardrobe(*team); }),
        Sheet("logos", 6, 0.5f, &GameProfile::seasonDefinitions, sprite),
        Sheet("balls", 6, 0.5f, &GameProfile::seasonDefinitions,
              [](DivisionDefinition* division) {
                  return AsSphere(division->ballTexture()->Pixels());
              }),
        Sheet("trophies", 11, 0.5f, &GameProfile::trophyDefinitions, sprite),
        Sheet("portraits", 9, 0.5f, &GameProfile::characterDefinitions, sprite),
        Sheet("packs", 4, 0.5f, &GameProfile::characterPackDefinitions, sprite),
        Sheet("shop", 6, 0.5f, &GameProfile::inappDefinitions, sprite),
        Sheet("rewards", 5, 0.5f, &GameProfile::rewardDefinitions, sprite),
        Sheet("modes", 4, 0.5f, &GameProfile::gameModeDefinitions, sprite),
        Sheet(
            "badges", 5, 0.5f, [](GameProfile& profile) { return profile.rankDefinition.leagues; },
            [](const League& league) { return OnPanel(league.sprite); }),
    };
}

}  // namespace dravelin
