/*
 * Fetches leaderboards, their reset times and event histories, and keeps the first two in caches
 * by statistic. GetLeaderboardEntries is the one place that fills the board cache, and the other
 * board methods read it, drop an entry or call it for a refresh. A board carries the time it was
 * cached, from which CacheExpired works out its age. Cached answers need no valid session, as that
 * is checked only on the way to the backend.
 */
#include <algorithm>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "account/player/function_result.h"
#include "data/profile/game_profile.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;
using Results = GameEnginePlayerAccountLeaderboardResults;

namespace {

UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }

/// Boards leave out the players who have not scored yet.
bool HasScored(const LeaderboardRow& row) { return row.StatValue > 0; }

}  // namespace

// Until GetLeaderboardEntries stores a board again, GetCachedLeaderboardEntries has nothing to
// return, not even an old board.
void Account::InitializeLeaderboard() {
    leaderboardCache.clear();
    leaderboardCacheResetTime.clear();
}

GameEnginePlayerAccountLeaderboardEntry Account::BuildLeaderboardEntry(const LeaderboardRow& row) {
    const PublicProfile& player = row.Profile;
    GameEnginePlayerAccountLeaderboardEntry entry;
    entry.avatarURL = player.AvatarUrl;
    entry.countryCode = player.CountryCode;
    entry.playerID = player.BackendId;
    entry.userDisplayName =
        player.DisplayName.empty() ? "Guest_" + player.BackendId : player.DisplayName;
    // Rows count from 0 and entries from 1, so the row at position 0 is shown as number 1.
    entry.position = row.Position + 1;
    entry.value = row.StatValue;
    // The statistic may be missing from a profile. The end iterator must not be read, so such a
    // player gets rank 0.
    const auto xp = std::ranges::find(player.Statistics, "XP", &StatisticValue::StatisticName);
    entry.rank = xp == player.Statistics.end()
                     ? 0
                     : GameProfile::Instance()->rankDefinition.xpToRank(xp->Value);
    return entry;
}

void Account::GetCombinedLeaderboardEntries(
    const std::string& statistic,
    const std::function<void(const LeaderboardAnswer& leaderboard,
                             const LeaderboardAnswer& player)>& onSuccess,
    const OnScriptError& onError) {
    if (ErrorOnInvalidState(onError)) return;
    ExecuteServerScript<GameEnginePlayerAccountGetCombinedLeadeboardResult>(
        "GetCombinedLeaderboard", Json{{"StatisticName", statistic}},
        [onSuccess,
         onError](const std::optional<GameEnginePlayerAccountGetCombinedLeadeboardResult>& result) {
            // A script can succeed and still bring no result. That counts as an error here, so the
            // caller is not left waiting.
            if (!result) {
                CallIfSet(onError, GameEnginePlayerAccountErrorExecuteServerScript{
                                       {"GetCombinedLeaderboard returned nothing"}});
                return;
            }
            CallIfSet(onSuccess, result->Leaderboard, result->Player);
        },
        onError);
}

bool Account::CacheExpired(const std::string& statistic) const {
    const auto cached = leaderboardCache.find(statistic);
    // A board that is absent or has no time is reported as not expired, so a caller has to look
    // for the entry itself.
    if (cached == leaderboardCache.end() || !cached->second.timeCached) return false;
    const std::chrono::seconds maxAge(titleData.Network.LeaderboardMaxAge);
    // With a maximum age of 300 seconds, a board cached 300 seconds ago is still good and one of
    // 301 seconds has expired.
    return Now() - *cached->second.timeCached > maxAge;
}

