#pragma once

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

}  // namespace dravelin
