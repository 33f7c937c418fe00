/*
 * Passes friend requests to the backend once the session is known to be usable, and turns its
 * friends list into the records that menus show. Adding and removing hand the backend's error to
 * the caller as it is, while listing formats and logs it first.
 */
#include <utility>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "account/social/social_records.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;

void Account::AddFriend(const std::string& playerMatchString, const OnSuccess& onSuccess,
                        const OnBackendError& onError) {
    if (ErrorOnInvalidState(onError)) return;
    Adapter::Instance()->AddFriend(playerMatchString, onSuccess, onError);
}

void Account::GetFriendsList(AccountCallback<GameEnginePlayerAccountFriendsListResults> onSuccess,
                             OnError onError) {
    if (ErrorOnInvalidState(onError)) return;
    const auto onAnswer = [onSuccess = std::move(onSuccess)](const FriendsAnswer& answer) {
        if (!onSuccess) return;
        GameEnginePlayerAccountFriendsListResults results;
        for (const FriendInfo& entry : answer.Friends) {
            const PublicProfile& friendProfile = entry.Profile;
            // A friend without a display name is shown by ID, so "A1" becomes "Guest_A1", as on
            // the leaderboards. The Facebook ID goes along because the friends menu offers no
            // removal for entries that have one.
            results.entries.push_back({friendProfile.BackendId,
                                       friendProfile.DisplayName.empty()
                                           ? "Guest_" + friendProfile.BackendId
                                           : friendProfile.DisplayName,
                                       entry.FacebookId});
        }
        onSuccess(results);
    };
    Adapter::Instance()->GetFriendsList(onAnswer, Formatting(std::move(onError)), true);
}

void Account::RemoveFriend(const std::string& playerID, OnSuccess onSuccess,
                           OnBackendError onError) {
    if (ErrorOnInvalidState(onError)) return;
    Adapter::Instance()->RemoveFriend(playerID, std::move(onSuccess), std::move(onError));
}

}  // namespace dravelin
