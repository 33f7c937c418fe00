// After a period's last whistle: the result, leaving the pitch, the invader, and the next period.

#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "economy/ads/ads.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "match/rules/shootout.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"

namespace dravelin {
namespace {

bool AnybodyPressed(const Game& game) {
    return game.joypad->ButtonPushStart(kPassOrShootButton, true);
}

void EnterInSeason(const Game& game, Team won, int score1, int score2) {
    const GameProfile& profile = *game.pp;
    SeasonManager& seasons = *SeasonManager::Instance();
    seasons.simuRound(*profile.selectedDivisionDefinition, *profile.selectedTeam1,
                      profile.selectedTeam2, won, score1, score2);
    seasons.SaveDivision(*profile.selectedDivisionDefinition);
}

void SettleResult(Game& game) {
    const int score1 = game.Score(Team::Team1), score2 = game.Score(Team::Team2);
    game.won = score1 == score2 ? Team::NotSet : score1 > score2 ? Team::Team1 : Team::Team2;
    if (IsSet(game.won)) game.audioSourceGoal->PlayDelayed(0.5f);
    if (game.isSeason) EnterInSeason(game, game.won, score1, score2);
    game.hud->ShowPauseButton(false);
}

void StepClosingSequence(Game& game) {
    if (game.endMatch == 1) {
        game.endMatch = 2;
        SettleResult(game);
    }
    if (game.endMatch == 2 && game.timer > 1) {
        game.endMatch = 3;
        // A battle's connection stays until the result screen has reported the end: the server
        // takes a side that goes before its report as one that gave up.
        if (!game.isOnline) game.networkManager->Disconnect();
        if (game.showVideoEndgame)
            GameEngineAds::Instance()->ShowInterstitial(game.videoTagEndgame);
    }
    if (game.endMatch == 3 && (game.timer > 6 || (game.timer > 2 && AnybodyPressed(game)))) {
        game.endMatch = 4;
        game.joypad->Reset();
        game.hud->ShowStatsAfterGame();
    }
}

bool IsInvaderOn(const Game& game) { return game.flitzer->GetNode().IsActiveSelf(); }

void SendInvaderOn(const Game& game) {
    game.flitzer->pos3d = OnGround(-36, -43.8f);
    game.flitzer->runTo = OnGround(30, 6);
    game.flitzer->GetNode().SetActive(true);
    game.PlayCrowd(game.audioClipCrowdGoal);
}

void ChaseInvader(const Game& game) {
    Stick& invader = *game.flitzer;
    if (game.distToRunTo(invader) < kArrived) {
        invader.runTo = OnGround(-invader.runTo.x, Draw(-18, 6));
        game.PlayCrowd(game.audioClipCrowdGoal);
    }
    if (game.timer > 4) {
        game.referee->dontRun = false;
        game.referee->runTo = invader.pos3d;
    }
}

void StepHalfTime(const Game& game) {
    constexpr int kFrameOfWhistle = 2;
    if (game.end == kFrameOfWhistle) {
        if (game.Score(Team::Team1) - game.Score(Team::Team2) >= 3) SendInvaderOn(game);
    } else if (IsInvaderOn(game)) {
        ChaseInvader(game);
    }
}

bool IsBreakOver(const Game& game) {
    if (game.pp->demo && game.timer > 10) return true;
    return game.IsBreakWaitingForStart() && AnybodyPressed(game);
}

void BeginShootout(Game& game) {
    game.PreparePenalty();
    game.hud->ShowPenaltyScore(true);
    game.shootout = 1;
    game.scoreWithoutShootout1 = game.Score(Team::Team1);
    game.scoreWithoutShootout2 = game.Score(Team::Team2);
}

// The ends change with every period, and nothing on the pitch says so: a player who keeps pressing
// the way he scored in the first half would run at his own goal.
constexpr float kNewEndsSeconds = 4;
// By period, from the second on.
constexpr std::array<const char*, kShootoutPeriod> kPeriodNames{"", "", "SECOND HALF", "EXTRA TIME",
                                                                "EXTRA TIME, SECOND HALF"};
constexpr const char* kAttacksLeft = "YOU NOW ATTACK TO THE LEFT";
constexpr const char* kAttacksRight = "YOU NOW ATTACK TO THE RIGHT";

/// The side of the first human player; none in a demo.
Team FirstHumanSide(const Game& game) {
    const GameProfile& profile = *game.pp;
    if (profile.demo) return Team::NotSet;
    for (int slot = 0; slot < std::min<int>(profile.players, std::ssize(profile.playersTeam));
         ++slot) {
        if (IsSet(profile.playersTeam[slot])) return profile.playersTeam[slot];
    }
    return Team::NotSet;
}

// The screen's right is +x, as the main camera looks along +z.
void AnnounceNewEnds(const Game& game) {
    // Battles keep the set-piece banners off, and this one with them.
    if (game.isOnline) return;
    const Team own = FirstHumanSide(game);
    if (!IsSet(own) || game.period >= kShootoutPeriod) return;
    PanelOverlay& banner = *game.hud->panelOverlay;
    // Whatever the last whistle interrupted is over.
    if (banner.Visible()) banner.Hide();
    banner.Show(game.DefinitionOf(own), kPeriodNames.at(game.period),
                game.AttackSign(own) > 0 ? kAttacksRight : kAttacksLeft, kNewEndsSeconds);
}

void BeginNextPeriod(Game& game) {
    game.joypad->Reset();
    game.flitzer->GetNode().SetActive(false);
    if (game.showVideoHalftime && (game.period == 1 || (game.period == 2 && game.overtime))) {
        GameEngineAds::Instance()->ShowInterstitial(game.videoTagHalftime);
    }
    // A goal just before the whistle has no say in who kicks off.
    game.goal = Team::NotSet;
    game.PreparePeriod();
    if (game.period < kShootoutPeriod) {
        game.PrepareKickoff();
        AnnounceNewEnds(game);
    } else {
        BeginShootout(game);
    }
    game.start = game.end = 0;
}

// One after the other, towards the tunnel.
void WalkOff(const Game& game, Stick& figure) {
    figure.dontRun = true;
    figure.dontWalk = false;
    if (game.end <= (figure.KI + static_cast<int>(figure.role())) * 10 + 15) return;
    const float tunnel = std::abs(figure.pos3d.x) < 6 ? -60 : -33;
    figure.runTo = game.isSpace ? OnGround(1.08f * figure.KI - 10.92f, -14.04f)
                                : OnGround(0, tunnel - 1.5f * figure.KI);
}

void CelebrateWin(Stick& figure) {
    figure.dontRun = false;
    if (figure.life > 1) {
        figure.life = 0;
        const float k = static_cast<float>(figure.KI);
        figure.runTo = OnGround(4.5f * std::sin(k), 4.5f * std::sin(1.2f * k) - 6);
    }
    if (Chance(0.035f)) figure.doChear(0);
}

void LeavePitchOrCelebrate(Game& game) {
    game.getBall = game.hasBall = game.hadBall = kNobody;
    for (Stick* figure : game.stick) {
        if (!figure->active) continue;
        figure->defend = 0;
        if (game.period > 1 && figure->team == game.won) {
            CelebrateWin(*figure);
        } else {
            WalkOff(game, *figure);
        }
    }
}

}  // namespace

void Game::GiveUp() {
    MatchResult& result = pp->matchResults;
    if (isOnline || endMatch || result.didGiveUp) return;
    result.didGiveUp = true;
    // The user's side is team 1, and the account counts the tie as a loss. The table and the
    // bracket show it as one: no goals for the side that gave up, and at least one against.
    if (isSeason) EnterInSeason(*this, Team::Team2, 0, std::max(1, Score(Team::Team2)));
}

bool Game::IsBreakWaitingForStart() const {
    // A press this soon after the whistle is one meant for play; the invader has the crowd's
    // attention for longer.
    return !isOnline && end && !endMatch && timer > (IsInvaderOn(*this) ? 6 : 1);
}

void Game::EndPeriodAndGame() {
    StepClosingSequence(*this);
    if (!end) return;

    ++end;
    if (timerSound > 3) {
        timerSound = 0;
        PlayCrowd(audioClipCrowdExcite);
    }
    if (!isOnline) {
        if (period == 1) StepHalfTime(*this);
        if (!endMatch && IsBreakOver(*this)) return BeginNextPeriod(*this);
    }
    LeavePitchOrCelebrate(*this);
}

}  // namespace dravelin
