#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/progression_data.h"

namespace dravelin::server {

struct EventRule {
    std::string UniqueID, Leaderboard;
    int Fee = 0, Prize = 0, XP = 0, LockRank = 0;
    bool Disabled = false;

    void Fields(auto&& field) {
        field("UniqueID", UniqueID);
        field("Leaderboard", Leaderboard);
        field("Fee", Fee);
        field("Prize", Prize);
        field("XP", XP);
        field("LockRank", LockRank);
        field("Disabled", Disabled);
    }
};

/// What only checking the content needs of an event.
struct EventShape {
    std::string TeamHome, TeamAway;
    int Minutes = 0, Difficulty = 0;
    /// Coins for the places 1, 2, ... of its board when it resets.
    std::vector<int> Prizes;

    void Fields(auto&& field) {
        field("TeamHome", TeamHome);
        field("TeamAway", TeamAway);
        field("Minutes", Minutes);
        field("Difficulty", Difficulty);
        field("Prizes", Prizes);
    }
};

struct EventCollectionRule {
    std::string Name;
    /// "Never", "Day", "Week" or "Month".
    std::string Reset = "Never";
    std::vector<EventRule> EventConfigurations;

    void Fields(auto&& field) {
        field("Name", Name);
        field("Reset", Reset);
        field("EventConfigurations", EventConfigurations);
    }
};

/// A board such as the daily and the weekly tournament and the leagues.
struct TournamentRule {
    std::string StatisticName;
    /// Coins for the places 1, 2, ...
    std::vector<int> Ranks;

    void Fields(auto&& field) {
        field("StatisticName", StatisticName);
        field("Ranks", Ranks);
    }
};

struct RankingRule {
    std::string StatisticName, Header;

    void Fields(auto&& field) {
        field("StatisticName", StatisticName);
        field("Header", Header);
    }
};

struct RankingsRule {
    std::vector<RankingRule> Statistics;

    void Fields(auto&& field) { field("Statistics", Statistics); }
};

struct BattleRules {
    std::vector<int> PossibleBets;
    bool AllowEditBet = false;
    int MinEditBet = 0, MaxEditBet = 0;

    bool Allows(int bet) const;
    void Fields(auto&& field) {
        field("PossibleBets", PossibleBets);
        field("AllowEditBet", AllowEditBet);
        field("MinEditBet", MinEditBet);
        field("MaxEditBet", MaxEditBet);
    }
};

struct GameSwitches {
    bool DisableEnergySystem = false;
    /// By difficulty, Easy first: the level from which the computer plays against a player, who
    /// adds their rank and their wins over their defeats to it.
    std::vector<int> StartingPlayerLevel;

    /// 0 where the list has no entry.
    int StartingPlayerLevelAt(int difficulty) const;
    void Fields(auto&& field) {
        field("DisableEnergySystem", DisableEnergySystem);
        field("StartingPlayerLevel", StartingPlayerLevel);
    }
};

/// The title data that the server itself goes by.
struct TitleRules {
    std::vector<int> XP;
    std::vector<std::string> Stores;
    PlayerAccountTitleDataPrizeMoney PrizeCalculation;
    PlayerAccountTitleDataXPCalculation XPCalculation;
    std::map<std::string, PlayerAccountTitleDataDivision> Divisions;
    std::vector<EventCollectionRule> EventCollections;
    BattleRules OnlineBattles;
    GameSwitches GameConfiguration;
    std::map<std::string, TournamentRule> Tournaments;
    RankingsRule Rankings;

    int RankFor(int xp) const;
    /// Null for an event that is unknown or disabled.
    const EventRule* FindEvent(std::string_view uniqueId) const;
    /// Its entry, or the amounts that hold without one.
    PlayerAccountTitleDataDivision DivisionBase(const std::string& divisionId) const;

    void Fields(auto&& field) {
        field("XP", XP);
        field("Stores", Stores);
        field("PrizeCalculation", PrizeCalculation);
        field("XPCalculation", XPCalculation);
        field("Divisions", Divisions);
        field("EventCollections", EventCollections);
        field("OnlineBattles", OnlineBattles);
        field("GameConfiguration", GameConfiguration);
        field("Tournaments", Tournaments);
        field("Rankings", Rankings);
    }
};

}  // namespace dravelin::server
