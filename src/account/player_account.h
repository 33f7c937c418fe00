#pragma once

#include <optional>

#include "account/account_base.h"
#include "protocol/battle_payout.h"
#include "protocol/spin_configuration.h"

namespace dravelin {

class DivisionDefinition;
class TeamDefinition;
struct DivisionStats;

/// The account, with what is particular to this game.
class PlayerAccount : public GameEnginePlayerAccount {
public:
    /// Hears the amount that was asked for.
    using OnShortage = AccountCallback<int>;
    /// Hears what a battle paid, once the server has settled it.
    using OnMatchResult = AccountCallback<std::optional<BattlePayout>>;

    void OnCreate() override;
    void OnAccountInfoUpdated() override;
    void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) override;
    void OnItemPurchased(GameEngineItemDefinition& item) override;
    void OnCatalogItemsReceived() override;

    // Teams and seasons

    /// Rebuilds the user's teams and seasons from their stored records.
    void OnUserDataReceived(const UserDataRecords& userData,
                            const UserDataRecords& userReadOnlyData) override;
    /// Recounts the bought characters in the teams, and frees the slots beyond the owned copies.
    void UpdateDeployedPlayers();
    /// Stores a season's state.
    void UpdateDivision(const DivisionDefinition& division, const DivisionStats& stats,
                        OnSuccess onUpdated, OnError onError);
    void UpdateVideoWatchedPerTeam(const TeamDefinition& team);

    // Matches (game/), as the game profile describes them: it must have a mode and both teams.
    // Balances, experience and rank are the server's by the time a callback runs.

    bool sendingActive = false;

    bool CanSend() const { return !sendingActive && IsUserLoggedIn(); }
    /// Pays the event's fee, or `bet` for a battle. Energy is asked for only with its callback.
    void StartMatch(int bet, const OnSuccess& onReadyToStartMatch,
                    const OnShortage& onInsufficientCoins, const OnShortage& onInsufficientEnergy,
                    OnError onFailedToStartMatch);
    /// `priceMoney` is the prize that the player was shown.
    void FinishMatch(int priceMoney, const OnMatchResult& onMatchResultReceived,
                     OnError onMatchResultFailed);
    void PrepareStartEvent(const EventConfiguration& eventConfiguration, bool checkFundsOnly,
                           const OnSuccess& onReadyToStart, const OnShortage& onInsufficientCoins,
                           AccountCallback<> onError);

    // The wheel of fortune (game/)

    PlayerAccountSpinConfigurations spinConfigurations;

    /// No spin is on offer until the answer comes. Neither callback runs without a login.
    void SpinUpdateConfigurations(OnSuccess onResult = {}, OnError onError = {});
    void SpinWatchedVideo(OnSuccess onResult, OnError onError);
    /// A text that does not parse leaves no spin on offer.
    void SpinGotConfiguration(std::string_view json);
    /// Also tells the two balances, which do not decide it.
    bool SpinCanSpin(int& freeSpins, int& premiumSpins);
    /// The premium spin before the free one; null when neither can be spun.
    virtual PlayerAccountSpinConfiguration* SpinGetSpinnable();
    /// Asks the backend for news, and then for a free spin that has come due.
    virtual void CheckNotifications();
    static Event<>& onSpinWheelConfigurationReceived() {
        return events().spinWheelConfigurationReceived;
    }

    // Rules from title data (game/)

    bool UseEnergySystem() const;
    /// Caps one match's experience at the first ranks.
    int LimitXP(int rank, int xp) const;
    int GetDevisionBasePrize(const DivisionDefinition* division) const;
    int GetDevisionBaseXP(const DivisionDefinition* division) const;
    /// The rewarded videos that unlock a division, or a team.
    int GetDivisionVideoLockCount(const DivisionDefinition* division) const;
    int GetDivisionVideoLockCountPerTeam(const TeamDefinition& team) const;
    int GetDivisionVideoLockVTOD(const DivisionDefinition* division) const;
    /// The one for the player's rank, or null. Valid until new title data arrives.
    const VideoReward* GetVideoReward() const;
    /// The game profile's reward definition with that item id, or null.
    GameEngineItemDefinition* GetReward(std::string_view id) const;

private:
    void RequestSpins(std::string_view function, OnSuccess onResult, OnError onError);
    const PlayerAccountTitleDataDivision* FindDivisionEntry(
        const DivisionDefinition* division) const;
};

}  // namespace dravelin
