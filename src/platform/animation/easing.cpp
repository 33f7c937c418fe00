/*
 * Maps the share of time passed to the share of the way covered, and names from keyframe files to
 * eases.
 */
#include "platform/animation/easing.h"

#include <utility>

namespace dravelin {
namespace {

float Square(float x) { return x * x; }

float Overshoot(float t) {
    constexpr float kTenPercent = 1.70158f;
    const float left = t - 1;
    // Starts at 0, peaks near 1.1 at about t = 0.58 and settles at 1.
    return 1 + Square(left) * ((kTenPercent + 1) * left + kTenPercent);
}

// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, 2.75 in all. Each piece meets the next
    // at exactly 1.
    const float x = t * 2.75f;
    if (x < 1) return Square(x);
    if (x < 2) return 1 + Square(x - 1.5f) - Square(0.5f);
    if (x < 2.5f) return 1 + Square(x - 2.25f) - Square(0.25f);
    return 1 + Square(x - 2.625f) - Square(0.125f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // These exits make both ends exact, and the second one is where Step makes its jump.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Smooth: return Square(t) * (3 - 2 * t);
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return Square(t);
        case Ease::Out: return 1 - Square(1 - t);
        case Ease::InOut: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
        case Ease::Back: return Overshoot(t);
        case Ease::Bounce: return Bounce(t);
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // Names must match exactly, including case. A new ease needs an entry here and a case above.
    constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"step", Ease::Step},
        {"in", Ease::In},         {"out", Ease::Out},       {"inOut", Ease::InOut},
        {"back", Ease::Back},     {"bounce", Ease::Bounce}};
    for (const auto& [known, ease] : kNames) {
        if (known == name) return ease;
    }
    return std::nullopt;
}

}  // namespace dravelin
