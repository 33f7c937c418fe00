// An online battle's turns as the match plays them: the clocks, the end of a turn, the end of the
// battle, and the restart with which each turn begins.

#include <algorithm>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/hud/player_info_online.h"
#include "match/hud/speech_bubble.h"
#include "match/rules/game.h"
#include "online/game_synchronizer.h"
#include "online/network_manager.h"

namespace dravelin {
namespace {

// A turn ends this long after the play that ended it, so that the watcher sees the moment.
constexpr float kTurnEndDelay = 1;
// A corner for the side with the turn is set up this soon, and the turn goes on.
constexpr float kOwnCornerDelay = 0.8f;
// The taker's buttons count from then on; a taker who dawdles shoots after the last.
constexpr float kTakerHold = 1.5f, kTakerPatience = 5, kDemoTakerPatience = 3;
constexpr float kKickoffWhistleVolume = 0.3f;

// Online restarts keep away from the ends: team 1 attacks x = +HALFX for the whole battle.
constexpr float kThrowinMaxX = 51;
constexpr float kFreekickMinX = -48, kFreekickMaxX = 30, kFreekickMaxZ = 24;

constexpr float kWatchMePlaySeconds = SpeechBubble::kUntilHidden;

void ShowOnlineControls(Game& game, const NetworkPlayer& local) {
    const bool playing = !game.hideControls() && local.hasTurn && !local.hasFinished;
    Joypad& joypad = *game.joypad;
    joypad.showJoyLeft = joypad.showButton1 = joypad.showButtons2and3 = playing;
}

void FollowScores(Game& game, NetworkPlayer& local, const NetworkPlayer& opponent) {
    local.score = game.Score(Team::Team1);
    game.Score(Team::Team2) = opponent.score;
}

// The same steps end a side's time and a battle that somebody has left.
void FinishLocalSide(Game& game) {
    MatchResult& result = game.pp->matchResults;
    GameSynchronizer& synchronizer = *game.gameSynchronizer;
    game.PlayWhistle(Whistle::GameEnd, 1);
    synchronizer.TimeOver();
    synchronizer.SendFinalScore(result.score[1], result.shotsOnGoal[1], result.passes[1],
                                result.passesCompleted[1], result.corners[1]);
}

void EndOnDisconnect(Game& game, const NetworkPlayer& local, const NetworkPlayer& opponent) {
    GameSynchronizer& synchronizer = *game.gameSynchronizer;
    const bool localGone = synchronizer.HasLocalPlayerDisconnected();
    const bool opponentGone = synchronizer.HasOpponentDisconnected();
    if (!localGone && !opponentGone) return;
    MatchResult& result = game.pp->matchResults;
    result.score[1] = local.score;
    result.score[2] = opponent.score;
    // Both may be found gone in one frame; each is marked, and the side is finished once.
    if (localGone) result.didGiveUp = true;
    if (opponentGone) result.didGiveUpRemote = true;
    FinishLocalSide(game);
}

/// Once this side has waited for the other's final score all the time that the server gives the
/// other, its turn changes included, the match ends without it, on the score that the other last
/// told; the server settles such a battle against the side that withheld its score. Leaving
/// sooner would give the battle up. `opponentEndWait` counts in 1/60 s.
void StopWaitingForAWithheldEnd(Game& game, const NetworkPlayer& local, NetworkPlayer& opponent) {
    if (!local.hasFinished || opponent.hasFinished) return;
    game.opponentEndWait += Game::deltaTimeFactor();
    if (game.gameSynchronizer->IsOpponentsTimeToFinishOver(game.opponentEndWait / 60)) {
        opponent.hasFinished = true;
    }
}

void EndWhenOver(Game& game, NetworkPlayer& local, NetworkPlayer& opponent) {
    GameSynchronizer& synchronizer = *game.gameSynchronizer;
    StopWaitingForAWithheldEnd(game, local, opponent);
    const bool over = (local.hasFinished && opponent.hasFinished) ||
                      synchronizer.HasLocalPlayerDisconnected() ||
                      synchronizer.HasOpponentDisconnected();
    if (!over) return;
    game.ball->fixedPos = Vec3(0);
    game.end = 1;
    game.endMatch = 1;
    game.period = 2;
    game.timer = 0;
    // Both devices show the end.
    local.hasTurn = opponent.hasTurn = true;
    game.syncPlaybackModeActive = false;
    synchronizer.TrySummary(false);
}

void RunClock(NetworkPlayer& player) {
    player.timer = std::max(0.0f, player.timer - Game::deltaTimeFactor());
}

void LoseBallToOpponent(Game& game) {
    game.out_ = Out::OnlineLostBall;
    game.timer = 0;
    const Vec3 at = game.ball->Position();
    game.ball->Reset(at.x, at.y, at.z);
    game.PlayWhistle(Whistle::Intervention, 1);
}

void CheckOut(Game& game) {
    const Stick* carrier = game.HasBall();
    if (!IsSet(game.out_) && carrier && carrier->team == Team::Team2) LoseBallToOpponent(game);
    if (game.out_ == Out::Corner1 && game.timer > kOwnCornerDelay) {
        game.PrepareCorner();
        game.TeleportHasball();
    }
}

void EndTurnAfterStoppage(const Game& game) {
    if (game.timer <= kTurnEndDelay) return;
    // Called every frame until the turn changes; the marker goes out once.
    if (IsSet(game.goal)) {
        game.gameSynchronizer->SendSyncEnd(Out::OnlineGoal);
    } else if (IsSet(game.out_)) {
        game.gameSynchronizer->SendSyncEnd(game.out_);
    }
}

void StepKickoff(Game& game) {
    if (game.timer < 0.5f) game.joypad->Reset();
    if (game.timer >= 0.5f && game.timer < 1) {
        game.timer = 1;
        game.start = 1;
        game.joypad->ButtonReset(kPassOrShootButton, true);
        game.PlayWhistle(Whistle::KickOff, kKickoffWhistleVolume);
    }
}

bool HasTaker(const Game& game) {
    return IsSet(game.kickoff) || IsSet(game.goalkick) || IsSet(game.corner) ||
           IsSet(game.freekick) || IsSet(game.throwin) || IsSet(game.penalty);
}

void HoldTaker(Game& game) {
    if (game.timer <= kTakerHold) game.joypad->ButtonReset(kPassOrShootButton, false);
    if (game.timer > (game.pp->demo ? kDemoTakerPatience : kTakerPatience)) {
        game.joypad->Current().button1 = Joypad::PUSH_END;
    }
}

// When the turn cannot pass, the side that keeps it restarts as if the opponent's restart were its
// own: a goal kick of the opponent is a kick-off, a corner of the opponent a goal kick.
Out KeptTurnRestart(Out current) {
    if (current == Out::Goalkick2) return Out::NotSet;
    if (current == Out::Corner2) return Out::Goalkick1;
    return current;
}

void PrepareRestart(Game& game, Out reason) {
    switch (reason) {
        case Out::NotSet:
        case Out::OnlineGoal: return game.PrepareKickoffOnline();
        case Out::Goalkick1:
        case Out::Goalkick2: return game.PrepareGoalkickOnline();
        case Out::Corner1:
        case Out::Corner2: return game.PrepareCornerOnline();
        case Out::Throwin1:
        case Out::Throwin2: return game.PrepareThrowInOnline();
        default: return game.PrepareFreekickOnline();
    }
}

void ShowTurnPanels(const Game& game, bool localTurn) {
    game.hud->panelTurnPlay->SetActive(false);
    game.hud->panelTurnWait->SetActive(false);
    (localTurn ? game.hud->panelTurnPlay : game.hud->panelTurnWait)->SetActive(true);
}

}  // namespace

bool Game::GameOnline() {
    GameSynchronizer& synchronizer = *gameSynchronizer;
    NetworkPlayer& local = *networkManager->localPlayer;
    NetworkPlayer& opponent = *networkManager->opponentPlayer;

    ShowOnlineControls(*this, local);
    FollowScores(*this, local, opponent);
    if (!endMatch) EndOnDisconnect(*this, local, opponent);
    if (!endMatch) EndWhenOver(*this, local, opponent);
    if (!synchronizer.isMatchRunning) return false;
    start = 1;
    if (endMatch) return true;

    if (opponent.hasTurn && synchronizer.maxSyncTimeReceived > GameSynchronizer::kPlaybackLead) {
        RunClock(opponent);
    }
    if (!local.hasTurn || local.hasFinished) {
        // A turn whose time ran out before its first state went out ends as soon as one has.
        if (local.hasTurn && local.timeOver) synchronizer.SendSyncEnd(Out::OnlineTimeup);
        hud->HidePlayerInfo(true, true);
        return false;
    }
    if (!synchronizer.syncEndSent) RunClock(local);
    if (local.timer <= 0) {
        FinishLocalSide(*this);
        synchronizer.SendSyncEnd(Out::OnlineTimeup);
    }

    HasCtrl(hasBall, true);
    CheckOut(*this);
    EndTurnAfterStoppage(*this);
    if (IsSet(kickoff)) StepKickoff(*this);
    if (HasTaker(*this)) HoldTaker(*this);
    return true;
}

void Game::ResetForChangeTurn(Out reason) {
    const bool localTurn = networkManager->localPlayer->hasTurn;
    ShowTurnPanels(*this, localTurn);
    if (localTurn && reason == Out::OnlineNoTurnChange) reason = KeptTurnRestart(out_);

    foul = Team::NotSet;
    throwin = Out::NotSet;
    corner = Out::NotSet;
    goal = Team::NotSet;
    out_ = Out::NotSet;
    kickoff = Team::NotSet;
    goalkick = Out::NotSet;
    ball->fixedPos = Vec3(0);

    SpeechBubble& opponentBubble = *hud->playerInfoRight->speechBubble;
    if (!localTurn) return opponentBubble.Show("Watch me play!", kWatchMePlaySeconds);

    gameSynchronizer->ResetSync();
    gameSynchronizer->AudioToSync("", 1);
    PrepareRestart(*this, reason);
    opponentBubble.Hide();
}

void Game::PrepareKickoffOnline() {
    goal = Team::NotSet;
    PrepareKickoff();
    Teleport();
}

void Game::PrepareGoalkickOnline() {
    out_ = Out::Goalkick1;
    PrepareGoalkick();
}

void Game::PrepareCornerOnline() {
    out_ = Out::Corner1;
    outPos = ball->Position();
    PrepareCorner();
    TeleportHasball();
}

void Game::PrepareThrowInOnline() {
    out_ = Out::Throwin1;
    outPos = ball->Position();
    outPos.x = std::clamp(outPos.x, -kThrowinMaxX, kThrowinMaxX);
    PrepareThrowin();
    TeleportHasball();
}

void Game::PrepareFreekickOnline() {
    // Team 2 fouled, so team 1 takes it.
    foul = Team::Team2;
    foulPos = ball->Position();
    foulPos.x = std::clamp(foulPos.x, kFreekickMinX, kFreekickMaxX);
    foulPos.z = std::clamp(foulPos.z, -kFreekickMaxZ, kFreekickMaxZ);
    PrepareFreekick();
}

void Game::TeleportHasball() {
    Stick* carrier = HasBall();
    if (!carrier) return;
    carrier->pos3d = {carrier->runTo.x, carrier->pos3d.y, carrier->runTo.z};
    carrier->GetNode().SetPosition(carrier->pos3d);
}

}  // namespace dravelin
