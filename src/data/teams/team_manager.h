#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/definitions/division_definition.h"
#include "framework/core/singleton.h"
#include "protocol/records.h"

namespace dravelin {

/// Finds teams, says which are locked, and keeps the user's edits of them on the backend.
class TeamManager : public GameEngineSingleton<TeamManager> {
public:
    /// The backend takes no more records in one update.
    static constexpr int kTeamsPerUpdate = 10;

    // Look-ups, which give null when nothing matches

    TeamDefinition* GetTeamByUniqueId(std::string_view id) const;
    TeamDefinition* GetTeamByUniqueId(int no) const;
    /// The first league or quick-game division that lists the team.
    DivisionDefinition* GetLeagueDefinitionForTeam(const TeamDefinition& team) const;

    // Locks

    /// Without a login, every team is locked but those that never are.
    bool IsTeamLocked(const TeamDefinition& team) const;
    std::string GetUnlockString(const TeamDefinition& team) const;
    void WatchedVideo(TeamDefinition& team);
    /// Unlocks the teams that an account used before teams had locks.
    void UpdateUnlockTeamsOnce(const UserDataRecords& playerData);

    // Storing. Nothing is sent without a login.

    void SaveTeam(const TeamDefinition& team);
    /// In one update. `done` runs when the backend answers, either way; never if nothing was sent.
    void SaveTeams(const TeamList& teams, std::function<void()> done);
    /// For developers: stores every team.
    void CreateTestData();
    /// Tells the backend that a bought character was deployed or withdrawn.
    void OnPlayerDeployed();
    /// Replaces the edits of all teams by the stored ones.
    void OnUserDataReceived(const UserDataRecords& playerData, const UserDataRecords& readOnlyData);

private:
    void UnlockForGood(std::string_view teamID);
};

}  // namespace dravelin
