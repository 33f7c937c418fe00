#pragma once

#include "account/account_base.h"

namespace dravelin {

class DivisionDefinition;
class TeamDefinition;
struct DivisionStats;

/// The account, with what is particular to this game.
class PlayerAccount : public GameEnginePlayerAccount {
public:
    /// Rebuilds the user's teams and seasons from their stored records.
    void OnUserDataReceived(const UserDataRecords& userData,
                            const UserDataRecords& userReadOnlyData) override;
    /// Recounts the bought characters in the teams, and frees the slots beyond the owned copies.
    void UpdateDeployedPlayers();

    /// Stores a season's state.
    void UpdateDivision(const DivisionDefinition& division, const DivisionStats& stats,
                        OnSuccess onUpdated, OnError onError);
    void UpdateVideoWatchedPerTeam(const TeamDefinition& team);

    // Rules from title data

    bool UseEnergySystem() const;
    int GetDevisionBasePrize(const DivisionDefinition* division) const;
    int GetDevisionBaseXP(const DivisionDefinition* division) const;
    /// The rewarded videos that unlock a division, or a team.
    int GetDivisionVideoLockCount(const DivisionDefinition* division) const;
    int GetDivisionVideoLockCountPerTeam(const TeamDefinition& team) const;

private:
    const PlayerAccountTitleDataDivision* FindDivisionEntry(
        const DivisionDefinition* division) const;
};

}  // namespace dravelin
