// What each action does in a physics step, and when it ends. `stride` is the way that the figure
// covers at the speed which it had as the step began.

#include "match/ball/ball.h"
#include "match/character/animated_character.h"
#include "match/character/figure_animator.h"
#include "match/figure/motion.h"
#include "match/rules/game.h"

namespace dravelin {
namespace {

using enum AnimationState;

/// The height of a leap of `seconds`, `time` into it.
float Leap(float height, float seconds, float time) {
    // Half a sine wave: zero at the start, `height` halfway and zero again at `seconds`. Leap(1.5,
    // 0.5, 0.25) is 1.5; a negative height makes a dip.
    return height * std::sin(kPi * time / seconds);
}

// How far the body must rise, or sink if negative. A head below its own radius is lifted to it;
// otherwise the lower foot is brought to 0.1, so feet at 0.4 and 0.5 give -0.3.
float HeightCorrection(const Stick& figure) {
    constexpr float kAnkleHeight = 0.1f;
    const GameEngineAnimatedCharacter& body = *figure.animatedCharacter;
    if (const float head = figure.HeadPosition().y; head < Game::HEAD_R) return Game::HEAD_R - head;
    return kAnkleHeight -
           std::min(body.transformLeftFoot->Position().y, body.transformRightFoot->Position().y);
}

/// Whatever was requested since.
bool IsPlaying(const Stick& figure, AnimationState state) {
    return figure.IsAnimationRunning(figure.GetHash(state), false);
}

void StandAfter(Stick& figure, float seconds, AnimationState state) {
    // Both must hold: an animation that ends early still waits out `seconds`, and one that runs
    // longer is not cut short.
    if (figure.timer > seconds && !figure.IsAnimationRunning(state)) figure.doStand();
}

void StepTrip(Stick& figure) {
    if (figure.trip == 1) {
        figure.pos3d.y =
            figure.timer <= 0.5f ? Leap(1.4f, 0.4f, figure.timer) : SettledHeight(figure);
        SlowDown(figure, 0.92f);
    } else if (figure.trip == 2) {
        figure.curSpeed = 0.05f;
        figure.pos3d.y = SettledHeight(figure);
    }
    // Worked out here and not taken from StepAction, because both branches above have just changed
    // the speed.
    MoveOn(figure, figure.curSpeed * Game::deltaTimeFactor());
    if (!figure.IsAnimationRunning(Tackle) && !figure.IsAnimationRunning(Stumble)) figure.doStand();
}

void StepSlide(Stick& figure, float stride) {
    // Runs in the first step only, as it moves `slide` on to 2. `stride` was measured before it,
    // so the speed of 0.3 first tells in the next step.
    if (figure.slide == 1) {
        HeadForTarget(figure);
        figure.curSpeed = 0.3f;
        figure.SetRot3d(figure.runTo);
        // Relative to the direction just set, so it must follow SetRot3d.
        figure.rot3d -= 70;
        figure.slide = 2;
    }
    // Half a second is only the first half of this one-second dip: the figure sinks to about -0.21
    // at 0.25 and reaches -0.3 at 0.5.
    figure.pos3d.y = figure.timer <= 0.5f ? Leap(-0.3f, 1, figure.timer) : SettledHeight(figure);
    MoveOn(figure, stride);
    SlowDown(figure, 0.95f);
    // No doStand here: once `slide` is 0, the next StepAction falls through to whatever else is
    // set, or to running.
    if (!figure.IsAnimationRunning(Slide)) figure.slide = 0;
}

void StepDive(Stick& keeper) {
    if (keeper.goaljump == 1) {
        HeadForTarget(keeper);
        const Vec3 way = keeper.runTo - keeper.pos3d;
        // Speed grows with the distance on the ground: 3 away gives about 0.1, and from about 7.5
        // on the cap of 0.25 holds.
        keeper.curSpeed = std::min(0.0333f * glm::length(Vec2(way.x, way.z)), 0.25f);
        keeper.goaljump = 2;
    }
    const bool aloft = keeper.timer <= 0.5f;
    if (aloft) {
        if (keeper.timer > 0.1f && !keeper.IsAnimationRunning(BodyBlock)) {
            keeper.animator->Play(keeper.GetHash(BodyBlock));
        }
        keeper.pos3d.y = Leap(keeper.goaljumpHeight, 0.45f, keeper.timer);
    } else {
        SlowDown(keeper, 0.92f);
        keeper.pos3d.y = std::max(-0.2f, SettledHeight(keeper));
    }
    // Measured after the first step has set the speed, so the dive moves at once.
    const float stride = keeper.curSpeed * Game::deltaTimeFactor();
    // Movement along x is halved, which keeps the dive mostly across the goal; y is 0, so the
    // height set above stands.
    keeper.pos3d += RunDirection(keeper) * Vec3(0.5f, 0, 1) * stride;
    if (!aloft && !keeper.IsAnimationRunning(BodyBlock)) keeper.goaljump = 0;
}

void StepStandUp(Stick& figure) {
    figure.pos3d.y = std::max(0.1f, SettledHeight(figure));
    // A figure gets up from its back or its front, and neither animation may be running when it
    // stands.
    if (!figure.IsAnimationRunning(StandUpBack)) StandAfter(figure, 0.5f, StandUpFront);
}

void StepReceive(Stick& figure, float stride) {
    // Short of the lines, so that nobody carries a ball out while taking it.
    constexpr Vec2 kLimit{52.65f, 29.25f};
    // A ball at speed 14 gives 0.2, so a figure moving at 0.25 stops and lets it come. At 7 or
    // below the ball is too slow to stop anyone.
    const float pace = figure.ball->speed / 70;
    if (pace > 0.1f && figure.curSpeed > pace) figure.curSpeed = 0;
    if (figure.jump) figure.pos3d.y = Leap(1.5f, 0.5f, figure.timer);
    // Each axis has its own test, so a figure at the side line can still move along it.
    if (std::abs(figure.pos3d.x) < kLimit.x) figure.pos3d.x += stride * figure.runDir.x;
    if (std::abs(figure.pos3d.z) < kLimit.y) figure.pos3d.z += stride * figure.runDir.y;
    // A ball held up for a throw-in stays high, but there is nothing left to receive.
    const bool isDown = figure.ball->y() < Game::CHESTY || figure.holdingBall;
    if (isDown && figure.timer > (figure.jump ? 0.5f : 0.3f)) figure.doStand();
}

void StepOverheadKick(Stick& figure, float stride) {
    MoveOn(figure, stride);
    SlowDown(figure, 0.75f);
    figure.rot3d = figure.pos3d.x > 0 ? 180 : 0;
    // In the air from 0.1 to 0.7 seconds, highest at 0.4 with a height of 2.
    const bool aloft = figure.timer >= 0.1f && figure.timer <= 0.7f;
    figure.pos3d.y = aloft ? Leap(2, 0.6f, figure.timer - 0.1f) : SettledHeight(figure);
    StandAfter(figure, 0.8f, FallRueck);
}

/// Of a jump that leaves the ground after a tenth of a second.
float HopHeight(float height, float timer) {
    // The highest point comes at 0.35 seconds; before and after the jump the height is 0.
    return timer >= 0.1f && timer <= 0.6f ? Leap(height, 0.5f, timer - 0.1f) : 0;
}

void StepHeader(Stick& figure, float stride) {
    MoveOn(figure, stride);
    SlowDown(figure, 0.75f);
    figure.pos3d.y = HopHeight(2, figure.timer);
    StandAfter(figure, 0.6f, Header);
}

void StepKick(Stick& figure, float stride) {
    MoveOn(figure, stride);
    SlowDown(figure, 0.95f);
    figure.pos3d.y = figure.timer <= 0.5f ? Leap(1, 0.5f, figure.timer) : SettledHeight(figure);
    StandAfter(figure, 0.5f, Kick);
}

void StepPass(Stick& figure, float stride) {
    MoveOn(figure, stride);
    SlowDown(figure, 0.95f);
    // A pass shares the animation of the kick but has no least time: it is over as soon as that
    // stops.
    if (!figure.IsAnimationRunning(Kick)) figure.doStand();
}

void StepChearJump(Stick& figure, float stride) {
    // `stride` was taken earlier, so this slow pace counts from the next step.
    figure.curSpeed = 0.025f;
    MoveOn(figure, stride);
    figure.pos3d.y = HopHeight(1.5f, figure.timer);
    StandAfter(figure, 0.6f, ChearJump);
}

void StepDance(Stick& figure) {
    figure.pos3d.y = SettledHeight(figure);
    const auto isPlaying = [&figure](AnimationState state) { return IsPlaying(figure, state); };
    // The first half second is let pass, so that a dance which has not yet begun to play is not
    // ended.
    if (figure.timer > 0.5f && std::ranges::none_of(Stick::danceAnims, isPlaying)) figure.doStand();
}

void StepThrowIn(Stick& figure, float stride) {
    MoveOn(figure, stride);
    figure.curSpeed = 0.08f;
    // Only stage 2 ends here, once the ball is more than BLOCKX away from the thrower.
    if (figure.throwin == 2 && figure.game->distToBall(figure) > Game::BLOCKX) figure.throwin = 0;
}

void StepWait(Stick& figure) {
    // With the timer scaled by 100, a waitMs of 150 ends once it passes 1.5.
    if (figure.timer * 100 > static_cast<float>(figure.waitMs)) figure.waitMs = 0;
}

void StepPose(Stick& figure) {
    figure.pos3d.y = 0;
    // The target follows the figure, so that it does not run off to an old one after the pose.
    figure.runTo = figure.pos3d;
    // Only referee 1 ends by itself, with the whistle; an emotion or another referee value holds
    // until it is cleared elsewhere.
    if (figure.referee == 1 && !IsPlaying(figure, RefWhistle)) figure.doStand();
}

}  // namespace

void Stick::StepAction() {
    correctionY = HeightCorrection(*this);
    const float stride = curSpeed * Game::deltaTimeFactor();
    // Must come before the line below, which plays the run faster for a sprint.
    if (receive) isSprinting = false;
    animator->SetFloat(kRunAnimMultiplier, isSprinting ? 1.2f : 1);
    backwards = false;

    // The order is the priority: the first action that is set takes the whole step, so a figure
    // that trips while it kicks only trips. With none set, it runs to its target.
    if (faint) return StepFall(stride);
    if (trip >= 1) return StepTrip(*this);
    if (slide >= 1) return StepSlide(*this, stride);
    if (goaljump >= 1) return StepDive(*this);
    if (standup) return StepStandUp(*this);
    if (receive >= 1) return StepReceive(*this, stride);
    if (kick == 3) return StepOverheadKick(*this, stride);
    if (kick == 2) return StepHeader(*this, stride);
    if (kick == 1) return StepKick(*this, stride);
    if (pass >= 1) return StepPass(*this, stride);
    if (chearJump) return StepChearJump(*this, stride);
    if (dance) return StepDance(*this);
    if (throwin) return StepThrowIn(*this, stride);
    if (waitMs) return StepWait(*this);
    if (emotion || referee) return StepPose(*this);
    RunToTarget();
}

}  // namespace dravelin
