/*
 * Fetches a player's account data from the backend, writes it into a profile, and sends changes to
 * names, links and push registration back. An answer goes from UpdateAccountInfo to
 * ReceivedAccountInfo, which fills the given profile; for the local user it continues to
 * ApplyLocalProfile, which works on the adapter's own userProfile and passes the news to the
 * PlayerAccount singleton. Requests are asynchronous, so results come back through callbacks, and
 * an empty callback is allowed.
 */
#include <utility>

#include "account/backend/requests.h"
#include "account/player_account.h"
#include "account/services/game_center.h"
#include "data/teams/team_manager.h"
#include "platform/formats/log.h"

namespace dravelin {

using Adapter = GameEnginePlayerAccountBackend;

void Adapter::UpdateAccountInfo(PlayerAccountProfile& profile, const OnSuccess& onSuccess,
                                OnError onError) {
    // The callbacks are copied, but the profile is held by reference and written when the answer
    // arrives, so it has to outlive the request.
    const auto onInfo = [=, this, &profile](const PlayerInfo& info) {
        ReceivedAccountInfo(profile, info);
        CallIfSet(onSuccess);
    };
    SendRequest<PlayerInfo>(
        request::kGetPlayerInfo,
        {{"BackendId", profile.userPlayerAccountID},
         {"InfoRequestParameters", GetPlayerCombinedInfoParameters(/*allInfos=*/true)}},
        onInfo, Warning("UpdateAccountInfo", std::move(onError)));
}

// Account info, currencies, recharge times and inventory are replaced even when the answer lacks
// them, which leaves them empty. Statistics and both kinds of user data are updated only when
// present, so a partial answer keeps their old values.
bool Adapter::ReceivedAccountInfo(PlayerAccountProfile& profile, const PlayerInfo& info) {
    profile.userAccountInfo = info.AccountInfo.value_or(UserAccountInfo());
    profile.userVirtualCurrency = info.UserVirtualCurrency.value_or(Balances());
    profile.userVirtualCurrencyRechargeTimes =
        info.UserVirtualCurrencyRechargeTimes.value_or(RechargeTimes());
    profile.userInventory = info.UserInventory.value_or(std::vector<ItemInstance>());
    if (info.PlayerStatistics) profile.UpdateStatistics(*info.PlayerStatistics);
    if (info.UserData) profile.UpdateLocalUserData(*info.UserData);
    if (info.UserReadOnlyData) profile.UpdateLocalUserReadOnly(*info.UserReadOnlyData);
    // Has to follow the assignment of userAccountInfo, because the name is chosen from it.
    profile.userDisplayName = GetDisplayUserName(profile);
    // The own country comes from the device; another player's from the server.
    if (!profile.isLocalUser && info.PlayerProfile) {
        profile.userCountryCode = info.PlayerProfile->CountryCode;
    }
    if (profile.isLocalUser) ApplyLocalProfile(info);
    return true;
}

void Adapter::ApplyLocalProfile(const PlayerInfo& info) {
    // This string is the key the record is stored under; another one would make the check below
    // miss the records players already have.
    constexpr const char* kHasTeamLocks = "UseEnergySystem";
    PlayerAccount& account = *PlayerAccount::Instance();
    const UserDataRecords playerData = info.UserData.value_or(UserDataRecords());
    account.OnTitleDataReceived();

    // The chosen name can differ from the stored one, for example when a Facebook name takes
    // precedence over an older title name. It is then sent to the backend.
    if (userProfile->userAccountInfo.TitleInfo.DisplayName != userProfile->userDisplayName) {
        SetUserDisplayName(userProfile->userDisplayName, {}, {});
    }
    // The IDs may also differ for an account without Facebook; SetUserFacebookID then returns
    // without sending anything.
    if (account.GetLocalUserData("FacebookID") != userProfile->FacebookID()) {
        SetUserFacebookID(*userProfile);
    }
    account.SetLocalUserAvatarURL();
    account.UpdateLocalUserAvatar();
    if (userProfile->IsFacebookAccount()) account.UpdateFacebook();

    // The inventory comes before the teams, which would otherwise lose their bought characters.
    account.OnUserInventoryChanged();
    account.OnVirtualCurrencyChanged();
    account.OnAccountInfoUpdated();
    account.GetNotifications();
    account.OnUserDataReceived(playerData, info.UserReadOnlyData.value_or(UserDataRecords()));

    // Tested before the record is written below, so that the unlocking step still sees a player
    // who has none.
    if (!account.GetLocalUserData(kHasTeamLocks)) {
        TeamManager::Instance()->UpdateUnlockTeamsOnce(playerData);
    }
    account.UpdatePlayerData(kHasTeamLocks, "true");
}

// The first name that isn't empty wins, in the order of the list, so a Facebook name hides all the
// others. If all five are empty, a BackendId of 7F gives "Guest_7F".
std::string Adapter::GetDisplayUserName(const GameEnginePlayerAccountProfile& profile) const {
    const UserAccountInfo& info = profile.userAccountInfo;
    const bool usesGameServices = profile.IsGooglePlayAccount() || profile.IsGameCenterAccount();
    const std::string gameServicesName =
        usesGameServices ? GameEngineGameCenter::Instance()->GetLocalPlayerName() : "";
    for (const std::string& name : {info.FacebookInfo.FullName, gameServicesName,
                                    info.TitleInfo.DisplayName, info.Username, autoPlayClientID}) {
        if (!name.empty()) return name;
    }
    return "Guest_" + info.BackendId;
}

// Works in two steps: a server script verifies the name, then the name it allows is stored. If the
// script turns "Bob" into "B**", then "B**" is stored and passed to onSuccess. If the script
// fails, nothing is stored.
void Adapter::SetUserDisplayName(const std::string& name,
                                 const AccountCallback<std::string>& onSuccess, OnError onError) {
    const auto onVerified = [=, this](const Json& result) {
        std::string allowed;
        // An answer without a DisplayName counts as consent to the requested name.
        if (!GameEngineDictionaryExtensions::TryGetValue(result, "DisplayName", allowed)) {
            allowed = name;
        }
        if (allowed != name) LogWarning("SetUserDisplayName: '{}' forced to '{}", name, allowed);
        const auto onStored = [=, this](const Json&) {
            // The local name changes only once the backend has stored it, so a failed request
            // leaves the old one in place.
            userProfile->userDisplayName = allowed;
            CallIfSet(onSuccess, allowed);
        };
        SendRequest(request::kSetDisplayName, {{"DisplayName", allowed}}, onStored,
                    Warning("SetUserDisplayName", onError));
    };
    PlayerAccount::Instance()->ExecuteServerScript(
        "VerifyUserDisplayName", {{"DisplayName", name}}, onVerified,
        [onError](const auto& error) { CallIfSet(onError, BackendErrorOf(error)); });
}

void Adapter::SetUserFacebookID(const GameEnginePlayerAccountProfile& profile) {
    if (!profile.IsFacebookAccount()) return;
    UpdateUserData({{"FacebookID", profile.userAccountInfo.FacebookInfo.FacebookId}}, "Public", {},
                   {});
}

// The caller learns nothing of the outcome; a failure is only logged.
void Adapter::SetUserAvatarURL(const std::string& url) {
    SendRequest(request::kSetAvatarUrl, {{"ImageUrl", url}}, {}, [](const BackendError&) {
        LogError("SetUserAvatarURL: failed to update avatar URL");
    });
}

void Adapter::AddAndroidDevicePushNotificationRegistration(const std::string& deviceToken,
                                                           bool sendConfirmation,
                                                           const OnSuccess& onSuccess,
                                                           OnError onError) {
    SendRequest(
        request::kRegisterPushToken,
        {{"DeviceToken", deviceToken}, {"SendPushNotificationConfirmation", sendConfirmation}},
        AccountCallback<Json>([onSuccess](const Json&) { CallIfSet(onSuccess); }),
        std::move(onError));
}

}  // namespace dravelin