void Account::GetLeaderboardEntries(const std::string& statistic, bool useCached,
                                    const AccountCallback<Results>& onSuccess,
                                    const OnError& onError) {
    if (useCached) {
        if (const auto cached = leaderboardCache.find(statistic);
            cached != leaderboardCache.end() && !CacheExpired(statistic)) {
            CallIfSet(onSuccess, cached->second);
            return;
        }
    }
    // Holds the statistic by value, because the answer may arrive after the caller's string is
    // gone.
    const auto onBoard = [this, statistic, onSuccess](const LeaderboardAnswer& leaderboard,
                                                      const LeaderboardAnswer& player) {
        Results results;
        results.nextReset = player.NextReset;
        for (const LeaderboardRow& row : leaderboard.Leaderboard) {
            // The rows that stay keep the position the backend gave them and are not numbered
            // anew.
            if (HasScored(row)) results.entries.push_back(BuildLeaderboardEntry(row));
        }
        // The player's own answer has to hold exactly one row. With none, with several or with a
        // score of 0, playerEntry stays unset.
        if (player.Leaderboard.size() == 1 && HasScored(player.Leaderboard.front())) {
            results.playerEntry = BuildLeaderboardEntry(player.Leaderboard.front());
        }
        // Set before the copy goes into the cache, because CacheExpired treats a board without a
        // time as still good. Storing it before the callback lets onSuccess read the new board
        // from the cache.
        results.timeCached = Now();
        leaderboardCache[statistic] = results;
        CallIfSet(onSuccess, results);
    };
    const auto onFailure = [onError](const GameEnginePlayerAccountErrorExecuteServerScript& error) {
        CallIfSet(onError, GameEnginePlayerAccountError(error));
    };
    GetCombinedLeaderboardEntries(statistic, onBoard, onFailure);
    UpdateLocalUserAvatar();
}

std::optional<Results> Account::GetCachedLeaderboardEntries(const std::string& statistic) {
    const auto cached = leaderboardCache.find(statistic);
    if (cached == leaderboardCache.end()) return std::nullopt;
    // Copied before the refresh, which may write to the same cache entry. The caller gets the old
    // board at once, and the new one is there for a later call.
    Results results = cached->second;
    if (CacheExpired(statistic)) GetLeaderboardEntries(statistic, false, {}, {});
    return results;
}

void Account::ClearAndUpdateLederboard(const std::string& statistic) {
    // Erased first, so nobody is shown the old board meanwhile. If the request fails, the
    // statistic stays out of the cache.
    leaderboardCache.erase(statistic);
    GetLeaderboardEntries(statistic, false, {}, {});
}

std::optional<UtcTime> Account::GetCachedResetTime(const std::string& statistic) {
    const auto cached = leaderboardCacheResetTime.find(statistic);
    if (cached == leaderboardCacheResetTime.end()) return std::nullopt;
    return cached->second;
}

void Account::GetResetTime(const std::string& statistic,
                           const AccountCallback<std::optional<UtcTime>>& onTime,
                           const OnError& onError) {
    // A cached time is passed on even when it is over, and then the backend is asked too, so
    // onTime can run twice. With a reset cached for 12:00, a call at 11:00 ends here, while one at
    // 12:30 gets 12:00 first and the backend's answer after it.
    if (const std::optional<UtcTime> cached = GetCachedResetTime(statistic)) {
        CallIfSet(onTime, cached);
        if (*cached > Now()) return;
    }
    if (ErrorOnInvalidState(onError)) return;
    const auto onAnswer = [=, this](const std::optional<UtcTime>& time) {
        // An empty answer leaves the cached time alone but still reaches the caller.
        if (time) leaderboardCacheResetTime[statistic] = *time;
        CallIfSet(onTime, time);
    };
    GameEnginePlayerAccountBackend::Instance()->GetLeaderboardResetTime(statistic, onAnswer,
                                                                        Formatting(onError));
}

void Account::GetEventHistory(
    const std::string& eventID,
    const AccountCallback<GameEnginePlayerAccountGetHistoryResult>& onSuccess,
    const OnScriptError& onError) {
    if (ErrorOnInvalidState(onError)) return;
    ExecuteServerScript<GameEnginePlayerAccountGetHistoryResult>(
        "GetEventHistory", Json{{"Event", eventID}},
        [onSuccess](const std::optional<GameEnginePlayerAccountGetHistoryResult>& result) {
            // A missing result is taken as an empty history and not as an error, unlike in
            // GetCombinedLeaderboardEntries.
            CallIfSet(onSuccess, result.value_or(GameEnginePlayerAccountGetHistoryResult{}));
        },
        onError);
}

}  // namespace dravelin
