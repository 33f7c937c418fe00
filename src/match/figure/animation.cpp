// What a figure asks of its animator.

#include "match/character/animated_character.h"
#include "match/character/figure_animator.h"
#include "match/figure/stick.h"
#include "match/rules/global.h"

namespace dravelin {
namespace {

using enum AnimationState;

/// For so long an action's state counts as running, whether or not the animator has reached it.
constexpr float kGraceSeconds = 0.3f;

// Holds the thirteen consecutive states from Stand (1) to ChearJump (13). A state added among them
// needs a larger array, or the last ones drop out of ResetTriggers.
constexpr std::array<NameHash, 13> kTriggers = [] {
    std::array<NameHash, 13> triggers;
    int value = static_cast<int>(Stand);
    for (NameHash& trigger : triggers) trigger = NameOf(AnimationState{value++});
    return triggers;
}();

}  // namespace

NameHash Stick::GetHash(AnimationState anim) const {
    // One lookup both finds and reserves the entry; the name is hashed just the first time, and
    // the result is shared through global.
    const auto [entry, isNew] = global->animationHashes.try_emplace(static_cast<int>(anim));
    if (isNew) entry->second = NameOf(anim);
    return entry->second;
}

void Stick::ResetTriggers() {
    if (!animator) return;
    for (const NameHash trigger : kTriggers) animator->ResetTrigger(trigger);
}

// A repeated state returns before anything is touched, so a move that must start again goes
// through RequestAgain. param matters to BodyBlock alone.
void Stick::SetAnimationState(AnimationState newState, int param) {
    if (newState == animationState || !animator) return;
    animationState = animationStateSendOnline = newState;
    ResetTriggers();

    const NameHash name = GetHash(newState);
    switch (newState) {
        case Header:
        case FallRueck:
        case StandUpBack:
        case StandUpFront:
            animator->SetTrigger(name);
            animator->Play(name);
            break;
        case BodyBlock:
            animator->SetBool(kMirrorBodyBlock, param == 1);
            animator->SetTrigger(name);
            break;
        // The variant comes from the dance field, not from param, so doDance sets it first; at()
        // throws for a number outside the list.
        case Dancing: animator->CrossFade(GetHash(danceAnims.at(dance)), 0.1f); break;
        case Emotion: animator->CrossFade(GetHash(emotionAnims.at(emotion)), 0.1f); break;
        case RefWhistle: animator->CrossFade(name, 0.1f); break;
        case AnimationState::RefShowCard: animator->CrossFade(name, 0.2f); break;
        default: animator->SetTrigger(name);
    }
}

void Stick::SetAnimationStateFromOnline(AnimationState newState) {
    ResetTriggers();
    // Fainting and standing also switch the ragdoll and the action fields, so they run as whole
    // actions. Other states are just played, and animationState keeps its value.
    if (newState == Faint) return doFaint();
    if (newState == Stand) return doStand();
    animator->Play(GetHash(newState));
}

bool Stick::IsAnimationRunning(AnimationState state) const {
    return IsAnimationRunning(GetHash(state), true);
}

bool Stick::IsAnimationRunning(NameHash animHash, bool checkAnimationState) const {
    // Outside a transition, a state other than the one last requested is denied even within the
    // grace period. A kick requested 0.1 seconds ago counts as running while the animator still
    // shows Stand; after 0.4 seconds the animator decides.
    if (checkAnimationState && !AnimatorIsInTransition() && animHash != GetHash(animationState)) {
        return false;
    }
    return timer < kGraceSeconds || animHash == animator->CurrentState().name;
}

float Stick::AnimatorGetCurrentAnimatorStateInfoNormalizedTime() const {
    return animator->CurrentState().normalizedTime;
}

bool Stick::AnimatorIsInTransition() const { return animator->IsInTransition(); }

void Stick::OnPlayback(bool playbackMode) {
    if (playbackMode) {
        // Both are noted before the ragdoll is left, as they are what the end of playback
        // restores. Entering twice in a row would note the playback's own state instead.
        playbackWasRagdoll = animatedCharacter->isRagdoll;
        playbackAnimatorWasEnabled = animator->IsEnabled();
        if (playbackWasRagdoll) animatedCharacter->EnableAnimation();
    } else if (playbackWasRagdoll) {
        animatedCharacter->EnableRagdoll();
    }
    animator->SetEnabled(!playbackMode && playbackAnimatorWasEnabled);
}

}  // namespace dravelin
