// What the figure with the ball decides, and where it dribbles.

#include <optional>

#include "framework/helpers/math.h"
#include "match/ai/play.h"

namespace dravelin {
namespace {

using GameEngineMath::ScaleValueWithSourceClamped;

// DoShotPass acts on PASS_ and SHOT_ alone, so this value leaves the ball with the carrier.
constexpr int kKeepBall = 0;

// Ways to dribble, the most direct first: x towards the goal, y across.
const std::array<Vec2i, 16> kDribbleWays{{{30, 0},
                                          {29, 5},
                                          {29, -5},
                                          {26, 10},
                                          {26, -10},
                                          {22, 15},
                                          {22, -15},
                                          {17, 21},
                                          {17, -21},
                                          {10, 27},
                                          {10, -27},
                                          {0, 30},
                                          {0, -30},
                                          {-22, 15},
                                          {-22, -15},
                                          {-30, 0}}};
// Pitch units for each unit of a way: to the point that must be free, and to the run target.
constexpr float kProbeScale = Game::BLOCKX * 0.033f;
// About three times the probe scale: way {30, 0} is tested 0.99 blocks ahead but run towards a
// point 3 blocks ahead. The carrier is meant to decide again long before getting there.
constexpr float kRunScale = Game::BLOCKX * 0.1f;

float DecisionInterval(float difficulty) {
    return difficulty <= 2 ? ScaleValueWithSourceClamped(difficulty, 0, 1.5f, 1, 0.33f)
                           : ScaleValueWithSourceClamped(difficulty, 2, 4, 0.3f, 0.1f);
}

// Near the goal the ways lean towards it; elsewhere they keep some of the carrier's momentum.
Vec2i Bend(Vec2i way, const Stick& carrier, float advance) {
    // The sign of z decides which way is inward. Mirroring y on this side makes the first way of
    // each pair in kDribbleWays, such as {29, 5}, lead towards the middle on both halves, so it is
    // tried before its outward twin.
    const bool onFarSide = carrier.pos3d.z > 0;
    if (advance <= 30) {
        const int drift = static_cast<int>(carrier.runDir.y * Game::BLOCKZ * 0.25f);
        return {way.x, onFarSide ? drift - way.y : drift + way.y};
    }
    // The lean points towards z = 0 and doubles beyond 42. With z above 0 and an advance of 45,
    // {30, 0} becomes {16, -25}; at an advance of 35 it becomes {26, -14}.
    const float lean = (onFarSide ? -1 : 1) * (advance > 42 ? 1 : 0.5f);
    const float cos = std::cos(lean), sin = std::sin(lean);
    // A skew, not a rotation.
    return {static_cast<int>(way.x * cos + way.y * sin),
            static_cast<int>(way.x * sin + way.y * cos)};
}

// Each role has its own mark, past which FindFreeWay drops the steepest ways forward. Keepers have
// none.
bool IsFarEnoughForward(const Stick& carrier, float advance) {
    switch (carrier.role()) {
        case Role::Def: return advance > 12;
        case Role::Mid: return advance > 24;
        case Role::Off: return advance > 42;
        default: return false;
    }
}

// `point` is an advance and a z. Opponents whom the move leaves behind do not count.
bool IsGuarded(const Game& game, const Stick& carrier, Vec2 point) {
    // Turns an opponent's x into an advance, so that it compares with `point.x` whichever way the
    // team attacks.
    const float forward = game.AttackSign(carrier.team);
    return std::ranges::any_of(game.Slots(Opponent(carrier.team)), [&](const Stick* opponent) {
        const Vec3 at = opponent->pos3d;
        // An opponent 3 away from the point guards it if he is 5 away from the carrier now, but
        // not if he is 2 away, since the move would then gain distance from him.
        const float gap = game.distance(point.x, point.y, at.x * forward, at.z);
        return opponent->active && gap <= 4.2f && gap < game.dist2Sticks(*opponent, carrier);
    });
}

std::optional<Vec2i> FindFreeWay(const Game& game, const Stick& carrier) {
    const float advance = game.Advance(carrier);
    const bool holdsBack = IsFarEnoughForward(carrier, advance);
    // Table order is preference: the first way that passes every test wins, and no later one is
    // weighed against it.
    for (const Vec2i& plain : kDribbleWays) {
        const Vec2i way = Bend(plain, carrier, advance);
        // Tested after bending, so a way that leaned inward can still pass: {30, 0} bent to {16,
        // -25} is allowed.
        if (holdsBack && way.x > 17) continue;
        const Vec2 point = Vec2(advance, carrier.pos3d.z) + Vec2(way) * kProbeScale;
        // Keeps the probe off the strips along the lines. Close to a line this can rule out many
        // ways, and with none left the caller passes.
        if (std::abs(point.x) > 51 || std::abs(point.y) > 27) continue;
        if (!IsGuarded(game, carrier, point)) return way;
    }
    return std::nullopt;
}

// Away from the nearest opponent who is about level with the carrier.
float SideStep(const Game& game, const Stick& carrier) {
    const float difficulty = game.calculatedDifficultyLevel;
    const float advance = game.Advance(carrier);
    // The band of opponents that matter grows with difficulty: at 2 it reaches from half a block
    // behind the carrier to three quarters of a block ahead.
    const float from = advance - Game::BLOCKX * (difficulty / 4);
    const float to = advance + Game::BLOCKX * (difficulty / 4 + 0.25f);

    float above = kFarAway, below = kFarAway;
    for (const Stick* opponent : game.Outfield(Opponent(carrier.team))) {
        // An opponent's advance counts towards the other goal, so negating it puts him on the
        // carrier's scale.
        const float level = -game.Advance(*opponent);
        if (!opponent->active || level <= from || level >= to) continue;
        const float across = opponent->pos3d.z - carrier.pos3d.z;
        if (across > 0) above = std::min(above, across);
        if (across < 0) below = std::min(below, -across);
    }
    // Also covers the case of no opponent in the band, where both still hold kFarAway. Equal gaps
    // on both sides cancel out, and an opponent a full BLOCKZ away is no reason to swerve.
    if (above == below || std::min(above, below) >= Game::BLOCKZ) return 0;
    // The swerve is half a BLOCKZ at difficulty 0 and grows to three at 3 and above.
    const float boldness = ScaleValueWithSourceClamped(difficulty, 0, 3, 0.5f, 3);
    return (above < below ? -Game::BLOCKZ : Game::BLOCKZ) * boldness;
}

int Dribble(Game& game, Stick& carrier) {
    // Set before the search for a way, so the pause applies even when the result is a pass.
    game.evalRun = DecisionInterval(game.calculatedDifficultyLevel);
    // Restarts the clock that IsTimeToConsiderSprint reads, so each dribbling decision brings one
    // new chance to sprint.
    carrier.timerEvalSprint = 0;

    const auto way = FindFreeWay(game, carrier);
    if (!way) return Game::PASS_;
    const float x = carrier.pos3d.x + game.AttackSign(carrier.team) * way->x * kRunScale;
    const float z = carrier.pos3d.z + way->y * kRunScale + SideStep(game, carrier);
    // The side step is added without regard to the sideline, so z has to be clamped here.
    carrier.runTo = OnGround(x, std::clamp(z, -Game::HALFZ, Game::HALFZ));
    return kKeepBall;
}

// A good shot sometimes tries from farther out.
float DrawShootingLine(const Stick& carrier) {
    // Drawn anew at each decision, so the line moves. If the second draw is 0.4, it lies at 3.9
    // blocks for an ambitious try and at 5.4 otherwise.
    const bool ambitious = Draw() <= 0.25f * carrier.shootingAttribute;
    return Game::BLOCKX * (Draw() + (ambitious ? 3.5f : 5));
}

bool IsKeeperOffHisLine(const Stick& keeper) {
    return std::abs(keeper.pos3d.x) < 45 || std::abs(keeper.pos3d.z) > 6;
}

bool HasMateAhead(const Game& game, const Stick& carrier) {
    return std::ranges::any_of(game.Slots(carrier.team), [&](const Stick* mate) {
        return mate->active && game.Advance(*mate) > game.Advance(carrier);
    });
}

int DecideAsFieldPlayer(Game& game, Stick& carrier) {
    // Dribble sets `evalRun` again, but the other outcomes here leave it run out, so after them
    // the question comes up again in the next frame.
    if (game.evalRun > 0) return kKeepBall;
    // A sprinting carrier considers neither shot nor cross; he passes if no way is free.
    if (carrier.isSprinting) return Dribble(game, carrier);

    const float advance = game.Advance(carrier);
    const float width = std::abs(carrier.pos3d.z);
    const bool settled = game.timeBall > 0.5f;
    // Being central is enough at any depth. Farther out the goal must not be too narrow: width 10
    // is fine at an advance of 40 but not at 52.
    const bool hasAngle = width < 6 || (advance < 51 && width < 18);
    if (settled && hasAngle && advance > DrawShootingLine(carrier)) return Game::SHOT_;
    if (settled && IsKeeperOffHisLine(*game.stick[Game::KeeperOf(Opponent(carrier.team))])) {
        return Game::SHOT_;
    }
    // Defenders part with the ball soonest.
    if (game.timeBall > Draw() * RoleNumber(carrier)) {
        // A cross is reported as a plain PASS_; Pass looks for a cross target itself. These bounds
        // lie inside the ones ChooseCrossTarget asks for.
        const bool canCross = width > 18 && advance >= 42;
        return canCross || HasMateAhead(game, carrier) ? Game::PASS_ : kKeepBall;
    }
    return settled && advance > 51 ? Game::PASS_ : Dribble(game, carrier);
}

int DecideAsKeeper(const Game& game, const Stick& keeper) {
    // A keeper near the goal line takes his time, 1.5 seconds against 0.5 farther out. A SHOT_
    // from his own goal ends as a lob in Shoot, being out of range.
    const float patience = std::abs(keeper.pos3d.x) >= 48 ? 1.5f : 0.5f;
    if (game.timeBall <= patience) return kKeepBall;
    return Chance(0.5f) ? Game::PASS_ : Game::SHOT_;
}

// While a button is held the stick aims, and the carrier runs on as it did when it was pressed.
void SteerCarrier(Game& game, Stick& carrier) {
    const Joypad& joypad = *game.joypad;
    const bool idle = IsAtRest(joypad.joy()) && !joypad.ButtonPushStart(kPassOrShootButton);
    if (idle || joypad.ButtonPushAfterStart(kPassOrShootButton)) return Coast(game, carrier);
    Steer(game, carrier, joypad.ButtonPush(kPassOrShootButton) ? 2 * Game::HALFX : 3);
}

void AdvanceTouch(Game& game, Stick& carrier) {
    // `dribble` is the phase of one touch, from 0 to pi. At a time factor of 1 a touch lasts 27
    // steps, and the kick flag is up for the first three: 0.12, 0.24 and 0.36.
    game.dribble += 0.12f * Game::deltaTimeFactor();
    carrier.doDribbleKick = game.dribble <= 0.455f;
}

void BeginNextTouch(Game& game) {
    // Subtracting instead of zeroing keeps the overshoot, so the rhythm does not depend on the
    // frame rate.
    game.dribble -= kPi;
    game.dribbleDistance = Game::BLOCKX * Draw(0.12f, 0.16f);
    if (game.hadBall != kNobody && game.stick[game.hadBall]->curSpeed > 0.1f) {
        Game::PlayRecordableAudioClip(game.ball->audioClipBallKick, game.ball->Position(), 0.375f);
    }
}

// False when the carrier is doing nothing that keeps the ball at its feet.
bool StepTouchRhythm(Game& game, Stick& carrier) {
    const bool touchIsOver = game.dribble > kPi;
    if (carrier.receive) {
        // While receiving, the phase is pinned rather than advanced, which holds the ball at a
        // steady reach: 0.6 in a jump, otherwise about 0.82.
        game.dribble = carrier.jump ? 0 : kPi / 10;
        game.dribbleDistance = 0.72f;
    } else if (!carrier.run && !carrier.pass && !carrier.kick) {
        return false;
    } else if (!touchIsOver) {
        AdvanceTouch(game, carrier);
    } else if (carrier.run) {
        BeginNextTouch(game);
    }
    return true;
}

void HoldBallAtFeet(Game& game, Stick& carrier) {
    // The remainder takes the short way round: 350 against 10 degrees gives -20, not 340, and so
    // is no sharp turn.
    const float turn = std::remainder(carrier.rot3d - carrier.rot3dnow, 360.0f);
    const bool turnsSharply = std::abs(turn) > 45 && !carrier.receive;
    if (turnsSharply) {
        game.dribble = 0;
        carrier.doDribbleKick = false;
    }
    const float stride = turnsSharply ? 0.25f : carrier.isSprinting ? 1.5f : 1;
    // The sine swings the ball out and back once per touch. After a sharp turn the phase is 0,
    // which leaves 0.25 * 0.6 = 0.15 and keeps the ball close.
    const float reach = stride * (0.6f + std::sin(game.dribble) * game.dribbleDistance);
    const float heading = carrier.rot3d * kRadiansPerDegree;

    Ball& ball = *game.ball;
    const Vec3 ahead(carrier.pos3d.x + std::cos(heading) * reach, ball.y(),
                     carrier.pos3d.z - std::sin(heading) * reach);
    // Moves the ball part of the way at each call, so it glides to the new spot; a sharp turn
    // covers 85 percent at once, or the ball would trail behind the body.
    ball.fixedPos = Lerp(ball.Position(), ahead, turnsSharply ? 0.85f : 0.5f);
    ball.fixedHeight = 0;
    // Between the posts a keeper's reach could carry the ball over his own goal line, so x is held
    // at the line.
    if (IsKeeper(carrier) && std::abs(ball.fixedPos.z) < Game::GOALZ) {
        ball.fixedPos.x = std::clamp(ball.fixedPos.x, -Game::HALFX, Game::HALFX);
    }
}

}  // namespace

int Game::RunWithBall(int who) {
    Stick& carrier = *stick[who];
    // Receiving and kicking rule out the user here and the computer below, so neither redirects a
    // figure in the middle of those moves.
    const bool human = !carrier.receive && !carrier.kick && !carrier.goaljump && HasCtrl(who, true);
    timeBall += deltaTime();
    carrier.dontWalk = true;

    int decision = kKeepBall;
    if (!human && !carrier.receive && !carrier.kick && !carrier.standup && !carrier.trip) {
        evalRun -= deltaTime();
        decision = IsKeeper(carrier) ? DecideAsKeeper(*this, carrier)
                                     : DecideAsFieldPlayer(*this, carrier);
        if (IsKeeper(carrier) && !carrier.goaljump && evalRun < 0) {
            carrier.runTo = OnGround(carrier.pos3d + kRight * (BLOCKX * AttackSign(carrier.team)));
        }
    }
    if (isGameRunningCached && IsKeeper(carrier) && carrier.goaljump) {
        HoldBallInHands(*ball, carrier);
    }
    if (human) SteerCarrier(*this, carrier);
    // For the user this is still kKeepBall; DoShotPass replaces it with what the buttons say.
    return decision;
}

void Game::DribbleBall() {
    Stick* carrier = HasBall();
    if (!carrier) return;
    // When the rhythm step returns true the ball is pinned through `fixedPos`; when it returns
    // false the ball stays free and may be stopped below.
    if (isGameRunning() && StepTouchRhythm(*this, *carrier)) return HoldBallAtFeet(*this, *carrier);
    // A carrier who stands still stops the ball.
    if (isGameRunningCached && !carrier->run && glm::length(ball->accPrev) > 1) {
        ball->SetAcceleration(0, 0, 0);
    }
}

}  // namespace dravelin
