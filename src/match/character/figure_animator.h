#pragma once

#include <functional>

#include "platform/animation/animator.h"

namespace dravelin {

/// A float: the speed of the run.
inline constexpr NameHash kRunAnimMultiplier = "RunAnimMultiplier";
/// A bool. Without it the keeper dives to the right.
inline constexpr NameHash kMirrorBodyBlock = "MirrorBodyBlock";

// The events of the clips, for `Animator::OnEvent`.
inline constexpr const char* kReleaseBallEvent = "throwInReleaseBallEvent";
inline constexpr const char* kShowCardEvent = "RefShowCard";

/// What a figure has to do while it stands.
enum class IdleDuty {
    None,
    HoldBall,
    /// A keeper who is concentrating.
    GuardGoal,
};

/// Gives a figure's node the animator of all figures, which stays disabled until a model is bound
/// to it. `idleDuty` is asked every frame; leave it out for a figure that only stands about.
///
/// Every `AnimationState` but Unknown, Faint, None and End is a state under its own name. Those
/// from Stand to ChearJump and the two stand-ups have a trigger of that name too. Stand, Dancing
/// and Emotion are groups. The gaits loop, and the throw-in and the card hold their last pose; all
/// else goes back to Stand by itself.
Animator& AddFigureAnimator(Node& node, std::function<IdleDuty()> idleDuty = {});

}  // namespace dravelin
