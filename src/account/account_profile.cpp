/*
 * Holds one player's data in maps that the update methods merge key by key, and derives identity,
 * rank and tournament results from them. Reset and the number lookups go through the PlayerAccount
 * singleton, so that must exist before a profile is created. Identity checks rest on the account
 * info, except that another player's Facebook id comes from public data.
 */
#include "account/account_profile.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/helpers/json.h"
#include "framework/helpers/numbers.h"
#include "platform/formats/log.h"
#include "platform/formats/unicode.h"

namespace dravelin {
namespace {

/// The backend may write "0" for an identity that there is not.
std::string IdOrNone(const std::string& id) { return id == "0" ? "" : id; }

}  // namespace

void GameEnginePlayerAccountProfile::Reset() {
    PlayerAccount& account = *PlayerAccount::Instance();
    userDisplayName.clear();
    userProfilePicture = account.userDefaultProfilePicture;
    // Runs after the default is set, because it replaces the picture only when a saved one exists.
    if (isLocalUser) account.GetCachedProfilePicture(*this);
    userAccountInfo = {};
    userVirtualCurrency.clear();
    userVirtualCurrencyRechargeTimes.clear();
    userStatistics.clear();
    userData.clear();
    userDataReadOnly.clear();
    userInventory.clear();
}

void GameEnginePlayerAccountProfile::UpdateLocalUserData(const UserDataRecords& records) {
    for (const auto& [key, record] : records) {
        // Keys missing from the records keep their earlier values, so a partial update is enough.
        userData[key] = record.Value;
        if (key == "Location") userCountryCode = ToUpper(record.Value);
    }
}

void GameEnginePlayerAccountProfile::UpdateLocalUserReadOnly(const UserDataRecords& records) {
    for (const auto& [key, record] : records) userDataReadOnly[key] = record.Value;
}

void GameEnginePlayerAccountProfile::UpdateStatistics(
    const std::vector<StatisticValue>& statistics) {
    for (const auto& [name, value] : statistics) userStatistics[name] = value;
}

std::string GameEnginePlayerAccountProfile::FacebookID() const {
    if (isLocalUser) return IdOrNone(userAccountInfo.FacebookInfo.FacebookId);
    const auto published = userData.find("FacebookID");
    return published != userData.end() ? published->second : "";
}

std::string GameEnginePlayerAccountProfile::GooglePlayID() const {
    return isLocalUser ? IdOrNone(userAccountInfo.GooglePlayGamesInfo.GooglePlayGamesPlayerId) : "";
}

std::string GameEnginePlayerAccountProfile::GameCenterID() const {
    return isLocalUser ? IdOrNone(userAccountInfo.GameCenterInfo.GameCenterId) : "";
}

bool GameEnginePlayerAccountProfile::IsBrenvoltixAccount() const {
    // An account with both a Facebook link and a mail address is not counted here, but
    // IsRegisteredAccount still accepts it.
    return !IsFacebookAccount() && !userAccountInfo.PrivateInfo.Email.empty();
}

bool GameEnginePlayerAccountProfile::IsRegisteredAccount() const {
    return IsFacebookAccount() || IsBrenvoltixAccount() || IsGooglePlayAccount() ||
           IsGameCenterAccount();
}

PlayerAccountProfile PlayerAccountProfile::Create(bool isLocalUser) {
    PlayerAccountProfile profile;
    // Must precede Reset, which looks for the saved picture only when this is set.
    profile.isLocalUser = isLocalUser;
    profile.Reset();
    return profile;
}

void PlayerAccountProfile::UpdateLocalUserReadOnly(const UserDataRecords& records) {
    GameEnginePlayerAccountProfile::UpdateLocalUserReadOnly(records);
    finishedEvents.clear();
    // Searches the merged map, not the incoming records, so a batch without this key rebuilds the
    // list from the text stored earlier. A missing or malformed text leaves the list empty, and
    // DidPlayEvent then answers false.
    const auto stored = userDataReadOnly.find("FinishedEventsUniqueID");
    if (stored == userDataReadOnly.end()) return;
    try {
        finishedEvents =
            GameEngineJson::DeserializeObject<std::vector<std::string>>(stored->second);
    } catch (const GameEngineJson::Error& error) {
        LogError("PlayerAccount: skipped the malformed record '{}': {}", stored->first,
                 error.what());
    }
}

bool PlayerAccountProfile::DidPlayEvent(std::string_view uniqueEventID) const {
    return std::ranges::count(finishedEvents, uniqueEventID) > 0;
}

int PlayerAccountProfile::rank() const {
    return GameProfile::Instance()->rankDefinition.xpToRank(xp());
}

int PlayerAccountProfile::wonTournaments() const {
    // Summed as double because the int counts could overflow together: 2000000000 plus 2000000000
    // is 4000000000, beyond a 32-bit int, and is narrowed only at the end.
    double sum = 0;
    for (const char* name :
         {"WonWeeklyTournaments", "WonDailyTournaments", "WonLeagueTournaments"}) {
        sum += Statistic(name);
    }
    return SaturatedInt(sum);
}

int PlayerAccountProfile::Statistic(std::string_view name) const {
    // Passing this matters, since a null profile would mean the local player; 0 is the default for
    // the statistic.
    return PlayerAccount::Instance()->GetPlayerStatisticValue(name, 0, this);
}

int PlayerAccountProfile::Balance(std::string_view code) const {
    return PlayerAccount::Instance()->GetVirtualCurrencyBalance(code, this);
}

}  // namespace dravelin
