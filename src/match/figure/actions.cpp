// How each of a figure's actions begins.

#include "match/ball/ball.h"
#include "match/character/animated_character.h"
#include "match/figure/motion.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

namespace dravelin {
namespace {

// Starts an action by clearing the previous one's fields with resetStats, setting the new one's
// field and asking SetAnimationState for the pose. A field other than zero means the action is
// under way, and its number can tell the variant; many starters return early on it, so that
// repeated calls do not restart the move. The field is set before the request, because
// SetAnimationState reads dance and emotion itself.
constexpr std::array kAngryEmotions{1, 2, 5, 6, 10, 12};

/// Requests a state even if it is the one that was requested last.
void RequestAgain(Stick& figure, AnimationState state, int param = 0) {
    // SetAnimationState ignores a state equal to animationState, so that is cleared first.
    figure.animationState = AnimationState::None;
    figure.SetAnimationState(state, param);
}

void LeaveRagdoll(const Stick& figure) {
    GameEngineAnimatedCharacter* character = figure.animatedCharacter;
    if (character && character->isRagdoll) character->EnableAnimation();
}

}  // namespace

void Stick::resetStats() {
    run = faint = standup = chear = chearJump = dance = waitMs = trip = goaljump = 0;
    pass = kick = throwin = slide = receive = jump = emotion = referee = 0;
    // Opens the grace period of IsAnimationRunning anew for the action that follows.
    timer = 0;
}

// Throw-ins, dances, emotions and cheering jumps are not asked about, so they do not keep a figure
// from running.
bool Stick::CanRun() const {
    return active &&
           !(faint || standup || receive || jump || pass || kick || trip || slide || goaljump);
}

bool Stick::CanStartSprint() const { return !isSprinting && sprint >= 0.5f; }

bool Stick::IsConcentrated() const { return game->isGameRunningCached || IsSet(game->penalty); }

void Stick::SetRot3d(Vec3 lookAt) {
    if (!rotationFixed) rot3d = Game::angle(*this, lookAt.x, lookAt.z);
}

void Stick::doStand() {
    if (faint) return;
    resetStats();
    rot3dspeed = 10;
    LeaveRagdoll(*this);
    RequestAgain(*this, AnimationState::Stand);
}

void Stick::doRun() {
    if (run) return;
    resetStats();
    run = 1;
    LeaveRagdoll(*this);
}

void Stick::doKick(bool header, bool fallRueck) {
    if (kick > 0) return;
    resetStats();
    // fallRueck counts only together with header: doKick(false, true) gives 1, a plain kick.
    kick = !header ? 1 : fallRueck ? 3 : 2;
    SetAnimationState(!header     ? AnimationState::Kick
                      : fallRueck ? AnimationState::FallRueck
                                  : AnimationState::Header);
    curSpeed *= header ? 1.25f : 1.5f;
    if (isSpecialCharacter()) {
        ActivateKickParticle(true);
        // Stays hidden until UpdateEffects ends the kick effect, at a bounce, a goal or another
        // figure's getting the ball.
        ball->hideTrail = true;
    }
}

void Stick::doPass() {
    if (pass > 0) return;
    resetStats();
    pass = 1;
    SetAnimationState(AnimationState::Kick);
}

void Stick::doThrowin() {
    if (throwin > 0) return;
    resetStats();
    throwin = 1;
    HeadForTarget(*this);
    AnimateOnlyIf(true);
    SetAnimationState(AnimationState::ThrowIn);
}

void Stick::throwInReleaseBallEvent() { throwin = 2; }

void Stick::doSlide() {
    if (slide > 0) return;
    resetStats();
    slide = 1;
    SetAnimationState(AnimationState::Slide);
}

void Stick::doTrip(bool randomType) {
    if (trip > 0) return;
    resetStats();
    if (randomType && Chance(0.33f)) {
        trip = 1;
        SetAnimationState(AnimationState::Tackle);
        return;
    }
    trip = 2;
    // The target lies behind the figure, so runDir must still hold the old course here: one
    // running along (1, 0) then stumbles along (-1, 0).
    runTo = OnGround(pos3d - RunDirection(*this) * Game::BLOCKX);
    HeadForTarget(*this);
    SetAnimationState(AnimationState::Stumble);
}

void Stick::doGoalJump(float jumpHeight) {
    if (goaljump > 0) return;
    resetStats();
    goaljump = 1;
    goaljumpHeight = jumpHeight;
    // Needs runTo to be set before the call; the 1 or 0 passed on decides whether the dive is
    // mirrored.
    const bool toTheLeft = SameSide(pos3d.x, pos3d.z - runTo.z);
    RequestAgain(*this, AnimationState::BodyBlock, toTheLeft ? 1 : 0);
}

void Stick::doReceive(bool dojump, bool jumpLow) {
    if (receive > 0) return;
    resetStats();
    receive = 1;
    if (dojump) {
        // A low jump shows the same animation but leaves jump at 0 and the speed as it was.
        jump = 1;
        curSpeed *= 0.75f;
    }
    if (dojump || jumpLow) SetAnimationState(AnimationState::ChearJump);
}

void Stick::doChear(int type) {
    if (type == 0) {
        doChearJump();
    } else {
        doDance(type);
    }
}

void Stick::doChearJump() {
    if (chearJump || !CanRun()) return;
    resetStats();
    chearJump = 1;
    rot3d += Jitter(360);
    SetAnimationState(AnimationState::ChearJump);
}

void Stick::doDance(int type) {
    if (dance) return;
    resetStats();
    dance = type;
    SetAnimationState(AnimationState::Dancing, type);
}

void Stick::doEmotion(bool onlyAngry) {
    if (emotion) return;
    resetStats();
    // The draw starts at 1, since an emotion of 0 means that there is none.
    emotion = onlyAngry ? DrawFrom(kAngryEmotions)
                        : Random().Range(1, static_cast<int>(emotionAnims.size()));
    SetAnimationState(AnimationState::Emotion);
}

void Stick::doRefWhistle() {
    resetStats();
    referee = 1;
    SetAnimationState(AnimationState::RefWhistle);
}

void Stick::doRefShowCard(bool red) {
    resetStats();
    referee = red ? 3 : 2;
    SetAnimationState(AnimationState::RefShowCard);
}

}  // namespace dravelin
