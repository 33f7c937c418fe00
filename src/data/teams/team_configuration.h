#pragma once

#include <string>
#include <vector>

namespace dravelin {

class TeamDefinition;

/// The user's edits of one slot; 0 and empty texts mean not edited.
struct PlayerConfiguration {
    int No = 0;
    std::string Name;
    std::string InstanceID;

    void Fields(auto&& field) {
        field("No", No);
        field("Name", Name);
        field("InstanceID", InstanceID);
    }
};

/// The user's edits of one team, as the backend stores them.
struct TeamConfiguration {
    std::string Name;
    std::string Short;
    int VideosWatched = 0;
    std::vector<PlayerConfiguration> Players;

    static TeamConfiguration Of(const TeamDefinition& team);
    /// Slots that the record lacks stay as they are.
    void ApplyTo(TeamDefinition& team) const;

    void Fields(auto&& field) {
        field("Name", Name);
        field("Short", Short);
        field("VideosWatched", VideosWatched);
        field("Players", Players);
    }
};

}  // namespace dravelin
