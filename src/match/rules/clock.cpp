// Match time, added time, and the whistles that end periods and shoot-outs.

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/shootout.h"

namespace dravelin {
namespace {

void CountPossession(const Game& game) {
    auto& possession = game.pp->matchResults.ballPossession;
    if (game.hadBall != kNobody && game.start && !game.end) {
        ++possession[Index(Game::TeamOf(game.hadBall))];
    }
    // This device never sees the opponent's turns being played.
    if (game.isOnline) possession[Index(Team::Team2)] = possession[Index(Team::Team1)];
}

float PeriodLimit(const Game& game) {
    return (Game::timeTable[game.period] + game.timeAdd) * Game::kUnitsPerMinute;
}

// During a stoppage the clock runs in real time. Once the added time is known, the clock waits at
// its end for a figure to win the ball, so that the whistle never puts it back.
void AdvanceClock(Game& game) {
    const bool isPractice = game.isTutor && !game.isTutorFirstTime;
    if (!game.start || game.end || game.shootout || isPractice || game.isOnline) return;
    const float limit = PeriodLimit(game);
    if (game.timeAdd != 0 && game.time >= limit) return;
    const float next =
        game.time + (game.isGameRunning() ? game.timeStep : 1) * Game::deltaTimeFactor();
    game.time = game.timeAdd != 0 ? std::min(next, limit) : next;
}

// A period never ends on a loose ball, so a shot in flight still counts.
bool IsPeriodTimeUp(const Game& game) {
    return game.period < kShootoutPeriod && !game.end && game.hasBall != kNobody &&
           game.time >= PeriodLimit(game);
}

int DrawAddedMinutes(int period) {
    return static_cast<int>((period == 2 ? 2 : 1) + Draw(0, period <= 2 ? 3.99f : 1.99f));
}

// A loose ball may have kept the period going past the end of what is drawn; the added time then
// covers the minutes begun since, up to the one digit that the clock shows.
int AddedMinutesAtLeastPlayed(const Game& game, int drawn) {
    constexpr int kMostAdded = 9;
    const float beyond = game.time / Game::kUnitsPerMinute - Game::timeTable[game.period];
    return std::clamp(static_cast<int>(std::ceil(beyond)), drawn, std::max(drawn, kMostAdded));
}

bool MatchGoesOn(const Game& game) {
    if (game.period == 1) return true;
    const bool level = game.Score(Team::Team1) == game.Score(Team::Team2);
    return game.overtime && (game.period == 3 || level);
}

// Nothing that the whistle cuts short may linger into the next period.
void AbandonRestart(Game& game) {
    game.kickoff = game.freekick = game.penalty = game.foul = Team::NotSet;
    game.goalkick = game.corner = game.throwin = Out::NotSet;
    game.foulStick = kNobody;
    game.HasBall()->holdingBall = false;
}

void EndPeriod(Game& game) {
    AbandonRestart(game);
    game.timer = 0;
    game.end = 1;
    if (game.period > 1) game.timerSound = 0;
    if (!game.isTutor) game.time = std::max(game.time, PeriodLimit(game));
    game.PlayWhistle(Whistle::GameEnd, 1);
    if (!MatchGoesOn(game)) game.endMatch = 1;
}

void EndPeriodOrAddTime(Game& game) {
    // The tutorial is one half long.
    if (game.isTutor && game.period == 1) {
        game.period = 2;
        game.timeAdd = 1;
        game.overtime = false;
    }
    if (game.timeAdd != 0) return EndPeriod(game);
    game.timeAdd = AddedMinutesAtLeastPlayed(game, DrawAddedMinutes(game.period));
}

// The record shows the score before the shoot-out, with one more goal for its winner.
void EndShootout(Game& game) {
    Game::PlayRecordableAudioClip(game.audioClipWhistleEnd, game.ball->Position(), 1);
    game.penalty = Team::NotSet;
    game.shootout = game.penaltyStep = 0;
    game.timer = game.timerSound = 0;
    game.end = game.endMatch = 1;
    const auto& kicks = game.shootoutGoals;
    game.won = kicks[1] > kicks[2] ? Team::Team1 : Team::Team2;
    game.Score(Team::Team1) = game.scoreWithoutShootout1;
    game.Score(Team::Team2) = game.scoreWithoutShootout2;
    ++game.Score(game.won);
    game.pp->matchResults.shootoutGoals = kicks;
}

bool IsShootoutKickDecided(const Game& game) {
    return game.period >= kShootoutPeriod && (IsSet(game.goal) || IsSet(game.out_));
}

void EndShootoutIfWon(Game& game) {
    const auto& kicks = game.shootoutGoals;
    if (IsShootoutWon(game.shootout, kicks[1], kicks[2])) {
        EndShootout(game);
    }
    game.ball->hitPole = false;
}

void CueCrowd(Game& game) {
    for (const float cue : {5.0f, 20.0f}) {
        if (game.timerSound <= cue || game.timerSound >= cue + 1) continue;
        game.timerSound += 1;
        game.PlayRandomCrowdCheer(false);
    }
    if (game.timerSound > 30) game.timerSound = 0;
}

}  // namespace

void Game::UpdateTime() {
    timeBeforeAllowAudioCheer -= deltaTime();
    CountPossession(*this);
    AdvanceClock(*this);
    if (IsPeriodTimeUp(*this)) EndPeriodOrAddTime(*this);
    if (IsShootoutKickDecided(*this)) EndShootoutIfWon(*this);
    if (!end) CueCrowd(*this);
}

}  // namespace dravelin
