#pragma once

#include "account/account_base.h"

namespace dravelin {

class DivisionDefinition;
class TeamDefinition;
struct DivisionStats;

/// A spin of the wheel of fortune, as the backend has prepared it.
struct PlayerAccountSpinConfiguration {
    /// The player has declined it, so the wheel does not come up by itself again.
    bool cancelled = false;
};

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

    // Notifications and the wheel of fortune, of which there are none while nobody is logged in

    /// Asks the backend for news, which then raise the account's events.
    virtual void CheckNotifications() {}
    /// Also tells the two balances, which do not decide it.
    bool SpinCanSpin(int& freeSpins, int& premiumSpins) {
        freeSpins = GetVirtualCurrencyBalance("SF");
        premiumSpins = GetVirtualCurrencyBalance("SP");
        return SpinGetSpinnable() != nullptr;
    }
    virtual PlayerAccountSpinConfiguration* SpinGetSpinnable() { return nullptr; }
    static Event<>& onSpinWheelConfigurationReceived() {
        return Engine::Get<Events>().spinWheelConfigurationReceived;
    }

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
