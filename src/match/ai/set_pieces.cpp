// How restarts are taken. Each begins with a released button, which the rules fake for a computer
// taker; then the taker runs up and plays the ball.

#include "data/profile/game_profile.h"
#include "match/ai/play.h"
#include "match/hud/easy_game_hint.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"

namespace dravelin {
namespace {

// What the steps of one restart share. It holds references and is built anew for each call of
// Game::SpecialAI, so anything that must last until a later frame is stored in the game.
struct Taker {
    Game& game;
    Stick& figure;
    bool human;

    Ball& GetBall() const { return *game.ball; }
    Vec2 Joy() const { return game.joypad->joy(); }
    /// An arrow key aims inside the post, alone as with another.
    Vec2 Aim() const { return game.joypad->AimingJoy(); }
    int TeamIndex() const { return Index(figure.team); }
    bool IsReleased() const { return game.joypad->ButtonPushEnd(kPassOrShootButton); }
    bool IsUnderWay() const { return game.lastButtonPushed != 0; }
    bool IsAtBall() const { return game.distToBall(figure) < kArrived; }
    // Looks along the pitch only, so a taker who is off to the side of the ball counts as level.
    bool IsLevelWithBall() const { return std::abs(figure.pos3d.x - GetBall().x()) < kArrived; }
    Stick* OnPassLine() const {
        const int mate = game.StickOnUserPassline(figure.KI);
        return mate == kNobody ? nullptr : game.stick[mate];
    }
    /// From the held button, or a computer taker's draw.
    float ExtraPower(float mostForComputer) const {
        // A button held for a third of a second adds about 0.25, and two thirds or more add the
        // full 0.5.
        return human ? Charge(game.lastButtonTime, 0.5f) : Draw(0, mostForComputer);
    }
};

// True in the one frame in which the set piece begins.
bool RecordRelease(const Taker& taker) {
    // A non-zero lastButtonPushed marks a restart under way. It must go back to 0 at the end, or
    // the next restart would begin without a release.
    if (taker.IsUnderWay() || !taker.IsReleased()) return false;
    const Joypad& joypad = *taker.game.joypad;
    // Pass wins when both buttons are released together.
    taker.game.lastButtonPushed = joypad.ButtonPushEnd(kPassButton) ? kPassButton : kShootButton;
    taker.game.lastButtonTime = joypad.buttonPressTime();
    return true;
}

// False while the taker still waits for the button.
bool RunUp(const Taker& taker) {
    // The result does not matter here: on later frames it is false while the run-up goes on.
    RecordRelease(taker);
    if (!taker.IsUnderWay()) return false;
    taker.figure.runTo = OnGround(taker.GetBall().Position());
    // From the run-up on the taker counts as the last carrier, so his team is the one attacking.
    taker.game.hadBall = taker.figure.KI;
    return true;
}

void HandOver(const Taker& taker, int receiver) {
    Game& game = taker.game;
    LetGo(game, taker.figure.KI, receiver);
    game.SetCtrl(receiver, game.joypad->currentJoypad, true);
    // The release that took the kick must not also play the ball for the receiver.
    game.joypad->ButtonReset(kPassOrShootButton, false);
}

void FinishKick(const Taker& taker, const Stick* receiver) {
    taker.figure.doPass();
    // Control moves to the receiver together with the ball, on the same joypad.
    HandOver(taker, IndexOf(receiver));
    taker.game.lastButtonPushed = 0;
}

// Null when nobody from that slot on is left to play to.
Stick* DrawMate(const Taker& taker, int firstSlot) {
    std::vector<Stick*> mates;
    for (Stick* mate : taker.game.Slots(taker.figure.team, firstSlot)) {
        if (mate->active && mate != &taker.figure) mates.push_back(mate);
    }
    return mates.empty() ? nullptr : DrawFrom(mates);
}

// Shoot asks for a long ball.
Stick* HumanReceiver(const Taker& taker) {
    // Null stands for a long ball, both for a press of shoot and when no mate is on the pass line.
    return taker.game.lastButtonPushed == kShootButton ? nullptr : taker.OnPassLine();
}

// Along the stick, or up the pitch when that is at rest.
Vec2 HumanLongBallAim(const Taker& taker) {
    const Ball& ball = taker.GetBall();
    // A full stick aims 36 away, a stick at rest only 3.6 towards the halfway line: a ball at x
    // -50 is aimed at -46.4.
    const Vec2 way = IsAtRest(taker.Joy()) ? Vec2(-0.1f * SignOf(ball.x()), 0) : taker.Joy();
    return Vec2(ball.x(), ball.z()) + 36.0f * way;
}

// Along the stick, or into the pitch when that is at rest.
Vec2 ShortBallAim(const Taker& taker) {
    const Vec2 inward(0, -0.1f * SignOf(taker.GetBall().z()));
    const Vec3 from = taker.figure.pos3d;
    // Reaches half as far as the long ball: 18 with a full stick and 1.8 with one at rest. It
    // starts from the taker, not from the ball.
    return Vec2(from.x, from.z) + 18.0f * (IsAtRest(taker.Joy()) ? inward : taker.Joy());
}

void PlayTo(const Taker& taker, const Stick& receiver, float mostComputerExtra, bool toHead) {
    // The random part gives 0.9 to 1.1, so a fully held button brings a human's pass to between
    // 1.4 and 1.6.
    const float power = 0.9f + Draw(0, 0.2f);
    taker.GetBall().PassTo(receiver.pos3d.x, receiver.pos3d.z,
                           power + taker.ExtraPower(mostComputerExtra), toHead, true);
}

void PlayLong(const Taker& taker, Vec2 aim) {
    // The power runs from 1.3 to 1.8 for both kinds of taker, by the held button or by a draw.
    taker.GetBall().PassHigh(aim.x, aim.y, 1.3f + taker.ExtraPower(0.5f));
}

// Takes no account of how long the button was held, unlike PlayTo and PlayLong.
float DrawSoftPower() { return 0.7f + Draw(0, 0.2f); }

void TakeKickoff(const Taker& taker) {
    // There is no run-up: the ball is played in the frame of the release.
    if (!taker.IsReleased()) return;
    Game& game = taker.game;
    // The partner is whoever the check returns for slot 8, which need not be the figure of that
    // slot.
    const int partner = game.CheckSticksAndRedCards(Game::FigureOf(taker.figure.team, 8));
    const Vec3 at = game.stick[partner]->pos3d;
    game.ball->PassTo(at.x, at.z, 1, false, true);
    ++game.pp->matchResults.passes[taker.TeamIndex()];
    // Clearing the restart keeps SpecialAI from coming back here. The other takers do the same
    // with their own field.
    game.kickoff = Team::NotSet;
    game.header = game.fallrueck = false;
    FinishKick(taker, game.stick[partner]);
    game.hud->panelEasyGameHint->Hide();
    // Play is on again, and what was announced before it is over: the new ends too.
    PanelOverlay& banner = *game.hud->panelOverlay;
    // A banner that is already closing is not closed a second time.
    if (banner.Visible() && !banner.Closing()) banner.Close();
}

void TakeGoalKick(const Taker& taker) {
    // RunUp has to be called on each frame, as it notices the release and keeps the taker running.
    // Nothing below happens until he reaches the ball.
    if (!RunUp(taker) || !taker.IsLevelWithBall()) return;
    Game& game = taker.game;
    // The computer plays to a random mate half of the time, and long otherwise or when there is no
    // mate.
    const Stick* receiver = taker.human    ? HumanReceiver(taker)
                            : Chance(0.5f) ? DrawMate(taker, 1)
                                           : nullptr;
    if (receiver) {
        PlayTo(taker, *receiver, 0.5f, true);
        ++game.pp->matchResults.passes[taker.TeamIndex()];
    } else {
        // The computer's long ball goes to the halfway line, up to 22.5 to either side.
        PlayLong(taker, taker.human ? HumanLongBallAim(taker) : Vec2(0, Jitter(22.5f)));
    }
    game.goalkick = Out::NotSet;
    game.header = game.fallrueck = false;
    FinishKick(taker, receiver);
}

const Stick* ChooseCornerReceiver(const Taker& taker) {
    Game& game = taker.game;
    if (game.header) {
        return FindCrossTarget(game, taker.figure, [&game](const Stick& mate) {
            // Drawn again for each better candidate, so the value that remains is the one for the
            // mate returned.
            game.fallrueck = Chance(0.7f * mate.fallrueckAttribute);
        });
    }
    // Without a header in mind the computer picks among the slots from 5 on, as FindCrossTarget
    // does.
    if (!taker.human) return DrawMate(taker, 5);

    const Stick* mate = taker.OnPassLine();
    // A pass to a mate within 18 of the middle turns into a header, with an even chance of an
    // overhead kick.
    if (mate && std::abs(mate->pos3d.z) < 18) {
        game.header = true;
        game.fallrueck = Chance(0.5f);
    }
    return mate;
}

void PlayCornerTo(const Taker& taker, const Stick& receiver) {
    Game& game = taker.game;
    // The error grows with distance and shrinks with skill: a passing attribute of 0.7 over a
    // distance of 30 gives 0.8 * 0.25 * 30 = 6 along each axis.
    const float error =
        (1.5f - taker.figure.passingAttribute) * 0.25f * game.dist2Sticks(taker.figure, receiver);
    const Vec2 aim = Scattered({receiver.pos3d.x, receiver.pos3d.z}, error);
    // A mate this far out gets a soft pass. Nearer the middle the ball is flighted for a header.
    if (std::abs(receiver.pos3d.z) > 15) {
        game.ball->PassTo(aim.x, aim.y, DrawSoftPower(), true, true);
    } else {
        game.ball->PassHeader(aim.x, aim.y, game.fallrueck);
    }
    ++game.pp->matchResults.passes[taker.TeamIndex()];
}

void TakeCorner(const Taker& taker) {
    Game& game = taker.game;
    if (RecordRelease(taker)) {
        // Decided only in the frame of the release, so the computer's chance is drawn once and not
        // on each step of the run-up. A header wanted earlier is kept.
        game.header |=
            game.corner == Out::Corner1 ? game.joypad->ButtonPushEnd(kShootButton) : Chance(0.75f);
    }
    if (!RunUp(taker) || !taker.IsAtBall()) return;

    const Stick* receiver = ChooseCornerReceiver(taker);
    if (receiver) {
        PlayCornerTo(taker, *receiver);
    } else {
        const Vec2 aim = ShortBallAim(taker);
        game.ball->PassTo(aim.x, aim.y, DrawSoftPower(), true, true);
    }
    ++game.pp->matchResults.corners[taker.TeamIndex()];
    game.corner = Out::NotSet;
    // Comes last, as it clears the button that marks the restart as under way.
    FinishKick(taker, receiver);
}

const Stick* ChooseFreeKickReceiver(const Taker& taker) {
    if (taker.human) return HumanReceiver(taker);
    // A quarter of the computer's free kicks go long.
    if (Chance(0.25f)) return nullptr;
    const auto toBall = [&](const Stick& mate) { return taker.game.distToBall(mate); };
    // Mates within 6 of the ball are passed over as too close.
    const auto isClear = [&](const Stick& mate) { return mate.active && toBall(mate) > 6; };
    const Stick* nearest = Cheapest(taker.game.Outfield(taker.figure.team), isClear, toBall);
    // With no mate clear of the ball the taker himself is returned, because null would mean a long
    // ball.
    return nearest ? nearest : &taker.figure;
}

void TakeFreeKick(const Taker& taker) {
    if (!RunUp(taker) || !taker.IsLevelWithBall()) return;
    Game& game = taker.game;
    const Stick* receiver = ChooseFreeKickReceiver(taker);
    if (receiver) {
        PlayTo(taker, *receiver, 0.2f, false);
    } else if (taker.human) {
        PlayLong(taker, HumanLongBallAim(taker));
    } else {
        const float ahead = 12 * game.AttackSign(taker.figure.team);
        // The computer's long ball lands 12 upfield, up to 6 to either side.
        PlayLong(taker, {game.ball->x() + ahead, game.ball->z() + Jitter(6)});
    }
    // Long balls count as passes here too, whereas a goal kick counts only those played to a mate.
    ++game.pp->matchResults.passes[taker.TeamIndex()];
    ++game.pp->matchResults.freekicks[taker.TeamIndex()];
    game.freekick = Team::NotSet;
    FinishKick(taker, receiver);
}

// Throw-ins

// The longer it looks, the farther it is willing to throw.
const Stick* DrawMateInThrowingRange(const Taker& taker) {
    // Each failed draw widens the range by a fortieth or so, so the search ends even when all
    // mates are far away. Without any mate it ends at once with null.
    for (float range = 4.1f * Game::BLOCKX;; range += 0.1f * Game::BLOCKX) {
        const Stick* mate = DrawMate(taker, 1);
        if (!mate || taker.game.dist2Sticks(*mate, taker.figure) < range) return mate;
    }
}

Vec2 ThrowAim(const Taker& taker, const Stick* receiver) {
    if (receiver) return {receiver->pos3d.x, receiver->pos3d.z};
    Vec2 aim = ShortBallAim(taker);
    // An aim beyond the goal line goes to the halfway line instead, and one beyond the touchline
    // to the middle of the pitch.
    if (std::abs(aim.x) > Game::HALFX) {
        aim.x = 0;
    } else if (std::abs(aim.y) > Game::HALFZ) {
        aim.y = 0;
    }
    return aim;
}

void BeginThrow(const Taker& taker) {
    Game& game = taker.game;
    Stick& thrower = taker.figure;
    const Stick* receiver = taker.human ? taker.OnPassLine() : DrawMateInThrowingRange(taker);
    const Vec2 aim = ThrowAim(taker, receiver);
    // The ball leaves the hands in a later frame, so the target is kept in the game for
    // ReleaseThrow. It does not follow the receiver if he runs on meanwhile.
    game.throwinPassTo = IndexOf(receiver);
    game.throwinPassX = aim.x;
    game.throwinPassZ = aim.y;

    // Zero when the aim is the thrower's own place; he then takes no step along the line.
    const Vec2 way = NormalizedOrZero(aim - Vec2(thrower.pos3d.x, thrower.pos3d.z));
    thrower.runTo.x += Game::BLOCKX * way.x;
    // Keeps him 1.2 outside the touchline on his own side, whichever way he throws.
    thrower.runTo.z = SignOf(thrower.pos3d.z) * (Game::HALFZ + 1.2f);
    thrower.doThrowin();
}

void ReleaseThrow(const Taker& taker) {
    Game& game = taker.game;
    game.ball->PassTo(game.throwinPassX, game.throwinPassZ, DrawSoftPower(), false, false);
    ++game.pp->matchResults.passes[taker.TeamIndex()];
    ++game.pp->matchResults.throwin[taker.TeamIndex()];
    // Not yet NotSet: the ball is still outside the pitch, and FinishThrowIn decides when play is
    // on.
    game.throwin = Out::ThrowinDone;
    game.header = game.fallrueck = false;
    // Leaves the thrower in hadBall, where FinishThrowIn looks him up.
    HandOver(taker, game.throwinPassTo);
}

// `figure` is anyone: the ball jumps into the thrower's hands as soon as somebody is beside it. A
// thrower on the ground holds nothing; his falling hands would carry the ball off the line, out of
// reach of the throw.
void HoldBallForThrow(Game& game, const Stick& figure) {
    Stick* thrower = game.HasBall();
    if (!thrower || thrower->faint || thrower->standup || game.distToBall(figure) >= 1.98f) return;
    HoldBallInHands(*game.ball, *thrower);
    // He holds the ball only until the throwing motion starts; during the motion it still follows
    // his hands.
    thrower->holdingBall = !thrower->throwin;
}

void TakeThrowIn(const Taker& taker) {
    if (RecordRelease(taker)) {
        BeginThrow(taker);
        taker.figure.holdingBall = false;
    }
    // Asked on each frame, since the motion reaches the point of release some time after the
    // button.
    if (taker.figure.throwin == 2) ReleaseThrow(taker);
}

void FinishThrowIn(Game& game) {
    // A throw that never comes in must end too; the ball then counts as out once more.
    constexpr float kLongestThrowSeconds = 3;
    Stick& thrower = *game.stick[game.hadBall];
    // Play goes on once the ball is inside the touchline and the thrower has finished his motion.
    const bool isIn = std::abs(game.ball->z()) < Game::HALFZ && !thrower.throwin;
    if (!isIn && game.ball->flyTime < kLongestThrowSeconds) return;
    thrower.throwin = 0;
    game.throwin = Out::NotSet;
    game.lastButtonPushed = 0;
}

// Penalties

struct PenaltyKick {
    float z;
    float power;
    /// Else it is placed along the ground.
    bool shot;

