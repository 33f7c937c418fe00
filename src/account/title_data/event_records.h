#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/clock.h"

namespace dravelin {

struct GameEnginePlayerAccountTitleDataEventCollection;

/// One timed event as the account knows it. The game's `EventConfiguration` adds the match.
struct GameEnginePlayerAccountTitleDataEventConfiguration {
    virtual ~GameEnginePlayerAccountTitleDataEventConfiguration() = default;

    bool Disabled = false;
    /// The statistic that ranks the event's players.
    std::string Leaderboard;

    /// When that leaderboard next starts afresh, as last heard; none counts as expired.
    std::optional<UtcTime> leaderboardResetTime;
    /// A reset-time request is under way.
    bool updatingLeaderboard = false;
    /// The owner, set again after every refresh of the collections.
    GameEnginePlayerAccountTitleDataEventCollection* eventCollection = nullptr;

    bool HasExpired() const;
    /// Takes the account's cached reset time of the leaderboard.
    void SetCachedExpireTime();
    virtual bool IsLocked() const { return false; }
    /// Drops the cached leaderboard and fetches it again.
    void FetchLeaderboard();
    /// Asks for the reset time, once at a time.
    void UpdateLeaderboardResetTime();

    void Fields(auto&& field) {
        field("Disabled", Disabled);
        field("Leaderboard", Leaderboard);
    }
};

/// A condition that locks or disables a collection.
struct GameEnginePlayerAccountTitleDataEventLockRule {
    /// "Rank", "Coins" or "Generic".
    std::string Family;
    /// "Lock" or "Disable".
    std::string Type;
    /// "Higher", "Lower", "True", "False" or "DebugBuild".
    std::string Condition;
    int Value = 0;

    void Fields(auto&& field) {
        field("Family", Family);
        field("Type", Type);
        field("Condition", Condition);
        field("Value", Value);
    }
};

/// A group of timed events from title data, which resets together. All times are UTC.
struct GameEnginePlayerAccountTitleDataEventCollection {
    using LockRule = GameEnginePlayerAccountTitleDataEventLockRule;
    using Configuration = GameEnginePlayerAccountTitleDataEventConfiguration;

    virtual ~GameEnginePlayerAccountTitleDataEventCollection() = default;

    /// Also the key of the collection's saved marks.
    std::string Name;
    std::string Info;
    std::optional<UtcTime> ResetNext;
    /// "Never" for a collection that does not reset.
    std::string Reset;
    int DisableRankLower = 0;
    int DisableRankHigher = 0;
    bool HidePrizes = false;
    bool HideLeaderboard = false;
    bool HideChallenges = false;
    std::vector<LockRule> LockRules;

    /// Set when the record is made; the first expiry report clears it.
    bool hasJustExpired = true;
    /// Marks the collection while refreshed ones are compared.
    bool hasChanged = false;

    /// The events, in the order of title data.
    virtual std::vector<Configuration*> Configurations() = 0;
    std::vector<const Configuration*> Configurations() const;

    // Expiry

    bool HasResetTime() const { return Reset != "Never"; }
    /// Past its ResetNext, or named in the account's list of collections to expire.
    bool HasEventCollectionExpired();
    /// Resets, and one of its events' leaderboards has reset.
    bool HasEventConfigurationExpired() const;
    bool HasExpired();
    /// True once after the collection has expired.
    bool HasJustExpired();
    /// The seconds until then with the time as text; -1 and "00:00:00" for none or a past time.
    static double GetTimeUntilExpiration(std::optional<UtcTime> time, std::string& remaining);

    // Locks. A debug build locks and disables nothing.

    /// Whether the rule, of that type, holds for the local player.
    static bool SolveRule(const LockRule& rule, std::string_view type);
    bool IsLocked() const;
    /// The first rule that locks, or null.
    bool IsLocked(const LockRule*& rule) const;
    bool IsDisabled() const;
    bool IsDisabled(const LockRule*& rule) const;
    void SetCachedExpireTimeForEvents();

    // Marks in the local save

    /// Not seen since it last changed.
    bool IsNew() const;
    void SetNew(bool isNew);
    /// Reset since the player last played one of its events.
    bool IsNewerThanLastPlayedResetTime() const;
    void SetLastPlayedResetTime();

    static std::string NewKey(std::string_view name);
    static std::string LastPlayedResetTimeKey(std::string_view name);

    void Fields(auto&& field) {
        field("Name", Name);
        field("Info", Info);
        field("ResetNext", ResetNext);
        field("Reset", Reset);
        field("DisableRankLower", DisableRankLower);
        field("DisableRankHigher", DisableRankHigher);
        field("HidePrizes", HidePrizes);
        field("HideLeaderboard", HideLeaderboard);
        field("HideChallenges", HideChallenges);
        field("LockRules", LockRules);
    }

private:
    bool FirstRule(std::string_view type, const LockRule*& rule) const;
};

}  // namespace dravelin
