/*
 * Tells the server about the start and end of a match and about entering an event, and turns its
 * answers into callbacks. The shared helpers read the current selection and result from the game
 * profile and build parts of one JSON object, which the account methods merge and send. StartMatch
 * needs the teams and game mode selected beforehand, and FinishMatch also needs the match result
 * filled in. Coin changes are reported to analytics only after the server has answered.
 */
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/json.h"
#include "framework/helpers/numbers.h"
#include "online/multiplayer_result.h"

namespace dravelin {
namespace {

using GameEngineDictionaryExtensions::TryGetValue;
using GameEngineJson::ToJson;

// Used both for the fee sent to the server and for the analytics report, so the two name the same
// currency.
constexpr const char* kCoins = "CN";
constexpr int kEnergyPerMatch = 1;

/// What both the start and the end of a match tell of it.
Json DescribeMatch(const GameProfile& profile) {
    // Teams and game mode are followed without a null check, so all three must be selected before
    // this runs.
    return {{"Difficulty", profile.gameSettingDifficultyLevel},
            {"Team1", profile.selectedTeam1->nameTeam()},
            {"Team2", profile.selectedTeam2->nameTeam()},
            {"Time", ToJson(profile.GetAbsoluteMatchTime())},
            {"GameMode", profile.selectedGameModeDefinition->itemName}};
}

// Online matches cost the bet. Other modes ignore it and cost the event's fee, so a bet of 500 in
// an offline match without an event gives 0.
int FeeOf(const GameProfile& profile, int bet) {
    if (profile.selectedGameModeDefinition->gameMode == GameMode::Online) return bet;
    return profile.selectedEventConfiguration ? profile.selectedEventConfiguration->Fee : 0;
}

// The amount is signed: a fee of 50 is reported as -50, a prize of 50 as 50. This informs
// analytics and changes no balance here.
void ReportCoins(int amount) {
    GameEngineAnalytics::Instance()->VirtualCurrencyChanged(
        amount, kCoins, nullptr, "Game",
        GameProfile::Instance()->GetSelectedGameModeStringRepresentation());
}

int SeasonDifficulty(const GameProfile& profile) {
    return SeasonManager::Instance()->getSeasonDifficulty(*profile.selectedDivisionDefinition);
}

int MatchXP(const GameProfile& profile) {
    return profile.GetXP(profile.selectedGameModeDefinition,
                         profile.selectedEventConfiguration.get(),
                         profile.selectedDivisionDefinition, profile.selectedTeam1,
                         profile.selectedTeam2, profile.gameSettingDifficultyLevel);
}

// The bonus belongs to the division and not to a single match, so no event and no second team are
// passed, and the difficulty comes from the season instead of the game setting.
int ChampionXP(const GameProfile& profile) {
    if (!profile.IsDivisionEnd(/*firstRank=*/true)) return 0;
    return profile.GetXP(profile.selectedGameModeDefinition, nullptr,
                         profile.selectedDivisionDefinition, profile.selectedTeam1, nullptr,
                         SeasonDifficulty(profile));
}

Json DescribeOutcome(const GameProfile& profile) {
    const MatchResult& result = profile.matchResults;
    // Both scores are read from index 1 on, 1 for the first team and 2 for the second.
    return {{"Daily", profile.selectedEventConfiguration != nullptr},
            {"GiveUp", result.didGiveUp},
            {"GiveUpRemote", result.didGiveUpRemote},
            {"Result", static_cast<int>(result.matchResultReason)},
            {"Score1", result.score[1]},
            {"Score2", result.score[2]},
            {"Stats1", ToJson(profile.selectedTeam1->GetOverallSkill())},
            {"Stats2", ToJson(profile.selectedTeam2->GetOverallSkill())}};
}

// Collects what can be unlocked at the given rank, keyed by item ID. Trophies already unlocked are
// skipped, and the result is an empty object, not null, when there is nothing to claim. Each claim
// marks the profile's trophy order as needing a new sort.
Json ClaimTrophies(GameProfile& profile, int rank) {
    Json trophies = Json::object();
    for (const TrophyDefinition* trophy : profile.trophyDefinitions) {
        if (trophy->unlocked() || !profile.IsTrophyUnlockable(*trophy, rank)) continue;
        trophies[trophy->itemID] = profile.GetTrophyUnlockInfo(*trophy);
        profile.trophySortingDirty = true;
    }
    return trophies;
}

// XP is the gain and LastXP the total before it: a player with 900 who earns 150 is sent as 150
// and 900. RankedUp is true only for a strictly higher rank.
Json DescribeRise(const RankInfo& before, const RankInfo& after, int lastXP, int xp) {
    return {{"LastLeague", before.league.name},
            {"League", after.league.name},
            {"RankedUp", before.rank < after.rank},
            {"Rank", after.rank},
            {"LastRank", before.rank},
            {"XP", xp},
            {"LastXP", lastXP}};
}

Json DescribeDivisionEnd(const GameProfile& profile) {
    const DivisionDefinition& division = *profile.selectedDivisionDefinition;
    std::string sentence;
    // The call also fills in a sentence, which the report does not use.
    const int place = SeasonManager::Instance()->GetSeasonResult(division, sentence);
    const int prize =
        profile.GetPrize(profile.selectedGameModeDefinition, nullptr, &division,
                         profile.selectedTeam1, nullptr, SeasonDifficulty(profile), false);
    return {{"DivisionFinished", true},
            {"DivisionFinishedRank", place},
            {"DivisionFinishedPrize", prize},
            {"DivisionName", division.itemName},
            {"DivisionID", division.itemID}};
}

}  // namespace

void PlayerAccount::StartMatch(int bet, const OnSuccess& onReadyToStartMatch,
                               const OnShortage& onInsufficientCoins,
                               const OnShortage& onInsufficientEnergy,
                               OnError onFailedToStartMatch) {
    // The check receives the error callback, so nothing else has to be told before leaving.
    if (ErrorOnInvalidState(onFailedToStartMatch)) return;
    GameProfile& profile = *GameProfile::Instance();
    const int fee = FeeOf(profile, bet);

    Json arguments = DescribeMatch(profile);
    arguments["Fee"] = fee;
    arguments["Currency"] = kCoins;
    // Passing an energy callback is what makes a match cost energy. Callers without one send 0,
    // and the handler below then ignores an energy shortage too.
    arguments["Energy"] = onInsufficientEnergy ? kEnergyPerMatch : 0;

    const auto onResult = [=, &profile](const Json& result) {
        // Read before the refusals are looked at, so the level is updated even when the match may
        // not start.
        if (float level = 0; TryGetValue(result, "PlayerLevel", level)) profile.playerLevel = level;
        // Missing coins are checked first, so if both are short the caller hears only about the
        // coins.
        if (result.contains("InsufficientFunds")) return CallIfSet(onInsufficientCoins, fee);
        if (onInsufficientEnergy && result.contains("InsufficientEnergy")) {
            return onInsufficientEnergy(kEnergyPerMatch);
        }
        if (!onReadyToStartMatch) return;
        // Reached only when the server has accepted the start. Free matches are not reported.
        if (fee > 0) ReportCoins(-fee);
        onReadyToStartMatch();
    };
    ExecuteServerScript("StartMatch", arguments, onResult, std::move(onFailedToStartMatch));
}

void PlayerAccount::FinishMatch(int priceMoney, const OnMatchResult& onMatchResultReceived,
                                OnError onMatchResultFailed) {
    if (ErrorOnInvalidState(onMatchResultFailed)) return;
    GameProfile& profile = *GameProfile::Instance();
    const MatchResult& result = profile.matchResults;

    const int lastXP = userProfile.xp();
    const RankInfo before = profile.rankDefinition.GetRankInfo(lastXP);
    // Giving up earns no match XP. The limit for the rank held before the match applies to the
    // match XP alone, and the champion bonus comes on top: with 300 earned, a limit of 200 and a
    // bonus of 500, the gain is 700.
    const double matchXP = result.didGiveUp ? 0 : LimitXP(before.rank, MatchXP(profile));
    const double xp = matchXP + ChampionXP(profile);
    // The sum is made in double and turned into an int afterwards, so adding two large ints cannot
    // overflow.
    const RankInfo after = profile.rankDefinition.GetRankInfo(SaturatedInt(lastXP + xp));

    Json arguments = DescribeMatch(profile);
    // Update replaces keys that already exist, so the helpers merged here must keep their key
    // names distinct.
    arguments.update(DescribeOutcome(profile));
    // Judged by the rank after the match, so a trophy that needs the new rank can be claimed at
    // once.
    arguments["Trophies"] = ClaimTrophies(profile, after.rank);
    arguments["PriceMoney"] = priceMoney;
    arguments.update(DescribeRise(before, after, lastXP, SaturatedInt(xp)));
    if (const auto& event = profile.selectedEventConfiguration) {
        arguments["Leaderboard"] = event->Leaderboard;
        arguments["EventUniqueID"] = event->UniqueID;
    }
    // The division keys are present only at a division's end; other matches leave them out instead
    // of sending false.
    if (profile.IsDivisionEnd(/*firstRank=*/false)) arguments.update(DescribeDivisionEnd(profile));
    // A give-up for a lost connection may reach the server before the relay has seen the drop,
    // and waits for it there.
    if (const auto& battle = profile.multiplayerResult; battle && battle->refundableDisconnect) {
        arguments["Dropped"] = true;
    }

    // Worked out now and captured by value, so the answer is judged by this match even if the
    // profile's result changes meanwhile. A draw is not a win.
    const bool won = result.score[1] > result.score[2];
    const auto onResult = [=, this](const Json& answer) {
        sendingActive = false;
        if (won && priceMoney > 0) ReportCoins(priceMoney);
        std::optional<BattlePayout> battle;
        // If the answer has no readable payout, the callback still runs, with an empty optional.
        if (BattlePayout payout; TryGetValue(answer, "Battle", payout)) battle = payout;
        CallIfSet(onMatchResultReceived, battle);
    };
    ExecuteServerScript("FinishedMatch", arguments, onResult, std::move(onMatchResultFailed));
}

void PlayerAccount::PrepareStartEvent(const EventConfiguration& eventConfiguration,
                                      bool checkFundsOnly, const OnSuccess& onReadyToStart,
                                      const OnShortage& onInsufficientCoins,
                                      AccountCallback<> onError) {
    // Copied out so that the handler does not depend on the caller's configuration when the answer
    // comes.
    const int fee = eventConfiguration.Fee;
    const auto onResult = [=](const Json& result) {
        if (result.contains("InsufficientFunds")) return CallIfSet(onInsufficientCoins, fee);
        // The flag changes only when the answer carries it; otherwise the earlier setting stays. A
        // refusal for missing coins returns before this is read.
        if (bool disabled = false; TryGetValue(result, "DisableDisconnectRefunds", disabled)) {
            GameProfile::Instance()->refundDisconnectDisabled = disabled;
        }
        CallIfSet(onReadyToStart);
    };
    ExecuteServerScript("PrepareStartEvent",
                        {{"Fee", fee},
                         {"Currency", kCoins},
                         {"CheckFundsOnly", checkFundsOnly},
                         {"Event", eventConfiguration.UniqueID}},
                        onResult, IgnoringResult(std::move(onError)));
}

}  // namespace dravelin
