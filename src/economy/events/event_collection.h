#pragma once

#include <string>
#include <vector>

#include "account/title_data/event_records.h"

namespace dravelin {

/// One timed event of a collection: a fixed match with its fee, prizes and board.
struct EventConfiguration : GameEnginePlayerAccountTitleDataEventConfiguration {
    /// Unique ids.
    std::string TeamHome, TeamAway;
    /// Index of the match-time picture.
    int Minutes = 0;
    /// Index of the difficulty picture.
    int Difficulty = 0;
    int Fee = 0;
    int Prize = 0;
    int XP = 0;
    /// A player below this rank may not play it; 0 for none.
    int LockRank = 0;
    std::string PromotionText;
    /// Coins for the places of the board, from the first on.
    std::vector<int> Prizes;
    std::string UniqueID;

    const std::string& uniqueKey() const { return UniqueID; }
    /// Also below its rank.
    bool IsLocked() const override;

    void Fields(auto&& field) {
        GameEnginePlayerAccountTitleDataEventConfiguration::Fields(field);
        field("TeamHome", TeamHome);
        field("TeamAway", TeamAway);
        field("Minutes", Minutes);
        field("Difficulty", Difficulty);
        field("Fee", Fee);
        field("Prize", Prize);
        field("XP", XP);
        field("LockRank", LockRank);
        field("PromotionText", PromotionText);
        field("Prizes", Prizes);
        field("UniqueID", UniqueID);
    }
};

struct EventCollection : GameEnginePlayerAccountTitleDataEventCollection {
    std::string Detail;
    std::vector<EventConfiguration> EventConfigurations;

    std::string uniqueKey() const { return Name + "|" + Detail; }
    std::vector<Configuration*> Configurations() override;
    using GameEnginePlayerAccountTitleDataEventCollection::Configurations;
    /// Points every event at this collection; again after every copy.
    void LinkConfigurations();

    void Fields(auto&& field) {
        GameEnginePlayerAccountTitleDataEventCollection::Fields(field);
        field("Detail", Detail);
        field("EventConfigurations", EventConfigurations);
    }
};

}  // namespace dravelin
