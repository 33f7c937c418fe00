#pragma once

#include <optional>
#include <string_view>

namespace dravelin {

/// How a value travels from one end to the other.
enum class Ease {
    Smooth,  ///< starts and stops gently; in a curve, flows through the keys without overshooting
    Linear,
    Step,  ///< stays, and jumps on arrival
    In,    ///< gathers speed
    Out,   ///< loses speed
    InOut,
    Back,  ///< overshoots and comes back
    Bounce,
};

/// The share of the way covered at `t`, which is clamped to [0, 1]. Exact at both ends.
float ApplyEase(Ease ease, float t);

/// From the names used in keyframe files: "smooth", "linear", "inOut" and so on.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace dravelin
