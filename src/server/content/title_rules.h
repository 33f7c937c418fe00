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

struct EventCollectionRule {
    std::vector<EventRule> EventConfigurations;

    void Fields(auto&& field) { field("EventConfigurations", EventConfigurations); }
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

    void Fields(auto&& field) { field("DisableEnergySystem", DisableEnergySystem); }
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
    }
};

}  // namespace dravelin::server
