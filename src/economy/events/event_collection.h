#pragma once

#include <string>

namespace dravelin {

/// One timed event of a collection.
struct EventConfiguration {
    std::string UniqueID;
    /// The statistic that ranks its players.
    std::string Leaderboard;
    int Fee = 0;
    int Prize = 0;
    int XP = 0;
    /// Unique ids.
    std::string TeamHome, TeamAway;
};

struct EventCollection {
    std::string Name;
    std::string Detail;

    std::string uniqueKey() const { return Name + "|" + Detail; }
    void Fields(auto&& field) {
        field("Name", Name);
        field("Detail", Detail);
    }
};

}  // namespace dravelin