    // A blasted kick flies higher and wider: ChoosePenaltyKick stretches its z and TakePenalty its
    // upward speed.
    bool IsBlasted() const { return power > 1.3f; }
};

PenaltyKick ChoosePenaltyKick(const Taker& taker) {
    PenaltyKick kick{};
    if (taker.human) {
        // An aim of 0.5 ends between 0.4 and 0.8 of GOALZ.
        kick.z = (1.2f * taker.Aim().y + Jitter(0.2f)) * Game::GOALZ;
        // Runs from 0.7 to 1.5. Holding for more than about half a second blasts the ball: 0.6
        // seconds give 1.42.
        kick.power = 0.7f + Charge(taker.game.lastButtonTime, 0.8f);
        kick.shot = taker.game.lastButtonPushed != kPassButton;
    } else {
        kick.shot = !Chance(0.3f);
        // The better the shooter, the more often he picks a spot just inside a post: an attribute
        // of 0.9 does so in 60% of kicks.
        if (Draw(0, 1.5f) < taker.figure.shootingAttribute) {
            kick.z = Draw() > 0.5f ? -kNearPost : kNearPost;
        } else {
            kick.z = Jitter(Game::GOALZ);
        }
        kick.power = 0.9f + Draw(0, 0.5f);
    }
    // Power costs accuracy: a kick aimed at 0.9 of GOALZ goes to 1.35 and misses the goal.
    if (kick.IsBlasted()) kick.z *= 1.5f;
    return kick;
}

float GuessPenalty(const PenaltyKick& kick) {
    // The keeper stays in the middle only for a weak ball along the ground close to him.
    if (kick.power < 0.8f && std::abs(kick.z) < 0.96f && !kick.shot) return 0;
    const float corner = (0.5f + Draw(0, 0.5f)) * Game::GOALZ;
    const float hunch = Draw();
    // Two in five guesses go to either side and one in five stays near the middle. The side does
    // not depend on where the kick goes.
    return hunch < 0.4f ? -corner : hunch <= 0.6f ? 0.2f * corner : corner;
}

void DiveForPenalty(Game& game, const PenaltyKick& kick) {
    // Needs game.penalty still set, as it tells which team defends.
    Stick& keeper = *game.stick[Game::KeeperOf(Opponent(game.penalty))];
    keeper.runTo.z = game.HasCtrl(keeper.KI, true)
                         ? std::min(game.joypad->joy().y, 1.0f) * Game::GOALZ
                         : GuessPenalty(kick);
    keeper.doGoalJump(Game::GOALY * Draw(0.25f, 0.75f));
}

void TakePenalty(const Taker& taker) {
    Game& game = taker.game;
    // Before step 1 is reached RunUp is not called, so a release made too early does not start the
    // kick.
    if (game.penaltyStep != 1 || !RunUp(taker) || !taker.IsAtBall()) return;
    // Moving on to step 2 at once makes sure the penalty is taken a single time.
    game.penaltyStep = 2;
    ++game.pp->matchResults.penalties[taker.TeamIndex()];

    Ball& ball = *game.ball;
    const PenaltyKick kick = ChoosePenaltyKick(taker);
    // The goal is the one at the end where the ball lies.
    const float goalX = Game::HALFX * SignOf(ball.x());
    if (kick.shot) {
        ball.ShotTo(goalX, kick.z, kick.power, false, false);
        // Has to follow ShotTo, whose upward speed it raises.
        if (kick.IsBlasted()) ball.SetAccY(1.75f * ball.accY());
        taker.figure.doKick(false, false);
        game.lastShot = taker.figure.KI;
    } else {
        ball.PassTo(goalX, kick.z, kick.power, false, true);
        taker.figure.doPass();
    }
    // No receiver is named and control is not handed over, unlike after the other restarts.
    LetGo(game, taker.figure.KI, kNobody);
    game.joypad->Current().buttonPressTime = 0;
    game.lastButtonPushed = 0;
    DiveForPenalty(game, kick);
}

}  // namespace

void Game::SpecialAI(int who) {
    // The human flag belongs to the carrier, not to `who`. The two are the same figure once the
    // check further down has passed.
    const Taker taker{*this, *stick[who], HasCtrl(hasBall, true)};
    // Handled before the carrier check, because after the throw nobody has the ball and the end
    // would go unnoticed.
    if (throwin == Out::ThrowinDone) {
        FinishThrowIn(*this);
    } else if (IsSet(throwin)) {
        HoldBallForThrow(*this, taker.figure);
    }
    // Until the taker has settled the button is cleared on each call, so an earlier press cannot
    // start the kick.
    if (penalty == Team::Team1 && timer < kTakerSettleSeconds)
        joypad->ButtonReset(kPassOrShootButton, false);
    // From here on only the taker acts; other figures have done their part above.
    if (who != hasBall) return;

    if (IsSet(kickoff)) return TakeKickoff(taker);
    if (IsSet(goalkick)) return TakeGoalKick(taker);
    if (IsSet(corner)) return TakeCorner(taker);
    if (IsSet(freekick)) return TakeFreeKick(taker);
    if (IsSet(throwin)) return TakeThrowIn(taker);
    if (IsSet(penalty)) TakePenalty(taker);
}

}  // namespace dravelin
