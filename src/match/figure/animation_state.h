#pragma once

#include <array>
#include <string_view>

namespace dravelin {

/// The states and triggers of a figure's animator carry these names. Online play sends the values.
enum class AnimationState {
    Unknown = -999,
    Faint,
    /// Stands for whichever of its variants the figure has chosen, as `Emotion` does.
    Dancing,
    Dancing1,
    Dancing2,
    Dancing3,
    Emotion,
    Emotion1,
    Emotion2,
    Emotion3,
    Emotion4,
    Emotion5,
    Emotion6,
    Emotion7,
    Emotion8,
    Emotion9,
    Emotion10,
    Emotion11,
    Emotion12,
    StandUpBack,
    StandUpFront,
    RefWhistle,
    RefShowCard,

    None = 0,
    Stand,
    Run,
    JogBackward,
    Walk,
    Kick,
    Header,
    FallRueck,  ///< the overhead kick
    ThrowIn,
    Tackle,  ///< the diving fall of one who was tackled
    Stumble,
    BodyBlock,  ///< the keeper's dive
    Slide,
    ChearJump,
    End,
};

/// Empty for a value that is no state.
constexpr std::string_view NameOf(AnimationState state) {
    constexpr std::array kFromUnknown{
        "Unknown",   "Faint",       "Dancing",      "Dancing1",   "Dancing2",   "Dancing3",
        "Emotion",   "Emotion1",    "Emotion2",     "Emotion3",   "Emotion4",   "Emotion5",
        "Emotion6",  "Emotion7",    "Emotion8",     "Emotion9",   "Emotion10",  "Emotion11",
        "Emotion12", "StandUpBack", "StandUpFront", "RefWhistle", "RefShowCard"};
    constexpr std::array kFromNone{"None",    "Stand",     "Run",       "JogBackward", "Walk",
                                   "Kick",    "Header",    "FallRueck", "ThrowIn",     "Tackle",
                                   "Stumble", "BodyBlock", "Slide",     "ChearJump",   "End"};
    const auto place = [state](AnimationState first) {
        return static_cast<unsigned>(state) - static_cast<unsigned>(first);
    };
    if (const auto i = place(AnimationState::None); i < kFromNone.size()) return kFromNone[i];
    const auto i = place(AnimationState::Unknown);
    return i < kFromUnknown.size() ? kFromUnknown[i] : "";
}

}  // namespace dravelin
