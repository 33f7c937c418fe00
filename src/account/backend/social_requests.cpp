/*
 * Handles friends and leaderboard times through backend requests. Two of the calls have a second
 * attempt built into their error path: the friends list can renew the Facebook login, and adding a
 * friend can read the same text as a mail address.
 */
#include <utility>

#include "account/backend/requests.h"
#include "account/player_account.h"

namespace dravelin {

using Adapter = GameEnginePlayerAccountBackend;

void Adapter::GetFriendsList(const AccountCallback<FriendsAnswer>& onSuccess,
                             const OnError& onError, bool reauthenticateFacebookIfRequired) {
    const auto onRefusal = [=, this](const BackendError& error) {
        const bool tokenIsStale =
            error.Error == BackendError::kSocialNetworkError && userProfile->IsFacebookAccount();
        // Only a social network error on a Facebook account is worth a new login. Any other error,
        // or one from the second attempt, goes straight to the caller.
        if (!reauthenticateFacebookIfRequired || !tokenIsStale) {
            return Warning("GetFriendsList", onError)(error);
        }
        PlayerAccount::Instance()->LoginWithFacebook(
            [=, this](const auto&) { GetFriendsList(onSuccess, onError, false); },
            [=](const auto&) { Warning("GetFriendsList(FacebookAuthenticate)", onError)(error); });
    };
    SendRequest<FriendsAnswer>(request::kGetFriends, {{"ExternalPlatformFriends", "Facebook"}},
                               onSuccess, onRefusal);
}

// The text is tried as a player ID first and as a mail address only if that fails. When both fail,
// onError gets the mail error, while the message on screen shows the ID error.
void Adapter::AddFriend(const std::string& playerMatchString, const OnSuccess& onSuccess,
                        const OnError& onError) {
    if (playerMatchString.empty()) return;
    const auto tryAsMail = [=](const BackendError& errorAsId) {
        SendRequest(request::kAddFriend, {{"FriendEmail", playerMatchString}},
                    IgnoringResult(onSuccess), [=](const BackendError& errorAsMail) {
                        CallIfSet(onError, errorAsMail);
                        ShowErrorMessage("AddFriend", errorAsId);
                    });
    };
    SendRequest(request::kAddFriend, {{"FriendBackendId", playerMatchString}},
                IgnoringResult(onSuccess), tryAsMail);
}

void Adapter::RemoveFriend(const std::string& playerID, OnSuccess onSuccess, OnError onError) {
    SendRequest(request::kRemoveFriend, {{"FriendBackendId", playerID}},
                IgnoringResult(std::move(onSuccess)), Warning("RemoveFriend", std::move(onError)));
}

void Adapter::GetLeaderboardResetTime(const std::string& statistic,
                                      const AccountCallback<std::optional<UtcTime>>& onSuccess,
                                      OnError onError) {
    SendRequest<LeaderboardAnswer>(
        request::kGetLeaderboard, {{"StatisticName", statistic}, {"MaxResultsCount", 1}},
        [onSuccess](const LeaderboardAnswer& answer) { CallIfSet(onSuccess, answer.NextReset); },
        Warning("GetLeaderboardResetTime", std::move(onError)));
}

}  // namespace dravelin
