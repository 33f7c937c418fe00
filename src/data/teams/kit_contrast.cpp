#include "data/teams/kit_contrast.h"

#include <algorithm>

namespace dravelin {
namespace {

float Difference(const Material& a, const Material& b) {
    return glm::distance(ShirtFromAfar(a), ShirtFromAfar(b));
}

}  // namespace

Vec3 ShirtFromAfar(const Material& kit) {
    // The shirt's front is the upper left quarter. A user's picture may have any size.
    const Picture& picture = kit.texture->Pixels();
    const Vec2i front = (picture.size + 1) / 2;
    glm::dvec3 sum(0);
    for (int y = 0; y < front.y; ++y) {
        for (int x = 0; x < front.x; ++x) {
            const Pixel pixel = picture.At(x, y);
            sum += glm::dvec3(pixel.r, pixel.g, pixel.b);
        }
    }
    return sum / static_cast<double>(front.x * front.y);
}

bool KitsLookAlike(const Material& a, const Material& b) {
    // Enough to part plain red from red and white stripes, and white from sky blue.
    constexpr float kClearDifference = 160;
    return Difference(a, b) < kClearDifference;
}

MaterialRef ContrastingKit(const TeamDefinition& team, const MaterialRef& wanted,
                           const Material& opponent) {
    team.LoadDressTextures();
    if (!KitsLookAlike(*wanted, opponent)) return wanted;
    for (const MaterialRef& kit : team.materialDresses) {
        if (!KitsLookAlike(*kit, opponent)) return kit;
    }
    return std::ranges::max(team.materialDresses, {},
                            [&](const MaterialRef& kit) { return Difference(*kit, opponent); });
}

}  // namespace dravelin
