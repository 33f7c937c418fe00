// Each frame: who acts, and by which behaviour.

#include "match/ai/play.h"

namespace dravelin {
namespace {

// The moment after a goal in which everybody learns where to go.
constexpr float kGoalReaction = 0.1f;

void ReleaseHeldBall(const Game& game) {
    constexpr float kRollOnSpeed = 20;
    Ball& ball = *game.ball;
    // A zero `fixedPos` stands for a ball that nobody holds. One held when it went out or into the
    // goal is sent on along its direction, as no carrier will move it any more.
    if (ball.fixedPos != Vec3(0) && (IsSet(game.out_) || IsSet(game.goal))) {
        ball.SetAcceleration(kRollOnSpeed * ball.dir.x, 0, kRollOnSpeed * ball.dir.z);
    }
    // Whoever still holds it says so again before the ball's next step.
    ball.fixedPos = Vec3(0);
}

void StandBesideThePitch(const Game& game, Stick& figure) {
    // Makes the row a little ragged.
    constexpr std::array<int, Game::sticks> kStagger{4, 1, 8, 3, 6, 3, 7, 2, 9, 5, 4,
                                                     8, 3, 7, 1, 4, 6, 2, 9, 5, 2, 3};
    // With KI 10 the stagger is 0.48, which gives x = -1.32 and, without a shift, z = -35.52.
    const float stagger = 0.12f * kStagger[figure.KI];
    const float shift = game.isTutor ? 2.1f : game.isSpace ? -2.1f : 0;
    figure.pos3d.x = 2.1f * figure.KI - 21.84f - stagger;
    figure.pos3d.z = stagger - 36 + shift;
    // Without this an old run target would draw the figure away from its place.
    figure.runTo = figure.pos3d;
    figure.doStand();
}

void KeepCrowdCheering(Game& game) {
    // Lets the sound start again once more than 4 has passed on its timer.
    if (game.timerSound <= 4) return;
    game.timerSound = 0;
    game.PlayCrowd(game.audioClipCrowdExcite);
}

void TrudgeBack(Game& game, Stick& figure) {
    figure.dontRun = true;
    figure.dontWalk = false;
    // The target is set during the first moments alone; the walking flags above are renewed in
    // each frame.
    if (game.timer >= kGoalReaction) return;
    figure.defend = 0;
    // Field players then get half their base z plus 15, so -20 becomes 5 and 10 becomes 20. This
    // needs the base target to be set first.
    game.RunToBase(figure.KI, false);
    // Out of the way of the celebration.
    if (!IsKeeper(figure)) figure.runTo.z = 0.5f * figure.runTo.z + 15;
}

void Celebrate(Game& game, Stick& figure) {
    figure.dontRun = false;
    // The sign of the ball's x picks the end of the pitch where the goal fell. Later frames keep
    // the target, since a new one would bring new jitter.
    if (game.timer < kGoalReaction) game.SetDancePosition(figure, SignOf(game.ball->x()));
    const float way = game.distToRunTo(figure);
    // One style waits until the figure has arrived; the other already jumps on the way, within 6
    // of the target and at random frames.
    if (game.goalChearType != 0) {
        if (way < kArrived) figure.doChear(Random().Range(1, 4));
    } else if (way < 6 && Chance(0.035f)) {
        figure.doChearJump();
    }
}

void ReactToGoal(Game& game, Stick& figure) {
    // This runs for each figure in turn, so tying the sound to one of them handles it once per
    // frame.
    if (figure.KI == 0) KeepCrowdCheering(game);
    if (figure.team == game.goal && !IsKeeper(figure)) {
        Celebrate(game, figure);
    } else {
        TrudgeBack(game, figure);
    }
}

bool CanChallenge(const Stick& figure) {
    return !(figure.faint || figure.trip || figure.standup || figure.goaljump || figure.pass ||
             figure.kick || figure.throwin);
}

void Play(Game& game, Stick& figure) {
    if (game.isSpecial()) {
        game.SpecialAI(figure.KI);
    } else if (!IsSet(game.out_)) {
        game.GameAI(figure.KI);
    }
    // Unlike GameAI, this is not held back while the ball is out.
    if (!game.isSpecial() && CanChallenge(figure)) game.Intercept(figure.KI);
}

void Act(Game& game, Stick& figure) {
    if (!figure.active) return StandBesideThePitch(game, figure);
    if (game.intro) return;
    // A single cheering figure comes before everything below: while there is one, the others do
    // nothing.
    if (game.chearer != kNobody) {
        if (figure.KI == game.chearer && Chance(0.1f)) figure.doChear(0);
    } else if (IsSet(game.goal)) {
        ReactToGoal(game, figure);
    } else if (!game.end) {
        Play(game, figure);
    }
}

// A computer player considers a sprint once, a tenth of a second after its clock was restarted.
bool IsTimeToConsiderSprint(Stick& figure) {
    if (figure.timerEvalSprint <= 0.1f || figure.timerEvalSprint >= 0.999f) return false;
    // The value 1 lies outside the window tested above, so the answer is yes once until Dribble or
    // another reset sets the clock back to 0.
    figure.timerEvalSprint = 1;
    return true;
}

}  // namespace

void Game::UpdateSticks() {
    const bool humanCarries = HasCtrl(hasBall, true);
    passTarget = humanCarries && !IsSet(penalty) ? StickOnUserPassline(hasBall) : kNobody;
    ReleaseHeldBall(*this);

    for (Stick* figure : stick) {
        // Cleared before anyone acts; AdvanceTouch raises it again for the early part of a touch.
        figure->doDribbleKick = false;
        Act(*this, *figure);
    }

    if (isSpecial() || IsSet(out_) || IsSet(goal) || end) return;
    // Read after all figures have acted, since a kick or an interception in the loop may have
    // changed who has the ball.
    if (hasBall == kNobody) {
        GoForBall();
    } else {
        Defend();
    }
}

void Game::GameAI(int who) {
    Stick& figure = *stick[who];
    // Exchange stores the new distance and hands back the old one: going from 5 to 4 leaves 5 in
    // `distanceToBallPrev`.
    figure.distanceToBallPrev = std::exchange(figure.distanceToBall, distToBall(who));

    if (who != hasBall && who != getBall) RunNoBall(who);
    // RunWithBall is evaluated first and its decision goes straight into the kick. The tests below
    // read the state afresh, because the ball may be gone by then.
    if (who == hasBall) DoShotPass(who, RunWithBall(who));
    if (header && who == getBall) DoHeaderShot(who);
    if (who == getBall) RunReceive(who);
    if (hasBall == kNobody && getBall == kNobody && who != hadBall && IsKeeper(figure)) {
        CheckGoalLine(who);
    }
    if (figure.CanRun()) DoSprint(who);
}

void Game::DoSprint(int who) {
    Stick& figure = *stick[who];
    if (HasCtrl(who, true)) {
        if (!joypad->ButtonPush(kSpeedButton)) {
            // Releasing the button ends the sprint at once. Holding it while a sprint cannot start
            // leaves the current state alone.
            figure.isSprinting = false;
        } else if (figure.CanStartSprint()) {
            figure.isSprinting = true;
        }
        return;
    }
    if (!figure.CanStartSprint() || IsKeeper(figure) || hasBall == kNobody) return;

    if (who != hasBall) {
        // The order matters: a figure that isn't defending must not use up its one chance on the
        // clock.
        if (figure.defend == 0 || !IsTimeToConsiderSprint(figure)) return;
        // HasBall() is dereferenced unchecked, relying on the kNobody test above. A failed draw
        // also ends a sprint already under way.
        figure.isSprinting = HasBall()->isSprinting && Draw(0, 3) < figure.defendingAttribute;
    } else if (IsTimeToConsiderSprint(figure) && Draw(0, 3) < figure.staminaAttribute) {
        figure.isSprinting = true;
        // Puts off the next dribbling decision, so the sprint gets a third of a second in its
        // present direction.
        evalRun = 0.333f;
    }
}

void Game::SetDancePosition(Stick& figure, float sign) {
    // Four rows, 5.4 apart, keep the figures from crowding one spot: KI 7 lands in the last one at
    // -7.8, give or take the jitter.
    const float z = 5.4f * (figure.KI % 4) - 24 + Jitter(1.2f);
    const float x = sign * (33 + 3.6f * (RoleNumber(figure) - 2) + Jitter(1.2f));
    figure.runTo = OnGround(x, z);
}

}  // namespace dravelin
