#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/title_data_game_configuration.h"
#include "protocol/progression_data.h"

namespace dravelin {

/// The rules and numbers that the backend sends at every login. A member is absent while its key
/// has not arrived.
struct PlayerAccountTitleData {
    /// By the division's item id.
    std::optional<std::map<std::string, PlayerAccountTitleDataDivision>> Divisions;
    std::optional<PlayerAccountTitleDataTournamentsConfiguration> Tournaments;
    /// Entry i leads from rank i to the next.
    std::optional<std::vector<int>> XP;
    std::optional<std::vector<std::string>> Tips;
    std::optional<PlayerAccountTitleDataGameConfiguration> GameConfiguration;
    std::optional<PlayerAccountTitleDataPrizeMoney> PrizeCalculation;
    std::optional<PlayerAccountTitleDataXPCalculation> XPCalculation;

    /// Fills in the defaults, and hands the ranks and tips to the game profile.
    void OnTitleDataReceived();

    void Fields(auto&& field) {
        field("Divisions", Divisions);
        field("Tournaments", Tournaments);
        field("XP", XP);
        field("Tips", Tips);
        field("GameConfiguration", GameConfiguration);
        field("PrizeCalculation", PrizeCalculation);
        field("XPCalculation", XPCalculation);
    }
};

}  // namespace dravelin
