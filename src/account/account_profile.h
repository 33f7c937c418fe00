#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "protocol/records.h"

namespace dravelin {

/// One player as the backend describes them. It is empty until they log in or are fetched.
struct GameEnginePlayerAccountProfile {
    using Texts = std::map<std::string, std::string, std::less<>>;

    virtual ~GameEnginePlayerAccountProfile() = default;

    bool isLocalUser = false;
    std::string userPlayerAccountID;
    std::string userDisplayName;
    /// The account's default picture until the player's own is loaded.
    TextureRef userProfilePicture;
    /// An ISO code in upper case.
    std::string userCountryCode;
    UserAccountInfo userAccountInfo;
    Balances userVirtualCurrency;
    RechargeTimes userVirtualCurrencyRechargeTimes;
    std::map<std::string, int, std::less<>> userStatistics;
    Texts userData;
    Texts userDataReadOnly;
    std::vector<ItemInstance> userInventory;

    /// Keeps the player's id and country.
    void Reset();
    /// These three merge into what is held.
    virtual void UpdateLocalUserData(const UserDataRecords& records);
    virtual void UpdateLocalUserReadOnly(const UserDataRecords& records);
    void UpdateStatistics(const std::vector<StatisticValue>& statistics);

    // Identities, each empty when there is none. Of another player only the first is known.

    std::string FacebookID() const;
    std::string GooglePlayID() const;
    std::string GameCenterID() const;
    bool IsFacebookAccount() const { return !FacebookID().empty(); }
    bool IsGooglePlayAccount() const { return !GooglePlayID().empty(); }
    bool IsGameCenterAccount() const { return !GameCenterID().empty(); }
    /// It has a user name and a password.
    bool IsBrenvoltixAccount() const;
    bool IsRegisteredAccount() const;
};

struct PlayerAccountProfile : GameEnginePlayerAccountProfile {
    /// A fresh profile, with the picture that it starts with.
    static PlayerAccountProfile Create(bool isLocalUser);

    /// The unique ids of the events that the player has finished.
    std::vector<std::string> finishedEvents;

    void UpdateLocalUserReadOnly(const UserDataRecords& records) override;
    bool DidPlayEvent(std::string_view uniqueEventID) const;

    int xp() const { return Statistic("XP"); }
    int rank() const;
    int coins() const { return Balance("CN"); }
    int cash() const { return Balance("CA"); }
    int energy() const { return Balance("EN"); }
    int gamesPlayed() const { return Statistic("GamesPlayed"); }
    int winsTotal() const { return Statistic("Wins"); }
    int losesTotal() const { return Statistic("Loses"); }
    int wonCoinsTotal() const { return Statistic("WonCoinsTotal"); }
    int wonTournaments() const;
    int wonEvents() const { return Statistic("WonEvents"); }
    int goals() const { return Statistic("Goals"); }

private:
    int Statistic(std::string_view name) const;
    int Balance(std::string_view code) const;
};

}  // namespace dravelin
