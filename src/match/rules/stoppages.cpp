// While play is stopped: what the match waits for, and which restart follows.

#include "data/profile/game_profile.h"
#include "framework/core/defs.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

namespace dravelin {
namespace {

// A press within the first half second was meant for the play that has just ended.
bool IsSkipped(const Game& game, float secondsShown, Team onlyTeam) {
    return secondsShown > 0.5f && game.joypad->ButtonPushStart(kPassOrShootButton, true, onlyTeam);
}

// Between two human teams, only the one on show may cut its moment short.
Team WhoMaySkip(const Game& game, Team onShow) {
    return game.HasPlayers(Team::Team1) && game.HasPlayers(Team::Team2) ? onShow : Team::NotSet;
}

// Moves on once the timer passes 15 seconds, or 3 in a demo, or earlier on a permitted press. If
// both teams are human and team 1 scored, a press by team 2 changes nothing.
void WaitAfterGoal(Game& game) {
    const float longest = game.pp->demo ? 3 : 15;
    if (game.timer <= longest && !IsSkipped(game, game.timer, WhoMaySkip(game, game.goal))) return;
    game.joypad->Reset();
    // A shoot-out goal gets no replay, and so not the kick-off that StepReplay prepares at the end
    // of one.
    if (game.shootout) return;
    game.hud->panelOverlay->Close();
    game.hud->PlaySwipeImage();
    game.PrepareReplay();
}

void StepReplay(Game& game) {
    game.timerReplay += Game::deltaTime();
    game.RestartReplay();
    const bool seenEnough = game.pp->demo && game.timerReplay > Defs::replayTimeInSeconds;
    // Only a demo ends the replay by time. Otherwise it goes on until someone who may skip it
    // presses the button.
    if (!seenEnough && !IsSkipped(game, game.timerReplay, WhoMaySkip(game, game.replay))) return;
    game.joypad->Reset();
    game.EndReplay();
    game.hud->PlaySwipeImage();
    game.PrepareKickoff();
}

float SecondsToWaitAfterOut(const Game& game) {
    switch (game.out_) {
        case Out::Closeup1:
        // StepCloseUp clears closeUpStick and sets the timer to 0. The wait is then 0 as well, so
        // WaitAfterOut goes on as soon as the timer has moved past 0.
        case Out::Closeup2: return game.closeUpStick == kNobody ? 0 : 3;
        case Out::Throwin1:
        case Out::Throwin2: return 2;
        default: return 3;
    }
}

void WaitAfterOut(Game& game) {
    if (game.timer <= SecondsToWaitAfterOut(game) &&
        !IsSkipped(game, game.timer, RestartingTeam(game.out_))) {
        return;
    }
    game.joypad->Reset();
    // A close-up turns into the goal kick of the same number. This has to come before the switch,
    // which has no case for close-ups and would prepare nothing.
    if (game.out_ == Out::Closeup1) game.out_ = Out::Goalkick1;
    if (game.out_ == Out::Closeup2) game.out_ = Out::Goalkick2;
    switch (game.out_) {
        case Out::Goalkick1:
        case Out::Goalkick2: return game.PrepareGoalkick();
        case Out::Corner1:
        case Out::Corner2: game.hud->panelOverlay->Close(); return game.PrepareCorner();
        case Out::Throwin1:
        case Out::Throwin2: game.hud->panelOverlay->Close(); return game.PrepareThrowin();
        default: return;
    }
}

void WaitAfterFoul(Game& game) {
    // A press counts only after 5 seconds, and from either team; without one the wait ends after
    // 8. So a press at 4 seconds does nothing, and one at 6 goes straight on.
    const bool skipped = game.timer > 5 && IsSkipped(game, game.timer, Team::NotSet);
    if (game.timer <= 8 && !skipped) return;

    Stick& culprit = *game.stick[game.foulStick];
    game.referee->doStand();
    culprit.doStand();
    // A penalty needs both a foul inside a penalty area and a culprit whose base place is on that
    // same side. A foul in the area the culprit was attacking gives a free kick.
    if (Game::In16er(game.foulPos) && SameSide(culprit.basePos.x, game.foulPos.x)) {
        game.PreparePenalty();
    } else {
        game.PrepareFreekick();
    }
    if (culprit.stat_cards >= 2) game.SendOff(culprit);
    game.referee->RefHideCard();
    game.hud->PlaySwipeImage();
    game.foulStick = kNobody;
}

// The tests follow one another and are not alternatives, so a state set by one step is already
// seen by the tests below it in the same call.
void WaitForRestart(Game& game) {
    if (IsSet(game.goal)) WaitAfterGoal(game);
    if (IsSet(game.replay)) StepReplay(game);
    if (IsSet(game.out_)) WaitAfterOut(game);
    if (IsSet(game.foul)) WaitAfterFoul(game);
}

bool IsTutorialAttackLost(const Game& game) {
    // The check against kNobody comes first, so that TeamOf is never asked about a missing figure.
    return game.isTutor && game.hadBall != kNobody && Game::TeamOf(game.hadBall) == Team::Team2 &&
           game.ball->x() < -36;
}

void StepKickoff(Game& game) {
    // Setting the timer to 1 closes this window, so the whistle sounds once. HoldTaker keeps the
    // timer at 0 until the taker arrives, so the window opens half a second after that. The
    // taker's pause uses the same timer: a human may kick when it passes 1.5, the computer when it
    // passes 2.
    if (game.timer >= 0.5f && game.timer < 1) {
        game.timer = 1;
        game.start = 1;
        game.joypad->ButtonReset(kPassOrShootButton, true);
        game.PlayWhistle(Whistle::KickOff, 1);
    }
    // After a break, a press spares the player the teams' walk to their places.
    if (game.period >= 2 && !game.start && game.joypad->ButtonPushStart(kPassOrShootButton, true)) {
        game.joypad->Reset();
        game.Teleport();
    }
}

bool HasTaker(const Game& game) {
    return IsSet(game.kickoff) || IsSet(game.goalkick) || IsSet(game.corner) ||
           IsSet(game.freekick) || IsSet(game.throwin) || IsSet(game.penalty);
}

// The taker's buttons count only once it has stood in place for a moment. Then the computer, or a
// human who dawdles, has Pass released for it.
void HoldTaker(Game& game) {
    constexpr float kComputerPause = 2;
    if (game.distToRunTo(game.hasBall) > kArrived) game.timer = 0;

    const bool human = game.HasCtrl(game.hasBall, true);
    const float pause = !human                ? kComputerPause
                        : IsSet(game.kickoff) ? 1.5f
                                              : Game::kTakerSettleSeconds;
    // A penalty does not wait for start, which StepKickoff sets. A shoot-out opens with a penalty
    // instead of a kick-off, and its taker would otherwise be held back.
    if (game.timer <= pause || (!game.start && !IsSet(game.penalty))) {
        game.joypad->ButtonReset(kPassOrShootButton, false);
    } else if (!human || game.timer > Game::kLongestHumanPause) {
        game.joypad->Current().button1 = Joypad::PUSH_END;
    }
}

// Sends figures that are close beside or in front of the shooter 6 further out on their own side.
// With a target 2 to the right, the new one is 8 to the right, which fails the test next time, so
// the push is not repeated.
void KeepCloseUpClear(const Game& game, const Stick& shooter) {
    for (Stick* figure : game.stick) {
        const float aside = figure->runTo.x - shooter.pos3d.x;
        if (figure != &shooter && figure->pos3d.z < shooter.pos3d.z + 6 && std::abs(aside) < 6) {
            figure->runTo.x += 6 * SignOf(aside);
        }
    }
}

void StepCloseUp(Game& game) {
    Stick& shooter = *game.stick[game.closeUpStick];
    KeepCloseUpClear(game, shooter);
    if (game.timerCloseUp <= (game.pp->demo ? 3 : 5) &&
        !IsSkipped(game, game.timerCloseUp, WhoMaySkip(game, shooter.team))) {
        return;
    }
    game.joypad->Reset();
    shooter.doStand();
    game.timer = 0;
    game.closeUpStick = game.lastShot = kNobody;
    game.hud->panelOverlay->Close();
    game.hud->PlaySwipeImage();
}

void WaitForPenaltyPlaces(Game& game) {
    game.joypad->ButtonReset(kPassOrShootButton, false);
    const int keeper = Game::KeeperOf(Opponent(game.penalty));
    if (game.distToRunTo(keeper) < kArrived && game.distToRunTo(game.hasBall) < kArrived) {
        game.penaltyStep = 1;
        game.PlayWhistle(Whistle::KickOff, 1);
    }
    // Set back on every call, the last one included, so HoldTaker's pause counts from when both
    // the keeper and the taker stand ready, even if the taker was there first.
    game.timer = 0;
    game.out_ = Out::NotSet;
}

}  // namespace

void Game::GameStarters() {
    HasCtrl(hasBall, true);
    // The end of the match stops only these waits; the steps below still run.
    if (!end) WaitForRestart(*this);
    if (IsTutorialAttackLost(*this)) PrepareKickoff();
    if (IsSet(kickoff)) StepKickoff(*this);
    if (HasTaker(*this)) HoldTaker(*this);
    if (closeUpStick != kNobody) StepCloseUp(*this);
    if (IsSet(penalty) && penaltyStep == 0) WaitForPenaltyPlaces(*this);
}

void Game::SendOff(Stick& figure) {
    // Set before CheckSticksAndRedCards, so that the check already finds the figure out of play.
    figure.active = false;
    const int relief = CheckSticksAndRedCards(figure.KI);
    // Nobody is left steering a figure beside the pitch.
    for (int& steered : hasCtrl) {
        // The relief is handed over only if nobody steers it yet. CtrlUsed is asked again for each
        // entry, so two players cannot both be given the same relief.
        if (steered == figure.KI) steered = CtrlUsed(relief) ? kNobody : relief;
    }
}

}  // namespace dravelin
