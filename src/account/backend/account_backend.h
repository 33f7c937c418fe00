#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_profile.h"
#include "account/account_results.h"
#include "framework/core/singleton.h"

namespace dravelin {

class GameEngineItemDefinition;
struct FriendsAnswer;
struct FunctionAnswer;
struct GameEngineItemInstance;
struct GameEngineStoreItem;
struct GameEngineStoreItemPrices;
struct LoginAnswer;
struct NewsAnswer;
struct PlayerInfo;
struct PurchaseAnswer;
struct StoreAnswer;

/// The one class that makes the backend's requests, for the account. A request that fails logs a
/// warning and hands on the backend's error as it is. Every callback may be empty. The answers are
/// in protocol/answers.h.
class GameEnginePlayerAccountBackend : public GameEngineSingleton<GameEnginePlayerAccountBackend> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEnginePlayerAccountBackend"};
    using OnSuccess = AccountCallback<>;
    using OnError = AccountCallback<BackendError>;
    /// Hears whether the backend made the account with this login.
    using OnLogin = AccountCallback<bool>;

    /// The account's own.
    PlayerAccountProfile* userProfile = nullptr;
    /// Told to the backend at the next login.
    std::string loginReason = "AppStart";
    /// Unless empty, it names everyone who would otherwise be shown as a guest.
    std::string autoPlayClientID;

    void OnCreate() override;

    // The session

    bool IsUserLoggedIn() const;
    bool IsGuest() const { return !userProfile->IsRegisteredAccount(); }
    void InvalidateBackendSession();
    /// True without a session; `onError` has then heard so.
    bool ErrorIfNotLoggedIn(std::string_view label, const OnError& onError) const;
    /// The secret that opens this device's account on this server. Never log or show it.
    std::string GetDeviceID() const;

    // Logging in. A success comes only after the whole profile is loaded.

    void Login(const OnLogin& onSuccess, const OnError& onError);
    void LoginWithBrenvoltixID(const std::string& userName, const std::string& password,
                               const OnLogin& onSuccess, const OnError& onError);
    /// With `createAccount`, an identity that the backend does not know joins the current account.
    void LoginWithFacebook(const std::string& accessToken, bool createAccount,
                           const OnLogin& onSuccess, const OnError& onError);
    void LoginWithGooglePlay(bool createAccount, const OnLogin& onSuccess, const OnError& onError);
    void LinkFacebookAccount(const std::string& accessToken, const OnLogin& onSuccess,
                             const OnError& onError);
    void LinkGooglePlayAccount(const OnLogin& onSuccess, const OnError& onError);
    void AddDeviceID();
    /// Then logs in as this device, and so as a new guest.
    void UnlinkDeviceID(const OnLogin& onSuccess, const OnError& onError);
    void AddBrenvoltixID(const std::string& userName, const std::string& password,
                         const std::string& mail, const OnSuccess& onSuccess, OnError onError);
    void SendRecoveryMail(const std::string& mail, OnSuccess onSuccess, OnError onError);
    /// Raises the account's login events with the error.
    void OnLoginError(const BackendError& error);

    // Profiles and data

