/*
 * Decides when timed events and their collections have expired, whether the local player is locked
 * out of them, and what the local save remembers about them. An event expires by the reset time of
 * its leaderboard, which is fetched asynchronously and written back to the events by statistic
 * name. A collection expires by its own ResetNext or through one of its events. Lock rules are
 * checked against the account's profile, and the saved marks are keyed by the collection's name.
 */
#include "account/title_data/event_records.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/helpers/iso_date.h"
#include "framework/helpers/misc.h"
#include "framework/storage/storage.h"

namespace dravelin {
namespace {

using Collection = GameEnginePlayerAccountTitleDataEventCollection;
using Configuration = GameEnginePlayerAccountTitleDataEventConfiguration;

UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }

// The same list serves events, looked up by leaderboard, and collections, looked up by name.
bool IsExpiredByHand(std::string_view name) {
    const auto& names = PlayerAccount::Instance()->DEBUG_ExpireEvents;
    return std::ranges::find(names, name) != names.end();
}

GameEngineStorage& Storage() { return *GameEngineStorage::Instance(); }

/// The local player's value that a rule of that family compares with, or none for a family that
/// no rule may name.
std::optional<int> FamilyValue(std::string_view family) {
    const PlayerAccountProfile& player = PlayerAccount::Instance()->userProfile;
    if (family == "Rank") return player.rank();
    if (family == "Coins") return player.coins();
    if (family == "Generic") return 0;
    return std::nullopt;
}

bool IsDebugBuild() { return GameProfile::Instance()->isDebugBuild; }

}  // namespace

// Events

bool Configuration::HasExpired() const {
    if (IsExpiredByHand(Leaderboard) || !leaderboardResetTime) return true;
    // The reset moment itself already counts as expired.
    return *leaderboardResetTime <= Now();
}

void Configuration::SetCachedExpireTime() {
    leaderboardResetTime = PlayerAccount::Instance()->GetCachedResetTime(Leaderboard);
}

void Configuration::FetchLeaderboard() {
    PlayerAccount::Instance()->ClearAndUpdateLederboard(Leaderboard);
}

void Configuration::UpdateLeaderboardResetTime() {
    if (updatingLeaderboard) return;
    // Set before the request: were the answer to come within the call, setting it afterwards would
    // leave it on and block later requests.
    updatingLeaderboard = true;
    // The collections are replaced as a whole when they change, so the answer must not find this
    // record by address.
    const std::string statistic = Leaderboard;
    const auto apply = [statistic](std::optional<UtcTime> time) {
        auto& collections = PlayerAccount::Instance()->titleData.EventCollections;
        if (!collections) return;
        for (EventCollection& collection : *collections) {
            for (EventConfiguration& event : collection.EventConfigurations) {
                // Events that share the statistic all take the time, including those that did not
                // ask.
                if (event.Leaderboard != statistic) continue;
                event.leaderboardResetTime = time;
                event.updatingLeaderboard = false;
            }
        }
    };
    // An error stores no time, so the events count as expired, and it clears the flag, so they can
    // ask again.
    PlayerAccount::Instance()->GetResetTime(
        statistic, [apply](const std::optional<UtcTime>& time) { apply(time); },
        [apply](const GameEnginePlayerAccountError&) { apply(std::nullopt); });
}

// Expiry

std::vector<const Configuration*> Collection::Configurations() const {
    // The cast selects the virtual overload; without it this function would call itself without
    // end.
    const auto events = const_cast<Collection&>(*this).Configurations();
    return {events.begin(), events.end()};
}

bool Collection::HasEventCollectionExpired() {
    if (IsExpiredByHand(Name)) {
        // Overwriting the time keeps the collection expired even after its name leaves the list,
        // until ResetNext is set anew.
        ResetNext = kEarliestTime;
        return true;
    }
    // A collection without a time has not expired, unlike an event without one.
    return ResetNext && *ResetNext <= Now();
}

