/*
 * Holds the rules that set prizes and experience, along with divisions and tournaments, as plain
 * records with zero or empty defaults. Each record lists its members through `Fields`, which hands
 * a caller's visitor a name and a reference to the member, so one list can serve both reading and
 * writing. The two factor records are the bases of the quick game and division rules, which the
 * functions of `dravelin::progression` take.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/wire_types.h"

namespace dravelin {

// `DivisionPrize` and `DivisionXP` take a division's own prize or experience as `base`, a whole
// number, and scale it by the division rules below.
struct PlayerAccountTitleDataDivision {
    int Prize = 0;
    int XP = 0;
    int VideoLockCount = 0;
    int VideoLockCountPerTeam = 0;
    int VTD = 0;

    void Fields(auto&& field) {
        field("Prize", Prize);
        field("XP", XP);
        field("VideoLockCount", VideoLockCount);
        field("VideoLockCountPerTeam", VideoLockCountPerTeam);
        field("VTD", VTD);
    }
};

/// Scales what one match pays by the difficulty and by the user's lead in overall skill.
struct PlayerAccountTitleDataMatchFactors {
    // An empty list brings the amount to 0, as `DifficultyFactor` then gives 0.
    std::vector<float> FactorDifficulty;
    // A lead outside these two counts as the nearer one, so going further changes nothing more.
    // When both are equal, as by default, `MinStatsDifferenceFactor` applies to every lead.
    float MinStatsDifference = 0;
    float MaxStatsDifference = 0;
    // The factor at the lower bound may be the larger one, so that a big lead pays less: 1.5 at
    // -30 and 0.5 at 30 give 1 at a lead of 0.
    float MinStatsDifferenceFactor = 0;
    float MaxStatsDifferenceFactor = 0;

    void Fields(auto&& field) {
        field("FactorDifficulty", FactorDifficulty);
        field("MinStatsDifference", MinStatsDifference);
        field("MaxStatsDifference", MaxStatsDifference);
        field("MinStatsDifferenceFactor", MinStatsDifferenceFactor);
        field("MaxStatsDifferenceFactor", MaxStatsDifferenceFactor);
    }
};

/// Scales what a whole season pays by the difficulty and by the overall skill of the user's team.
struct PlayerAccountTitleDataDivisionFactors {
    std::vector<float> FactorDifficulty;
    // Bounds on the skill itself, not on a lead: with 180 to 240 and factors 1 to 2, a skill of
    // 210 gives 30 * 1 / 60 + 1 = 1.5.
    float MinStats = 0;
    float MaxStats = 0;
    float MinStatsFactor = 0;
    float MaxStatsFactor = 0;

    void Fields(auto&& field) {
        field("FactorDifficulty", FactorDifficulty);
        field("MinStats", MinStats);
        field("MaxStats", MaxStats);
        field("MinStatsFactor", MinStatsFactor);
        field("MaxStatsFactor", MaxStatsFactor);
    }
};

struct PlayerAccountTitleDataPrizeMoneyQuickGame : PlayerAccountTitleDataMatchFactors {
    float InitialPrizeMoney = 0;
    // The prize is cut to a multiple of this: 1234 becomes 1200 at 50. At 0 only the fraction
    // goes.
    int Rounder = 0;

    void Fields(auto&& field) {
        // This `Fields` hides the base's, which must be called by name or the factors would be
        // skipped. `field` is passed on as an lvalue, so the same visitor sees both parts.
        PlayerAccountTitleDataMatchFactors::Fields(field);
        field("InitialPrizeMoney", InitialPrizeMoney);
        field("Rounder", Rounder);
    }
};

struct PlayerAccountTitleDataPrizeMoneyDivision : PlayerAccountTitleDataDivisionFactors {
    float InitialPrizeMoney = 0;
    int Rounder = 0;

    void Fields(auto&& field) {
        PlayerAccountTitleDataDivisionFactors::Fields(field);
        field("InitialPrizeMoney", InitialPrizeMoney);
        field("Rounder", Rounder);
    }
};

struct PlayerAccountTitleDataPrizeMoney {
    PlayerAccountTitleDataPrizeMoneyQuickGame QuickGame;
    PlayerAccountTitleDataPrizeMoneyDivision Division;

    void Fields(auto&& field) {
        field("QuickGame", QuickGame);
        field("Division", Division);
    }
};

struct PlayerAccountTitleDataXPQuickGame : PlayerAccountTitleDataMatchFactors {
    // Experience has no `Rounder` of its own; `MatchXP` cuts it to multiples of 5, so 48 pays 45.
    float InitialXP = 0;
    float DrawFactor = 0;

    void Fields(auto&& field) {
        PlayerAccountTitleDataMatchFactors::Fields(field);
        field("InitialXP", InitialXP);
        field("DrawFactor", DrawFactor);
    }
};

struct PlayerAccountTitleDataXPDivision : PlayerAccountTitleDataDivisionFactors {
    float InitialXP = 0;

    void Fields(auto&& field) {
        PlayerAccountTitleDataDivisionFactors::Fields(field);
        field("InitialXP", InitialXP);
    }
};

struct PlayerAccountTitleDataXPOnline {
    // No factors apply here: `BattleXP` only drops the fraction, so 12.5 pays 12.
    float InitialXP = 0;

    void Fields(auto&& field) { field("InitialXP", InitialXP); }
};

struct PlayerAccountTitleDataXPCalculation {
    PlayerAccountTitleDataXPQuickGame QuickGame;
    PlayerAccountTitleDataXPDivision Division;
    PlayerAccountTitleDataXPOnline Online;

    void Fields(auto&& field) {
        field("QuickGame", QuickGame);
        field("Division", Division);
        field("Online", Online);
    }
};

struct PlayerAccountTitleDataTournamentConfiguration {
    /// The prize for each place, first place first.
    std::vector<int> Ranks;
    std::string StatisticName;
    std::string ShortName;
    bool ShowInHeader = false;
    /// The leaderboard's next reset. It is asked for separately.
    std::optional<UtcTime> resetTime;

    // `resetTime` is not listed, so filling the record through a visitor leaves it as it was.
    void Fields(auto&& field) {
        field("Ranks", Ranks);
        field("StatisticName", StatisticName);
        field("ShortName", ShortName);
        field("ShowInHeader", ShowInHeader);
    }
};

struct PlayerAccountTitleDataTournamentsConfiguration {
    // Optional, so that an absent tournament can be told from one that is there with no `Ranks`.
    std::optional<PlayerAccountTitleDataTournamentConfiguration> WeeklyTournament;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> DailyTournament;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueRookie;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueTalented;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueSkilled;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueIntermediate;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueSeasoned;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueProficient;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueExperienced;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueAdvanced;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueSenior;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueExpert;

    void Fields(auto&& field) {
        field("WeeklyTournament", WeeklyTournament);
        field("DailyTournament", DailyTournament);
        field("LeagueRookie", LeagueRookie);
        field("LeagueTalented", LeagueTalented);
        field("LeagueSkilled", LeagueSkilled);
        field("LeagueIntermediate", LeagueIntermediate);
        field("LeagueSeasoned", LeagueSeasoned);
        field("LeagueProficient", LeagueProficient);
        field("LeagueExperienced", LeagueExperienced);
        field("LeagueAdvanced", LeagueAdvanced);
        field("LeagueSenior", LeagueSenior);
        field("LeagueExpert", LeagueExpert);
    }
};

}  // namespace dravelin
