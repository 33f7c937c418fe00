#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/title_data/game_configuration.h"
#include "account/title_data/screen_records.h"
#include "account/title_data/title_data_base.h"
#include "protocol/progression_data.h"

namespace dravelin {

/// The rules and numbers that the backend sends at every login. An optional member is absent while
/// its key has not arrived.
struct PlayerAccountTitleData : GameEnginePlayerAccountTitleData {
    /// By the id of a game mode's badge.
    std::optional<std::map<std::string, PlayerAccountTitleDataGameMode>> GameMode;
    std::optional<std::map<std::string, PlayerAccountTitleDataLevel>> Levels;
    /// By the division's item id.
    std::optional<std::map<std::string, PlayerAccountTitleDataDivision>> Divisions;
    std::optional<PlayerAccountTitleDataOffers> Offers;
    std::optional<PlayerAccountTitleDataTournamentsConfiguration> Tournaments;
    /// Entry i leads from rank i to the next.
    std::optional<std::vector<int>> XP;
    std::optional<std::vector<std::string>> Tips;
    PlayerAccountTitleDataMatchMaker MatchMaker;
    /// Present after every login.
    std::optional<PlayerAccountTitleDataGameConfiguration> GameConfiguration;
    std::optional<PlayerAccountTitleDataPrizeMoney> PrizeCalculation;
    std::optional<PlayerAccountTitleDataXPCalculation> XPCalculation;
    std::optional<PlayerAccountPrivacyPolicy> PrivacyPolicy;
    std::optional<PlayerAccountTitleDataRankings> Rankings;
    std::optional<PlayerAccountTitleDataOnlineBattles> OnlineBattles;
    std::optional<std::vector<VideoReward>> VideoRewards;

    /// That tournament's reset time is being asked for.
    bool updatingWeekly = false;
    bool updatingDaily = false;

    /// Also fills in the defaults, and hands the ranks and tips to the game profile.
    void OnTitleDataReceived() override;
    /// Asks when the weekly and the daily tournament end. Only for the account's own record.
    void UpdateResetTimes();

    void Fields(auto&& field) {
        GameEnginePlayerAccountTitleData::Fields(field);
        field("GameMode", GameMode);
        field("Levels", Levels);
        field("Divisions", Divisions);
        field("Offers", Offers);
        field("Tournaments", Tournaments);
        field("XP", XP);
        field("Tips", Tips);
        field("MatchMaker", MatchMaker);
        field("GameConfiguration", GameConfiguration);
        field("PrizeCalculation", PrizeCalculation);
        field("XPCalculation", XPCalculation);
        field("PrivacyPolicy", PrivacyPolicy);
        field("Rankings", Rankings);
        field("OnlineBattles", OnlineBattles);
        field("VideoRewards", VideoRewards);
    }
};

}  // namespace dravelin
