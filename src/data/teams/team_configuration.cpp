/*
 * Copies a team's editable texts, numbers and video count into a record and back, matching players
 * by their position in the list.
 */
#include "data/teams/team_configuration.h"

#include <algorithm>

#include "data/definitions/team_definition.h"

namespace dravelin {

TeamConfiguration TeamConfiguration::Of(const TeamDefinition& team) {
    TeamConfiguration record{team.nameTeam(), team.nameShort(), team.videosWatched};
    for (const PlayerDefinition& slot : team.players) {
        record.Players.push_back({slot.no_, slot.playerName_, slot.instanceID()});
    }
    return record;
}

void TeamConfiguration::ApplyTo(TeamDefinition& team) const {
    team.SetNameShort(Short);
    team.SetNameTeam(Name);
    team.videosWatched = VideosWatched;
    // Stops at the shorter list: a record of 11 players sets the first 11 slots, and surplus
    // entries are ignored.
    for (std::size_t index = 0; index < std::min(Players.size(), team.players.size()); ++index) {
        PlayerDefinition& slot = team.players[index];
        slot.SetPlayerName(Players[index].Name);
        slot.SetNo(Players[index].No);
        slot.SetInstanceID(Players[index].InstanceID);
    }
}

}  // namespace dravelin
