#pragma once

#include <stdexcept>
#include <string>

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "platform/scene/scene_loader.h"
#include "support/account_driver.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"

// A match that has just been played, as the menus find it when they come back: the set-up and the
// result in the game profile, without the stadium in between. A season's tie is the one that the
// season hub has set up, and enters the season as the final whistle does.

namespace dravelin::staged {

struct Result {
    int home = 0, away = 0;
    /// The slot of each side's scorer, 0 to 10, who scores all of the side's goals.
    int homeScorer = 9, awayScorer = 10;
    int possessionHome = 333, possessionAway = 667;
    /// In a season mode, the hub's next game in the selected division.
    GameMode mode = GameMode::QuickGame;
    bool gaveUp = false, opponentGaveUp = false;
    /// The stake of an online battle.
    int bet = 50;
    /// A bought character for the home side's scorer, by item id; empty for the slot's own.
    std::string homeScorerCharacter;
    /// The kicks scored in a shoot-out after a draw; the score then holds the winner's one goal.
    int shootoutHome = 0, shootoutAway = 0;
};

/// The score of the two teams that the profile has selected, every player of both named in the
/// result and each side's goals to its scorer.
inline void ScoreTheGoals(MatchResult& result, const Result& score) {
    const GameProfile& profile = *GameProfile::Instance();
    result.score = {0, score.home, score.away};
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        for (const auto& [side, team] :
             {std::pair{0, profile.selectedTeam1}, std::pair{1, profile.selectedTeam2}}) {
            PlayerResult& entry = result.playerResult.at(side * kPlayersPerTeam + slot);
            PlayerDefinition& player = team->players.at(static_cast<std::size_t>(slot));
            entry.playerDefinition = &player;
            entry.characterDefinition = player.characterDefinition();
        }
    }
    result.playerResult.at(score.homeScorer).score = score.home;
    if (!score.homeScorerCharacter.empty()) {
        auto* character = dynamic_cast<CharacterDefinition*>(
            Items::Instance()->GetItemDefinitionByID(score.homeScorerCharacter));
        if (!character) throw std::runtime_error("no character " + score.homeScorerCharacter);
        result.playerResult.at(score.homeScorer).characterDefinition = character;
    }
    result.playerResult.at(kPlayersPerTeam + score.awayScorer).score = score.away;
}

/// What the stadium tells the season at the final whistle, the user's side being team 1.
inline void EnterInSeason(const Result& score) {
    const GameProfile& profile = *GameProfile::Instance();
    const Team won = score.home == score.away  ? Team::NotSet
                     : score.home > score.away ? Team::Team1
                                               : Team::Team2;
    SeasonManager& seasons = *SeasonManager::Instance();
    seasons.simuRound(*profile.selectedDivisionDefinition, *profile.selectedTeam1,
                      profile.selectedTeam2, won, score.home, score.away);
    seasons.SaveDivision(*profile.selectedDivisionDefinition);
}

/// Leaves a match with that result, paid for as the set-up would when logged in, and brings the
/// menus back as the match's end does. Outside a season it is a quick game between Germany and
/// Brazil.
inline void ReturnFromMatch(GameDriver& game, const Result& score, bool paidFor = true) {
    GameProfile& profile = *GameProfile::Instance();
    const bool isSeasonTie = IsSeasonMode(score.mode);
    if (isSeasonTie && (!profile.selectedDivisionDefinition || !profile.selectedTeam2)) {
        throw std::runtime_error("no season game has been set up");
    }
    if (!isSeasonTie) SelectMatch({.mode = score.mode});
    if (paidFor) {
        const int fee = score.mode == GameMode::Online ? score.bet : 0;
        profile.selectedBet = fee;
        PlayerAccount::Instance()->StartMatch(
            fee, [] {}, {}, {}, [](const GameEnginePlayerAccountError&) {});
        AwaitBackend(game);
    }
    MatchResult& result = profile.matchResults;
    result = {};
    ScoreTheGoals(result, score);
    result.ballPossession = {0, score.possessionHome, score.possessionAway};
    result.shotsOnGoal = {0, 7, 4};
    result.passes = {0, 212, 187};
    result.passesCompleted = {0, 170, 139};
    result.corners = {0, 5, 2};
    result.penalties = {0, 1, 0};
    result.shootoutGoals = {0, score.shootoutHome, score.shootoutAway};
    result.didGiveUp = score.gaveUp;
    result.didGiveUpRemote = score.opponentGaveUp;
    if (score.mode == GameMode::Online) {
        result.remotePlayerName = "Kestrel_77";
        result.remotePlayerRank = 14;
        result.remotePlayerCountry = "BR";
    }
    if (isSeasonTie) EnterInSeason(score);
    profile.returnToMenuAfterGame = "MenuMatchResult";
    Engine::Get<SceneLoader>().Load("Menu");
    game.RunFrames(2);
}

}  // namespace dravelin::staged
