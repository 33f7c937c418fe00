/*
 * Describes falling confetti as a particle effect for the world, and sets up a pooled version on a
 * canvas for the screen.
 */
#include "match/stadium/effects/confetti.h"

#include "match/stadium/decoration.h"
#include "match/stadium/effects/glitter.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/particles/particle_drawable.h"

namespace dravelin {

// At 2 to 3 units a second for 5 to 6 seconds, a scrap travels 10 to 18 units. It grows in during
// the first twentieth of its life and shrinks away in the last tenth.
ParticleEffect MakeConfetti(std::vector<Color> colors) {
    return {.maxParticles = 700,
            .direction = {0.2f, -1, 0},
            .spread = 22,
            .lifetime = {5, 6},
            .speed = {2, 3},
            .size = {0.3f, 0.45f},
            .aspect = 0.6f,
            .sizeOverLife = {{0, 0}, {0.05f, 1}, {0.9f, 1}, {1, 0}},
            .angle = {0, 360},
            .spin = {-160, 160},
            .tumble = {250, 600},
            .colors = std::move(colors)};
}

void RainOnWinners(Node& parent, Color teamColor) {
    ParticleEffect rain = MakeConfetti({teamColor, teamColor, palette::kGold, kWhite});
    // With lives of up to 6 seconds, 110 a second come to at most about 660 scraps, which stays
    // under the limit of 700.
    rain.rate = 110;
    rain.size = {0.14f, 0.24f};
    rain.extent = {13, 5, 7};
    Node& node = parent.AddChild("Confetti");
    // Above the place where they gather.
    node.SetLocalPosition({0, 10, -4});
    AddParticles(node, std::move(rain));
}

void SprinkleScreen(Node& parent) {
    // Behind the head-up display and the menus.
    constexpr int kSortOrder = -1;
    Node& canvas = Canvas::Create("Glitter", kSortOrder, &parent).GetNode();
    canvas.Add<GlitterManager>().glitterTemplate = [](Node& piece) {
        UiRect::Of(piece).SetSize({14, 9});
        // The scraps lie over the whole picture and must not take clicks.
        piece.Add<Image>(kWhite).catchesPointer = false;
        piece.Add<Glitter>();
    };
}

}  // namespace dravelin