bool Collection::HasEventConfigurationExpired() const {
    // A collection that never resets ignores the reset times of its events' leaderboards.
    if (!HasResetTime()) return false;
    return std::ranges::any_of(Configurations(),
                               [](const Configuration* event) { return event->HasExpired(); });
}

bool Collection::HasExpired() {
    return HasEventCollectionExpired() || HasEventConfigurationExpired();
}

bool Collection::HasJustExpired() {
    // The flag stays set while the collection is still running, so early calls do not use up the
    // one report.
    if (!hasJustExpired || !HasExpired()) return false;
    hasJustExpired = false;
    return true;
}

double Collection::GetTimeUntilExpiration(std::optional<UtcTime> time, std::string& remaining) {
    return GameEngineMisc::GetTimeUntilString(time, remaining);
}

// Locks

bool Collection::SolveRule(const LockRule& rule, std::string_view type) {
    if (rule.Type != type) return false;
    const std::optional<int> value = FamilyValue(rule.Family);
    if (!value) return false;
    // Both comparisons are strict. With a Value of 10, "Higher" holds from 11 and "Lower" up to 9;
    // exactly 10 meets neither.
    if (rule.Condition == "Higher") return rule.Value < *value;
    if (rule.Condition == "Lower") return *value < rule.Value;
    if (rule.Condition == "True") return true;
    // With "Generic" the value is 0, so the left side is false and the rule holds in a build that
    // is not a debug build.
    if (rule.Condition == "DebugBuild") return (*value != 0) == IsDebugBuild();
    // "False" and unknown conditions end here and do not hold.
    return false;
}

// The order of LockRules decides which rule is reported. The pointer leads into that vector, so it
// must not be kept once the collections are replaced; it is null whenever the result is false.
bool Collection::FirstRule(std::string_view type, const LockRule*& rule) const {
    rule = nullptr;
    if (IsDebugBuild()) return false;
    const auto found = std::ranges::find_if(
        LockRules, [type](const LockRule& candidate) { return SolveRule(candidate, type); });
    if (found == LockRules.end()) return false;
    rule = &*found;
    return true;
}

bool Collection::IsLocked(const LockRule*& rule) const { return FirstRule("Lock", rule); }

bool Collection::IsLocked() const {
    const LockRule* rule = nullptr;
    return IsLocked(rule);
}

bool Collection::IsDisabled(const LockRule*& rule) const { return FirstRule("Disable", rule); }

bool Collection::IsDisabled() const {
    const LockRule* rule = nullptr;
    return IsDisabled(rule);
}

void Collection::SetCachedExpireTimeForEvents() {
    for (Configuration* event : Configurations()) event->SetCachedExpireTime();
}

// Marks in the local save

std::string Collection::NewKey(std::string_view name) {
    return "EventCollectionNew_" + std::string(name);
}

std::string Collection::LastPlayedResetTimeKey(std::string_view name) {
    return "EventCollectionLastPlayedResetTime_" + std::string(name);
}

// A collection with no saved mark counts as new.
bool Collection::IsNew() const { return Storage().plist.getBool(NewKey(Name), true); }

void Collection::SetNew(bool isNew) {
    Storage().plist.setBool(NewKey(Name), isNew);
    Storage().Save();
}

bool Collection::IsNewerThanLastPlayedResetTime() const {
    if (!HasResetTime()) return false;
    const UtcTime played = Storage().plist.getDate(LastPlayedResetTimeKey(Name), kEarliestTime);
    // Any difference counts, not only a later time. A collection never played reads as
    // kEarliestTime, which differs from an ordinary reset time, and a missing ResetNext counts as
    // newer too.
    return !ResetNext || *ResetNext != played;
}

void Collection::SetLastPlayedResetTime() {
    if (!HasResetTime() || !ResetNext) return;
    Storage().plist.setDate(LastPlayedResetTimeKey(Name), *ResetNext);
    Storage().Save();
}

}  // namespace dravelin
