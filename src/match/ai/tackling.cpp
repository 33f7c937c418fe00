// Winning the ball: taking a loose one, tackles, slides, fouls and deflections.

#include "data/profile/game_profile.h"
#include "match/ai/play.h"

namespace dravelin {
namespace {

// A field player cannot control a ball this fast.
constexpr float kTooFast = 40;

// One who has settled in front of a dawdling carrier reaches ever farther.
void CountTimeInReach(const Game& game, Stick& figure) {
    // The extra reach grows with the time on the ball: at timeBall 3 a settled figure reaches 1.8
    // beyond kReach. A figure still on its way gets the plain reach.
    const bool lurks = game.distToRunTo(figure) < kArrived && game.timeBall > 2;
    const float reach = lurks ? kReach + 0.6f * game.timeBall : kReach;
    if (game.distToBall(figure) <= reach) {
        figure.interceptCnt += Game::deltaTime();
    } else if (figure.interceptCnt > 0) {
        // Time in reach drains as fast as it builds up, so slipping out for a moment costs only
        // that moment. The last subtraction can leave the count slightly below zero.
        figure.interceptCnt -= Game::deltaTime();
    }
}

void TripPasserTooLate(const Game& game, const Stick& slider) {
    // hadBall serves as an index below, so the case of no previous holder must leave first.
    if (game.hadBall == kNobody) return;
    Stick& passer = *game.stick[game.hadBall];
    if ((passer.CanRun() || passer.pass) && game.dist2Sticks(passer, slider) < kReach) {
        passer.doTrip(true);
    }
}

bool IsInContact(const Game& game, const Stick& figure) {
    const Stick* carrier = game.HasBall();
    // Being near the carrier counts as much as being near the ball, so a ball pushed ahead of his
    // feet does not shield him. Either way it must be lower than the top of the figure's head.
    const bool near = game.distToBall(figure) < kReach ||
                      (carrier && game.dist2Sticks(figure, *carrier) < kReach);
    return near && game.ball->y() < figure.HeadPosition().y + Game::HEAD_R;
}

bool IsKeeperProtected(const Game& game) {
    const Stick* carrier = game.HasBall();
    // A keeper holding the ball this far out towards a goal line is protected for his first five
    // seconds. The last line also covers the first second of flight after a keeper had it.
    if (carrier && IsKeeper(*carrier) && std::abs(carrier->pos3d.x) >= 42 && game.timeBall < 5) {
        return true;
    }
    return game.hadBall != kNobody && IsKeeper(*game.stick[game.hadBall]) && game.ball->flyTime < 1;
}

// One who merely stands in the way needs a moment to react.
bool IsReadyToTackle(const Game& game, const Stick& figure) {
    // At difficulty 1 the wait is (3 - 1) * 0.0333, about 0.067 seconds in reach; at 3 it is
    // nothing. A fast ball, a slide or a set defend waives it.
    return game.ball->speed >= kTooFast || figure.slide || figure.defend != 0 ||
           figure.interceptCnt >= (3 - game.calculatedDifficultyLevel) * 0.0333f;
}

bool IsFoul(const Game& game, const Stick& slider) {
    const int redCards = game.teamRedCards[Index(slider.team)];
    if (IsKeeper(slider) || game.isTutor || game.isOnline || redCards > 8) return false;
    // The restart is already decided once the ball is out.
    if (IsSet(game.out_)) return false;

    const Vec3 ball = game.ball->Position();
    const bool inOwnHalf = SameSide(slider.basePos.x, ball.x);
    // In his own penalty area a slide that hits the carrier is a foul whatever the count.
    // Elsewhere in his own half, from 24 outwards, it is none; the slide count decides only in the
    // rest of the pitch.
    if (inOwnHalf && Game::In16er(ball)) return true;
    if (inOwnHalf && std::abs(ball.x) >= 24) return false;
    // Once a team has two red cards, a slider who already has a card is let off, but not in his
    // own penalty area, which was decided above.
    const bool spared = redCards >= 2 && slider.stat_cards > 0;
    return !spared && game.teamSlides[Index(slider.team)] >= game.pp->GetSlideFoulLimit();
}

void CallFoul(Game& game, const Stick& culprit) {
    game.foul = culprit.team;
    game.foulStick = culprit.KI;
    game.foulPos = game.ball->Position();
    game.timer = 0;
    // Counting starts afresh after each foul, and against a limit that has just been raised.
    game.teamSlides[Index(culprit.team)] = 0;
    game.pp->IncreaseSlideFoulLimit();
}

void Tackle(Game& game, const Stick& tackler, Stick& carrier) {
    if (tackler.slide) {
        carrier.doFaint();
        // Counted before IsFoul looks, so this slide is included: with a limit of 3, the third one
        // is the foul.
        ++game.teamSlides[Index(tackler.team)];
    } else {
        carrier.doTrip(true);
    }
    PlayStopSound(game);
    if (tackler.slide && IsFoul(game, tackler)) CallFoul(game, tackler);
}

void StopBall(Game& game, Stick& figure) {
    const bool ballIsLeaving =
        game.hasBall == kNobody && game.getBall == kNobody && !IsMeetingBall(game, figure);
    if (ballIsLeaving) return;

    Ball& ball = *game.ball;
    if (!figure.slide) StartReceiving(figure, ball.y());
    ball.SetVelocity(Vec3(0));
    // A ball stopped on or past the goal line is set to x = 53.33 on the same side.
    if (std::abs(ball.x()) >= Game::HALFX) ball.SetX(SignOf(ball.x()) * 53.33f);

    // A slide only knocks the ball free; it ends here, before TakeBall would make the slider the
    // carrier.
    if (figure.slide) {
        SetBallLoose(game);
        return ForgetButtonsOf(game, figure.KI);
    }
    TakeBall(game, figure.KI, kNobody);
    if (IsKeeper(figure)) ForgetButtonsOf(game, figure.KI);
    PlayStopSound(game);
}

void Deflect(Game& game, Stick& figure) {
    figure.doFaint();
    // Without jitter, a ball moving at 50 along x comes back at 10. Sideways speed falls to a
    // fifth, while vertical speed grows by a fifth.
    game.ball->SetVelocity(game.ball->Velocity() * Vec3(Jitter(0.1f) - 0.2f, 1.2f, 0.2f));
    game.lastTouch = figure.KI;
    SetBallLoose(game);
    PlayStopSound(game);
}

void Take(Game& game, Stick& figure) {
    // Keepers stop a ball of any speed. For others, a fast ball or a figure already receiving
    // leads to a deflection, and only off a standing opponent of the last holder; otherwise the
    // ball goes on untouched.
    if ((game.ball->speed < kTooFast && !figure.receive) || IsKeeper(figure)) {
        StopBall(game, figure);
    } else if (!figure.slide && game.hadBall != kNobody &&
               Game::TeamOf(game.hadBall) != figure.team) {
        Deflect(game, figure);
    }
    RestartCarrierClock(game);
    if (figure.defend != 0) ForgetButtonsOf(game, figure.KI);
    figure.defend = 0;
}

void Challenge(Game& game, Stick& figure) {
    if (IsKeeperProtected(game)) return;
    if (Stick* carrier = game.HasBall()) {
        if (!IsReadyToTackle(game, figure)) return;
        // A carrier already kicking or passing is not brought down, yet Take still runs, so the
        // ball itself can be won.
        if (!carrier->kick && !carrier->pass) Tackle(game, figure, *carrier);
    }
    Take(game, figure);
}

bool ComputerWantsToSlide(const Game& game, const Stick& figure, const Stick& carrier) {
    const float gap = game.dist2Sticks(figure, carrier);
    if (IsKeeper(figure) || gap <= 3 || gap >= 3.84f || game.ball->y() >= 3.24f) return false;
    const float difficulty = game.calculatedDifficultyLevel;
    const float restraint = difficulty <= 0.5f ? 0.66f : difficulty < 1.5f ? 0.33f : 0;
    // With an attribute of 10 and difficulty 0.5, the chance per call is 0.3 * 0.34, about 0.1.
    // From difficulty 1.5 upwards nothing holds him back and it is the full 0.3.
    return Chance(0.03f * figure.defendingAttribute) && !Chance(restraint);
}

void ConsiderSliding(Game& game, Stick& figure, const Stick& carrier) {
    const bool human = game.HasCtrl(figure.KI, true);
    if (!figure.CanRun()) return;
    if (human ? !game.joypad->ButtonPush(kShootButton)
              : !ComputerWantsToSlide(game, figure, carrier)) {
        return;
    }
    // Aims ahead of the carrier, as he keeps running during the slide: from x = 10 with runDir (1,
    // 0) the target is x = 11.8.
    figure.runTo = OnGround(carrier.pos3d.x + 1.8f * carrier.runDir.x,
                            carrier.pos3d.z + 0.72f * carrier.runDir.y);
    figure.doSlide();
    // The press is used up, so that it does not also count as a pass or shot.
    if (human) game.joypad->ButtonReset(kPassOrShootButton, false);
}

}  // namespace

void Game::Intercept(int who) {
    Stick& figure = *stick[who];
    const Stick* carrier = HasBall();
    if (carrier && carrier->team == figure.team) return;
    // A pass gets past whoever stands right beside the passer.
    if (ball->flyTime <= 0.25f && ball->speed < kTooFast) return;

    // Must come before Challenge, which reads the count: the current step's time then already
    // helps towards readiness. Sliding is considered only out of contact and with an opponent on
    // the ball.
    CountTimeInReach(*this, figure);
    if (!carrier && figure.slide) TripPasserTooLate(*this, figure);
    if (IsInContact(*this, figure)) {
        Challenge(*this, figure);
    } else if (carrier) {
        ConsiderSliding(*this, figure, *carrier);
    }
}

}  // namespace dravelin
