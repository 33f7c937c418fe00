// How the ball leaves a figure in open play: shots, lobs, passes, crosses and headers.

#include "data/profile/game_profile.h"
#include "match/ai/play.h"

namespace dravelin {
namespace {

// The carrier's part in one kick.
struct Kicker {
    // References, so a Kicker must not outlive the call that builds it, and changes made through
    // it reach the game directly.
    Game& game;
    Stick& figure;
    bool human;

    Vec2 Joy() const { return game.joypad->joy(); }
    float Forward() const { return game.AttackSign(figure.team); }
    /// From the held button, or for the computer from the time on the ball.
    float ExtraPower(float mostForHuman) const {
        // `mostForHuman` has no bearing on the computer, whose extra grows with its time on the
        // ball: 0.25 after one second, 0.5 from two on.
        return human ? Charge(game.joypad->buttonPressTime(), mostForHuman)
                     : std::clamp(0.25f * game.timeBall, 0.0f, 0.5f);
    }
};

int ReadReleasedButton(Joypad& joypad, const Stick& carrier) {
    // A release while the carrier cannot run is left unread here.
    if (!joypad.ButtonPushEnd(kPassOrShootButton) || !carrier.CanRun()) return 0;
    const int action = joypad.ButtonPushEnd(kPassButton) ? Game::PASS_ : Game::SHOT_;
    // Consumes the release, so one press cannot cause two kicks.
    joypad.ButtonReset(kPassOrShootButton, false);
    return action;
}

// A press made while a team-mate's pass was still on its way plays the ball first time.
int ReadBufferedButton(const Game& game) {
    JoypadData& input = game.joypad->Current();
    const int button = input.lastButtonPushed;
    // A press older than 1 comes too late for a first-time ball.
    if ((button != kPassButton && button != kShootButton) || input.timeSinceLastButtonPushed > 1) {
        return 0;
    }
    const bool fromMate = game.lastPass != kNobody && game.lastPass != game.hasBall &&
                          Game::TeamOf(game.lastPass) == Game::TeamOf(game.hasBall);
    // Hands the length of the buffered press to ExtraPower, which reads `buttonPressTime`.
    if (fromMate) input.buttonPressTime = input.lastButtonPressTime;
    // Cleared even when the ball didn't come from a mate, or the old press could fire at a later
    // moment.
    input.ButtonReset(kPassOrShootButton);
    return !fromMate ? 0 : button == kPassButton ? Game::PASS_ : Game::SHOT_;
}

// Shots

// The z on the goal line. A human can miss the near post, but not the far one.
float AimAtGoal(const Kicker& kicker, float stickGain) {
    // With a gain of 1.5, half a stick gives 0.75 of kNearPost and a full one is capped at 1,
    // while a full stick the other way reaches -1.5.
    if (kicker.human) return std::min(stickGain * kicker.Joy().y, 1.0f) * kNearPost;
    // The better the shooter, the likelier he picks a post instead of any spot in the goal: an
    // attribute of 0.9 passes when the draw is below 0.9 out of 1.5.
    if (Draw(0, 1.5f) >= kicker.figure.shootingAttribute) return Jitter(Game::GOALZ);
    // The post on the shooter's side is the usual choice; a draw above 0.7 takes the opposite one.
    const float ownSide = SignOf(kicker.figure.pos3d.z) * kNearPost;
    return Draw() > 0.7f ? -ownSide : ownSide;
}

// Team 2 also loses power when it stands or runs across the pitch.
bool IsRunningFromGoal(const Kicker& kicker) {
    const float towardsGoal = kicker.figure.runDir.x * kicker.Forward();
    return towardsGoal < (kicker.figure.team == Team::Team1 ? -0.1f : 0.1f);
}

float DrawKeeperDelay(const Stick& shooter) {
    const float delay = Draw() * (1.3f - shooter.goaltendingAttribute) * 0.25f + 0.1f;
    const bool caughtNapping = Draw() > 0.95f;
    return caughtNapping ? delay + 0.1f : delay;
}

// The shooter is named once the ball has left him, so that a kick taken off his foot or a header
// that meets nothing brings no close-up of a shot that the statistics never counted.
void CountShot(Game& game, const Stick& shooter) {
    ++game.pp->matchResults.shotsOnGoal[Index(shooter.team)];
    game.lastShot = shooter.KI;
    game.PlayCrowd(game.audioClipCrowdExcite);
    LetGo(game, shooter.KI, Game::KeeperOf(Opponent(shooter.team)));
}

void Lob(const Kicker& kicker, float power) {
    Vec2 direction(kicker.Forward(), 0);
    if (!kicker.human) {
        direction.y = Draw(0, 0.75f);
    } else if (!IsAtRest(kicker.Joy())) {
        direction = kicker.Joy();
    }
    const Vec3 from = kicker.figure.pos3d;
    kicker.game.ball->PassHigh(from.x + 33 * direction.x, from.z + 33 * direction.y, power);
    LetGo(kicker.game, kicker.figure.KI, kNobody);
    // A lob is no shot on goal, so a miss brings no close-up that would count it as one.
    kicker.game.lastShot = kNobody;
}

void Shoot(const Kicker& kicker) {
    constexpr float kShootingRange = 36;
    Game& game = kicker.game;
    const Stick& shooter = kicker.figure;
    Ball& ball = *game.ball;

    const float skill = shooter.shootingAttribute;
    // A ball hit at once is weaker. After 0.5 seconds with skill 0.8, the cap of 1.26 beats 1.3,
    // and the computer's extra 0.125 makes 1.385.
    const float power =
        std::min(game.timeBall + 0.8f, 0.7f * skill + 0.7f) + kicker.ExtraPower(0.5f);
    const float goalX = Game::HALFX * kicker.Forward();
    const float toGoalLine = std::abs(ball.x() - goalX);
    // Leaves before any aiming; a lob has its own target and is not counted as a shot.
    if (toGoalLine >= kShootingRange) return Lob(kicker, power);

    const float aimZ = AimAtGoal(kicker, 1.5f);
    const float range = game.distance(shooter.pos3d.x, shooter.pos3d.z, goalX, aimZ);
    const float force = IsRunningFromGoal(kicker) ? 0.75f * power : power;
    // Nearer than 18 the chance is not positive. From 30 out it is 12 / 42, about 29 percent, and
    // that only for a hard shot.
    const bool overGoal = force > 1.2f && Chance((toGoalLine - 18) / 42);
    // Uses `power`, not the reduced `force`, so running away from goal weakens a shot without
    // making it more accurate. Power 1.4, skill 0.8 and range 20 give a jitter of 1.96.
    const float error = Jitter(power * (1.5f - skill) * range * 0.1f);
    ball.ShotTo(goalX, aimZ + error, force, false, overGoal);

    CountShot(game, shooter);
    game.goalieDelay = std::abs(ball.x()) > 42 ? 0 : DrawKeeperDelay(shooter);
}

// Passes

Stick* ChooseCrossTarget(const Kicker& kicker) {
    Game& game = kicker.game;
    const float z = kicker.figure.pos3d.z;
    if (game.Advance(kicker.figure) <= 24 || std::abs(z) <= 18) return nullptr;
    // At z = 20 the stick's y must be below -0.5, at z = -20 above 0.5. Otherwise a user out wide
    // gets an ordinary pass.
    const bool aimsInward = kicker.Joy().y * SignOf(z) < -0.5f;
    if (kicker.human && !aimsInward) return nullptr;
    // The callback raises `header`, which makes PassToMate play the ball with PassHeader and lets
    // GameAI call DoHeaderShot for the receiver.
    return FindCrossTarget(game, kicker.figure, [&game](const Stick&) {
        game.header = true;
        game.fallrueck = Chance(0.5f);
    });
}

Stick* ChooseComputerReceiver(const Game& game, const Stick& passer) {
    const bool isForward = passer.role() == Role::Off;
    // With a passing attribute of 0.8 a draw up to 0.4 goes long. A forward doesn't, as he is
    // already the foremost role.
    const bool goLong = Draw() <= 0.5f * passer.passingAttribute && !isForward;
    const auto mates = game.Outfield(passer.team);
    const auto isMate = [&](const Stick& mate) { return mate.active && &mate != &passer; };
    const auto gap = [&](const Stick& mate) { return game.dist2Sticks(passer, mate); };

    const auto isOption = [&](const Stick& mate) {
        if (!isMate(mate) || game.Advance(mate) < game.Advance(passer)) return false;
        if (goLong) return gap(mate) < 48;
        return (isForward || mate.role() >= passer.role()) && gap(mate) > 4.5f;
    };
    // Cheapest looks for the lowest cost, so the negated gap finds the farthest mate within 48 for
    // a long ball, and the plain gap the nearest for a short one.
    const auto cost = [&](const Stick& mate) { return goLong ? -gap(mate) : gap(mate); };
    if (Stick* ahead = Cheapest(mates, isOption, cost)) return ahead;

    // The fallback drops the demand to be ahead, so a back pass becomes possible, but it still
    // skips mates more than one role further forward.
    const auto isNearInRole = [&](const Stick& mate) {
        return isMate(mate) && RoleNumber(mate) <= RoleNumber(passer) + 1;
    };
    return Cheapest(mates, isNearInRole, gap);
}

int ChooseReceiver(const Kicker& kicker) {
    if (const Stick* target = ChooseCrossTarget(kicker)) return target->KI;
    if (kicker.human) return kicker.game.StickOnUserPassline(kicker.figure.KI);
    return IndexOf(ChooseComputerReceiver(kicker.game, kicker.figure));
}

void PassIntoSpace(const Kicker& kicker) {
    Ball& ball = *kicker.game.ball;
    float power = 0.7f + Draw(0, 0.2f);
    Vec2 aim;
    if (kicker.human) {
        aim = Vec2(ball.x(), ball.z()) + 18.0f * kicker.Joy();
        power += kicker.ExtraPower(0.75f);
    } else {
        // The computer plays one block ahead and back towards the middle, around z = 0.
        aim = {kicker.figure.pos3d.x + Game::BLOCKX * kicker.Forward(), Jitter(1.5f)};
        power += Draw(0, 0.5f);
    }
    ball.PassTo(aim.x, aim.y, power, false, true);
}

// How far ahead of the receiver a pass is played; little when it goes across the pitch.
float Lead(const Kicker& kicker, const Stick& receiver, float quarterWay, float power) {
    const Vec3 way = glm::abs(kicker.game.ball->Position() - receiver.pos3d);
    // A slower ball needs a longer lead. Six units of quarterWay at power 1 give 15, held to 12 up
    // the pitch, but 3.75 when the pass goes mostly across. Forward() turns the sign for the team
    // attacking towards negative x.
    const float lead = quarterWay * kicker.Forward() * 2.5f / power;
    return std::clamp(way.x < way.z ? 0.25f * lead : lead, -12.0f, 12.0f);
}

void PassToMate(const Kicker& kicker, const Stick& receiver) {
    Game& game = kicker.game;
    const Stick& passer = kicker.figure;
    const float strength = IsKeeper(passer) ? 0.7f : 0.5f * passer.passingAttribute + 0.6f;
    // Time on the ball limits the strength, so a first-time pass starts from 0.4 even for a good
    // passer, plus the extra.
    const float power = std::min(game.timeBall + 0.4f, strength) + kicker.ExtraPower(0.75f);
    // With an attribute of 0.8 the computer spreads by 0.7 and a user by 0.42; over a distance of
    // 24 that scales to 4.2 and 2.52.
    float spread = 1.5f - passer.passingAttribute;
    if (kicker.human) spread = std::clamp(0.6f * spread, 0.25f, 0.75f);

    const float quarterWay = 0.25f * game.dist2Sticks(passer, receiver);
    const float lead = game.header ? 0 : Lead(kicker, receiver, quarterWay, power);
    const Vec2 aim = Scattered({receiver.pos3d.x + lead, receiver.pos3d.z}, spread * quarterWay);
    if (game.header) {
        game.ball->PassHeader(aim.x, aim.y, game.fallrueck);
    } else {
        game.ball->PassTo(aim.x, aim.y, power, false, true);
    }
    // A ball played into space has no receiver and does not count as a pass.
    ++game.pp->matchResults.passes[Index(passer.team)];
}

void Pass(const Kicker& kicker) {
    Game& game = kicker.game;
    // Must come before the receiver is chosen, because that choice may raise both flags again; a
    // flag left from an earlier cross would turn a ground pass into a header ball.
    game.header = game.fallrueck = false;
    const int receiver = ChooseReceiver(kicker);
    kicker.figure.doPass();
    if (receiver == kNobody) {
        PassIntoSpace(kicker);
    } else {
        PassToMate(kicker, *game.stick[receiver]);
    }
    LetGo(game, kicker.figure.KI, receiver);
    game.SetCtrl(receiver, game.joypad->currentJoypad, true);
    if (receiver != kNobody) KeepStickForTheLastFigure(game, receiver);
}

bool MeetsCross(const Stick& figure, float ballHeight) {
    // Kick 2 is judged by the head and kick 3 by the right foot, each after its own wind-up. A
    // ball level with or below the head is missed by the first.
    if (figure.kick == 2) {
        const float aboveHead = ballHeight - figure.HeadPosition().y;
        return figure.timer > 0.3f && aboveHead > 0 && aboveHead < 1;
    }
    return figure.kick == 3 && figure.timer > 0.4f &&
           std::abs(ballHeight - figure.RightFootPosition().y) < 0.5f;
}

}  // namespace

void Game::DoShotPass(int who, int doPass) {
    constexpr float kWindUpSeconds = 0.1f;
    Stick& carrier = *stick[who];
    const Kicker kicker{*this, carrier, HasCtrl(who, true)};
    if (kicker.human) {
        doPass = ReadReleasedButton(*joypad, carrier);
        // A buffered press wins over a release read in the same frame.
        if (const int buffered = ReadBufferedButton(*this)) doPass = buffered;
    }

    // A shot takes several frames: this starts the kick, and once its timer has passed the wind-up
    // a later call lets the ball go through Shoot.
    if (doPass == SHOT_ && !carrier.kick) {
        carrier.doKick(ball->y() > 2.6f, false);
    } else if (carrier.kick && carrier.timer > kWindUpSeconds) {
        Shoot(kicker);
    }
    // The ball may have left in this same call, and then there is nothing to pass.
    if (doPass == PASS_ && hasBall != kNobody) Pass(kicker);
}

void Game::DoHeaderShot(int who) {
    Stick& figure = *stick[who];
    if (distToBall(who) < kReach && MeetsCross(figure, ball->y())) {
        // The higher gain makes headers more sensitive to the stick: the cap is reached at about
        // 0.57 instead of 0.67.
        const float aimZ = AimAtGoal({*this, figure, HasCtrl(who, true)}, 1.75f);
        const bool keptDown = Draw(0, 1.3f) < figure.shootingAttribute;
        ball->ShotTo(HALFX * AttackSign(figure.team), aimZ, fallrueck ? 1.6f : 1.2f, keptDown,
                     false);
        CountShot(*this, figure);
        goalieDelay = DrawKeeperDelay(figure);
        // Ends the cross, so the same ball is not headed again in the next frame.
        header = fallrueck = false;
    }
    // A cross that has bounced after a while in the air is over, whether or not anyone met it.
    if (ball->flyTime > 1 && ball->bounce) header = fallrueck = false;
}

}  // namespace dravelin
