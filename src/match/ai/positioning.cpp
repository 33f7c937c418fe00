// Where the figures without the ball run: to their places, to a loose ball, and at the carrier.

#include "data/profile/game_profile.h"
#include "framework/helpers/math.h"
#include "match/ai/play.h"

namespace dravelin {
namespace {

using GameEngineMath::ScaleValueWithSourceClamped;

// Keeping a place

// A stretch of the pitch, as advances.
struct Zone {
    // Measured in the team's own direction of attack, so one table serves both ends of the pitch.
    float back, front;
    float push = 0;
};

Zone ZoneOf(Role role, bool attacking) {
    switch (role) {
        case Role::Def: return attacking ? Zone{-36, 0} : Zone{-36, -24};
        case Role::Mid: return attacking ? Zone{-18, 18, 6} : Zone{-24, -6};
        default: return attacking ? Zone{-6, 30, 12} : Zone{-12, 6};
    }
}

// A team that trails pushes up, and one that leads drops back.
float ScorePush(const Game& game, const Stick& figure, bool attacking) {
    const auto& score = game.pp->matchResults.score;
    const int lead = score[Index(figure.team)] - score[Index(Opponent(figure.team))];
    // Trailing moves all roles up by 4.5 in attack, but in defence only the forwards, by 6. A lead
    // counts only in defence, where it draws all roles back by 3.
    if (attacking) return lead < 0 ? 4.5f : 0;
    if (lead > 0) return -3;
    return lead < 0 && figure.role() == Role::Off ? 6 : 0;
}

void FollowPlayAlongPitch(const Game& game, Stick& figure) {
    // With no last carrier neither side is attacking, and the old target stays.
    if (game.hadBall == kNobody) return;
    const bool attacking = Game::TeamOf(game.hadBall) == figure.team;
    const float forward = game.AttackSign(figure.team);
    const Zone zone = ZoneOf(figure.role(), attacking);
    // The whim is added in attack and subtracted in defence, so it spreads the figures without
    // sending them against the play.
    const float whim = Draw(0, Game::BLOCKX);
    const float push = (attacking ? whim : -whim) + zone.push + ScorePush(game, figure, attacking);

    // The zone's width is scaled by how far the ball is upfield. With the ball 12 ahead and an
    // attacking midfielder's zone of 36, the pull is 18. If he stands at 5 and his push is 6, he
    // wants 29, which is over the front edge at 18 and becomes 18 + 6 = 24.
    const float pull = game.ball->x() * forward / 24 * (zone.front - zone.back);
    float wanted = game.Advance(figure) + pull + push;
    // Whoever is pushed over an edge of the zone gets the whole push from that edge.
    if (wanted > zone.front) wanted = zone.front + push;
    if (wanted < zone.back) wanted = zone.back + push;
    // A target is kept while it errs in the direction of play.
    const float ahead = figure.runTo.x * forward - wanted;
    // In attack a target may lie 6 short or 24 beyond the wanted place, in defence the other way
    // round. Without this slack the fresh whim would shift the target at each decision.
    if (ahead < (attacking ? -6 : -24) || ahead > (attacking ? 24 : 6)) {
        figure.runTo.x = wanted * forward;
    }
}

void StayOnside(const Game& game, Stick& figure) {
    const float forward = game.AttackSign(figure.team);
    // Starting from zero keeps the line from falling into the forward's own half.
    float line = 0;
    for (const Stick* defender : game.Slots(Opponent(figure.team), 1, 4)) {
        line = std::max(line, defender->pos3d.x * forward);
    }
    // A loose ball beyond the line may be run after freely.
    if (game.hasBall == kNobody && game.ball->x() * forward > line) return;
    if (game.hadBall != kNobody && Game::TeamOf(game.hadBall) == figure.team) {
        // Being level with the team-mate who last had the ball is allowed too, even behind the
        // defence.
        line = std::max(line, game.Advance(*game.stick[game.hadBall]));
    }
    // The target is set a little short of the line: with the line at 30, a target of 34 becomes
    // 29.4.
    if (figure.runTo.x * forward > line) figure.runTo.x = (line - 0.6f) * forward;
}

void FollowPlayAcrossPitch(const Game& game, Stick& figure) {
    const float lane = figure.basePos.z;
    // Near the ball the figure leans towards its side, but stays within 9 of its lane. From z 5
    // with the ball at z 20 it wants 11, which a lane at 0 cuts to 9.
    const float wanted =
        game.distToBall(figure) < 24
            ? std::clamp(figure.pos3d.z + 0.3f * game.ball->z(), lane - 9, lane + 9)
            : lane + Jitter(3);
    if (std::abs(figure.runTo.z - wanted) > 3) figure.runTo.z = wanted;
}

void CoverNearPost(const Ball& ball, Stick& keeper) {
    // A keeper in the air or getting up keeps the target he has.
    if (keeper.goaljump || keeper.standup) return;
    const float shift = Game::BLOCKZ * (std::abs(ball.x()) > 42 ? 0.6f : 0.3f);
    keeper.runTo.x = keeper.basePos.x;
    // A ball within 6 of the middle brings him back to the centre of the goal.
    keeper.runTo.z = std::abs(ball.z()) > 6 ? shift * SignOf(ball.z()) : 0;
}

bool IsTimeToReconsider(Stick& figure, float interval) {
    // The timer restarts only when the answer is yes, so ask once per decision: a second call
    // straight after gets no.
    if (figure.timerEvalRun <= interval) return false;
    figure.timerEvalRun = 0;
    return true;
}

// Chasing a loose ball

struct Chaser {
    Stick* figure;
    float distance;
};

Chaser FindChaser(Game& game, Team team, Vec3 point) {
    const auto isFree = [&game](const Stick& figure) {
        // A field player under the player's control is left to the stick. A keeper may be sent
        // even when he is steered.
        return figure.CanRun() && (IsKeeper(figure) || !game.HasCtrl(figure.KI, false));
    };
    const auto way = [&](const Stick& figure) { return game.distToPos(figure, point); };
    Stick* nearest = Cheapest(game.Slots(team), isFree, way);
    // With nobody free the distance is kFarAway, so the other team's keeper sees no nearer rival.
    return {nearest, nearest ? way(*nearest) : kFarAway};
}

void Chase(const Game& game, const Chaser& chaser, const Chaser& rival, Vec3 point) {
    if (!chaser.figure) return;
    Stick& figure = *chaser.figure;
    if (IsKeeper(figure)) {
        // The keeper comes out only if no rival is nearer; a tie still sends him.
        if (chaser.distance > rival.distance) return;
    } else if (figure.KI == game.getBall && game.ball->speed / 70 > figure.curSpeed) {
        // The expected receiver is left alone while the ball is much faster than he is: at ball
        // speed 35 he must move at 0.5 or more to be sent.
        return;
    }
    figure.runTo = OnGround(point);
    figure.dontWalk = true;
}

// Pressing the carrier

struct Presser {
    Stick* figure = nullptr;
    /// Nobody stood between the carrier and the goal.
    bool fromBehind = false;
};

Presser FindPresser(const Game& game, const Stick& carrier) {
    const auto defenders = game.Outfield(Opponent(carrier.team));
    const auto gap = [&](const Stick& figure) { return game.dist2Sticks(figure, carrier); };
    const auto isGoalSide = [&](const Stick& figure) {
        // The two teams count advances in opposite directions, so the defender's is negated. A
        // carrier at 10 and a defender at -20 give 20 - 10 = 10: the defender is goal-side and
        // within 18.
        const float ahead = -game.Advance(figure) - game.Advance(carrier);
        return figure.CanRun() && ahead >= 0 && ahead <= 18;
    };
    if (Stick* inFront = Cheapest(defenders, isGoalSide, gap)) return {inFront};

    // Nobody is suitably placed in front, so the nearest who can run gives chase from wherever he
    // is. The figure stays null if none can run, which Game::Defend checks.
    Stick* nearest = nullptr;
    for (Stick* figure : defenders) {
        if (figure->CanRun() && (!nearest || gap(*figure) <= gap(*nearest))) nearest = figure;
    }
    return {nearest, true};
}

void StopPressing(std::span<Stick* const> figures) {
    // The field is both the time spent pressing and the sign that pressing has begun, so zero ends
    // it.
    for (Stick* figure : figures) figure->defend = 0;
}

bool ComputerStartsPressing(const Game& game, const Stick& presser) {
    const float difficulty = game.calculatedDifficultyLevel;
    if (game.isTutor && game.timeBall < 5) return false;
    // At difficulty 1 the carrier gets one second, and after that a draw below 0.25 still refuses.
    // A refusal leaves defend at zero, so the question comes up again on the next call.
    if (game.timeBall < 2 - difficulty || Draw() < 0.75f - 0.5f * difficulty) return false;
    // An attribute of 1.2 or more passes any draw, while 0.5 passes only draws up to 1.
    return Draw(0, 4) <= ScaleValueWithSourceClamped(presser.defendingAttribute, 0.5f, 1.2f, 1, 4);
}

bool WantsToPress(Game& game, const Stick& presser) {
    if (game.HasCtrl(presser.KI, true)) {
        if (game.joypad->ButtonPush(kPassButton)) return true;
        // Without the button the time built up is lost, and the next press starts again from the
        // hesitation.
        StopPressing(game.Slots(Team::Team1));
        return false;
    }
    // Once started, a computer presser goes on without further draws.
    if (presser.defend != 0) return true;
    // Somebody new is nearest, so time left over from an earlier presser is cleared first.
    StopPressing(game.stick);
    return ComputerStartsPressing(game, presser);
}

float Eagerness(const Game& game, const Stick& presser) {
    const float byRole = presser.role() == Role::Def   ? 1.2f
                         : presser.role() == Role::Mid ? 1.1f
                                                       : 1;
    // This is the rate at which defend grows per second. With a time scale of 1, a defender whose
    // attribute is 1.2 gets 1.2 * 2.5 = 3.
    return byRole * game.pp->GetDefendTimeScale() *
           ScaleValueWithSourceClamped(presser.defendingAttribute, 0.5f, 1.2f, 0.9f, 2.5f);
}

// First it blocks the carrier's lane, then stands off goal-side, and at last goes in.
void CloseIn(const Game& game, const Presser& presser, const Stick& carrier) {
    Stick& figure = *presser.figure;
    const float hesitation =
        ScaleValueWithSourceClamped(game.calculatedDifficultyLevel, 0, 1.5f, 0.5f, 0);
    // The hesitation shrinks from 0.5 to nothing as difficulty rises to 1.5. At 0.75 it is 0.25,
    // so a defend of 1.75 gives a pressure of 1.5, the stand-off stage.
    const float pressure = figure.defend - hesitation;
    if (pressure <= 0) return;

    // Up to a pressure of 1 the figure keeps its own x and only matches the carrier's z. A presser
    // from behind skips this stage and heads at once for a point just in front of the carrier.
    float x = figure.pos3d.x;
    if (presser.fromBehind || pressure > 1) {
        const float standOff = Game::BLOCKX * (presser.fromBehind || pressure > 2 ? 0.05f : 0.5f);
        x = std::clamp(carrier.pos3d.x + game.AttackSign(carrier.team) * standOff, -53.46f, 53.46f);
    }
    figure.runTo = OnGround(x, carrier.pos3d.z);
}

}  // namespace

void Game::RunNoBall(int who) {
    Stick& figure = *stick[who];
    // Pressing time counts only against an opponent who has the ball.
    if (hasBall == kNobody || TeamOf(hasBall) == figure.team) figure.defend = 0;

    if (IsKeeper(figure)) {
        // Keepers are handled first, so the stick does not move them here.
        if (IsTimeToReconsider(figure, 0.15f)) CoverNearPost(*ball, figure);
    } else if (HasCtrl(who, true) && !IsSet(kickoff)) {
        // The stick is read on each call, without the wait the computer's figures have.
        IsAtRest(joypad->joy()) ? Coast(*this, figure) : Steer(*this, figure, 1.5f);
    } else if (IsTimeToReconsider(figure, 0.3f)) {
        figure.dontWalk = false;
        FollowPlayAlongPitch(*this, figure);
        // Has to follow FollowPlayAlongPitch, whose target it pulls back.
        if (figure.role() == Role::Off) StayOnside(*this, figure);
        FollowPlayAcrossPitch(*this, figure);
    }
}

void Game::GoForBall() {
    const Vec3 point = ball->preview[0];
    if (std::abs(point.x) >= 1.02f * HALFX) return;
    // Both chasers are found before either is sent, as each is judged against the other.
    const Chaser first = FindChaser(*this, Team::Team1, point);
    const Chaser second = FindChaser(*this, Team::Team2, point);
    Chase(*this, first, second, point);
    Chase(*this, second, first, point);
}

void Game::Defend() {
    // Call only while somebody has the ball: the carrier is used without a check.
    Stick& carrier = *HasBall();
    carrier.defend = 0;
    // A keeper deep in his end has five seconds on the ball before anyone presses him.
    if (IsKeeper(carrier) && std::abs(carrier.pos3d.x) > 42 && timeBall < 5) return;

    if (std::abs(ball->x()) > 48) {
        Stick& keeper = *stick[KeeperOf(Opponent(carrier.team))];
        // Near the goal line the other keeper follows three quarters of the carrier's z: a carrier
        // at 4 puts him at 3, one at 10 at the limit of 3.6.
        keeper.runTo = OnGround(keeper.pos3d.x, std::clamp(0.75f * carrier.pos3d.z, -3.6f, 3.6f));
    }

    const Presser presser = FindPresser(*this, carrier);
    if (!presser.figure || !WantsToPress(*this, *presser.figure)) return;
    // Time is added before closing in, so the pressure reflects the current frame too.
    presser.figure->defend += Eagerness(*this, *presser.figure) * deltaTime();
    CloseIn(*this, presser, carrier);
}

}  // namespace dravelin