    /// `profile` must last until one of the callbacks has run.
    void UpdateAccountInfo(PlayerAccountProfile& profile, const OnSuccess& onSuccess,
                           OnError onError);
    /// Applies the information to the profile and, for the local one, to the whole game.
    bool ReceivedAccountInfo(PlayerAccountProfile& profile, const PlayerInfo& info);
    std::string GetDisplayUserName(const GameEnginePlayerAccountProfile& profile) const;
    /// The server may change the name; `onSuccess` hears the one that was stored.
    void SetUserDisplayName(const std::string& name, const AccountCallback<std::string>& onSuccess,
                            OnError onError);
    /// Publishes the id, so that other players can load the picture.
    void SetUserFacebookID(const GameEnginePlayerAccountProfile& profile);
    void SetUserAvatarURL(const std::string& url);
    /// Lets the backend send push messages to this device.
    void AddAndroidDevicePushNotificationRegistration(const std::string& deviceToken,
                                                      bool sendConfirmation,
                                                      const OnSuccess& onSuccess, OnError onError);
    void GetTitleData(AccountCallback<std::map<std::string, std::string>> onSuccess,
                      OnError onError);
    void GetUserData(const std::vector<std::string>& keys,
                     AccountCallback<UserDataRecords> onSuccess, OnError onError);
    void GetUserReadOnlyData(const std::vector<std::string>& keys,
                             AccountCallback<UserDataRecords> onSuccess, OnError onError);
    /// The local profile changes at once, and stays so should the request fail. `permission` is
    /// "Public" or "Private".
    void UpdateUserData(const PlayerDataUpdate& updates, std::string_view permission,
                        OnSuccess onSuccess, OnError onError);
    void ExecuteServerScript(std::string_view function, const Json& arguments,
                             AccountCallback<FunctionAnswer> onSuccess, const OnError& onError);
    /// Only while logged in. Nobody hears the outcome.
    void WritePlayerEvent(std::string_view eventName, const Json& body);
    void GetTitleNews(AccountCallback<NewsAnswer> onSuccess, OnError onError);

    // Economy

    void UpdateUserEconomy(const GameEnginePlayerAccountProfile& profile,
                           const OnSuccess& onSuccess, OnError onError);
    void UpdateUserInvectory(const OnSuccess& onSuccess, OnError onError);
    /// Into the account's `catalogItems`.
    void UpdateCatalogItems(const OnSuccess& onSuccess, const OnError& onError);
    void GetStore(const std::string& storeID, AccountCallback<StoreAnswer> onSuccess,
                  OnError onError);
    virtual void ConsumeItem(const GameEngineItemInstance& instance, OnSuccess onSuccess,
                             OnError onError);
    /// Without a store item, from the catalog.
    virtual void PurchaseItem(const GameEngineItemDefinition& item,
                              const GameEngineStoreItemPrices& prices,
                              const GameEngineStoreItem* storeItem,
                              AccountCallback<PurchaseAnswer> onSuccess, OnError onError);
    /// On this device only.
    void SetLocalVirtualCurrencyBalance(const std::string& code, int balance);

    // Other players

    void GetFriendsList(const AccountCallback<FriendsAnswer>& onSuccess, const OnError& onError,
                        bool reauthenticateFacebookIfRequired);
    /// By player id, or else by mail address. For an empty text neither callback runs.
    void AddFriend(const std::string& playerMatchString, const OnSuccess& onSuccess,
                   const OnError& onError);
    void RemoveFriend(const std::string& playerID, OnSuccess onSuccess, OnError onError);
    void GetLeaderboardResetTime(const std::string& statistic,
                                 const AccountCallback<std::optional<UtcTime>>& onSuccess,
                                 OnError onError);

    // Helpers

    static Json GetPlayerCombinedInfoParameters(bool allInfos);
    static BackendError GenerateBackendError(std::string message, int code) {
        return {code, std::move(message)};
    }
    static void ShowErrorMessage(std::string_view label, const BackendError& error);

private:
    struct LoginAttempt {
        OnLogin onSuccess;
        OnError onError;
        bool newlyCreated = false;
    };

    /// False when the login is refused before it is sent; `onError` has then heard why.
    bool PrepareLogin(const OnError& onError);
    /// Sends a login, and on success also links this device unless it is the one logging in.
    void SendLogin(std::string_view request, Json fields, const OnLogin& onSuccess,
                   const OnError& onError, const OnSuccess& onAccountNotFound = {});
    void PerformPlayerLogin(const LoginAnswer& answer, const LoginAttempt& attempt);
    void LoadProfile(const LoginAttempt& attempt);
    void CompletePlayerLogin(const PlayerInfo& info, const LoginAttempt& attempt);
    void PlayerMaintenance(int count, const LoginAttempt& attempt);
    /// Ends a login with the error that it is given.
    OnError FailingLogin(OnError onError);
    void WithAccessCode(const AccountCallback<std::string>& onCode, OnError onError);

    void ApplyLocalProfile(const PlayerInfo& info);
    void ApplyPurchase(const PurchaseAnswer& answer, const std::string& currency);
};

}  // namespace dravelin
