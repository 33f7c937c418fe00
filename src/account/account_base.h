#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_profile.h"
#include "account/account_results.h"
#include "account/account_reward.h"
#include "account/currency_configuration.h"
#include "account/notifications/notification.h"
#include "account/social/social_records.h"
#include "account/title_data/title_data.h"
#include "framework/core/singleton.h"
#include "platform/system/clock.h"

namespace dravelin {

class GameEngineItemDefinition;
class GameEngineMenu;
class GameEngineMenuManager;
class GameEngineOfferItem;
class PlayerAccount;
struct GameEngineStore;
struct GameEngineStoreItem;
struct GameEngineStoreItemPrices;

/// The one way to the backend. Nothing logs in by itself, and while nobody is logged in nothing is
/// sent. Every callback may be empty; one that reports a refusal on this device runs before the
/// call returns. A null profile stands for the local player's.
class GameEnginePlayerAccount : public GameEngineSingleton<PlayerAccount> {
public:
    static constexpr TemplateAttribute kTemplate{"PlayerAccount"};

    using OnSuccess = AccountCallback<>;
    using OnError = AccountCallback<GameEnginePlayerAccountError>;
    using OnBackendError = AccountCallback<BackendError>;
    using OnLogin = AccountCallback<GameEnginePlayerAccountLoginResult>;
    using OnResult = AccountCallback<GameEnginePlayerAccountExecuteServerScriptResult>;
    using OnScriptError = AccountCallback<GameEnginePlayerAccountErrorExecuteServerScript>;
    using OnPurchased = AccountCallback<GameEnginePurchaseItemResult>;
    using OnPurchaseError = AccountCallback<GameEnginePlayerAccountErrorPurchase>;
    using OnStoreUpdated = AccountCallback<std::string>;
    /// Null for no picture.
    using OnPicture = AccountCallback<TextureRef>;
    using Profile = const GameEnginePlayerAccountProfile*;
    /// Without a list, every store.
    using StoreFilter = std::optional<std::vector<std::string>>;

    PlayerAccountProfile userProfile;
    /// Replaced as a whole at every login.
    PlayerAccountTitleData titleData;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    // Logging in (session/). Whatever reaches the backend also raises the two login events.

    /// Hears "CONNECTING" and "LOADING PROFILE".
    AccountCallback<std::string> onLoginStatusCallback;
    /// The build is older than `requiredGameVersion`, so the last login was refused.
    bool invalidGameVersion = false;
    std::string requiredGameVersion = "0.0.0";
    std::string recommendedGameVersion = "0.0.0";

    /// As this device, which makes a guest account the first time.
    virtual void Login(OnLogin onSuccess = {}, OnError onError = {});
    /// These three also link this device to the account that they reach. The last two join their
    /// identity to the current account when it has none of its own.
    virtual void LoginWithBrenvoltixID(const std::string& userName, const std::string& password,
                                       OnLogin onSuccess, OnError onError);
    virtual void LoginWithFacebook(const OnLogin& onSuccess, const OnError& onError);
    virtual void LoginWithGooglePlay(OnLogin onSuccess, OnError onError);
    void FacebookLoginUser(bool loginToBackend, const OnLogin& onSuccess, const OnError& onError);
    /// Renews the social network's own login.
    virtual void UpdateFacebook();
    /// Gives the current account a user name, a password and a mail address.
    virtual void AddBrenvoltixID(
        const std::string& userName, const std::string& password, const std::string& mail,
        AccountCallback<GameEnginePlayerAccountAddBrenvoltixIDResult> onSuccess, OnError onError);
    /// Ends logged in as a new guest.
    virtual void LogOut(AccountCallback<GameEnginePlayerAccountLogOutResult> onSuccess,
                        OnError onError);
    virtual void SendRecoveryMail(
        const std::string& mail,
        AccountCallback<GameEnginePlayerAccountSendRecoveryMailResult> onSuccess, OnError onError);
    void LoginStatus(const std::string& status) const { CallIfSet(onLoginStatusCallback, status); }
    virtual void OnPlayerLoggedIn(const GameEnginePlayerAccountLoginResult& result);

    // The session (session/)

    /// The backend has rejected the session.
    bool invalidSession = false;
    /// Absent until the first login is complete.
    std::optional<LocalTime> loginTime;
    int loginSessionDurationInSeconds = 30;
    bool reloginReasonReported = false;

    virtual bool IsUserLoggedIn() const;
    bool IsGuest() const;
    virtual bool IsSessionInValid() const { return invalidSession; }
    /// Afterwards nobody is logged in.
    void InvalidateSession();
    virtual bool InternetReachable() const;
    /// While a spinner shows, a reason is only reported and the answer false, unless `checkOnly`.
    virtual bool IsReLoginRequired(bool realtimeMustBeConnected, bool checkOnly);
    /// Once from one `Login` to the next.
    void ReportRelogin(const std::string& reason);
    /// Runs every second, and raises `onReLoginRequired` for as long as a reason holds.
    virtual void LoginCheck();
    /// Leaves for `menu`, the title screen, which logs in again.
    virtual void Relogin(GameEngineMenuManager& menuManager, GameEngineMenu* menu);

    // Errors (session/)

    /// Each logs the message. Code 1100 marks the session as invalid.
    GameEnginePlayerAccountError FormatError(const BackendError& error);
    GameEnginePlayerAccountError FormatError(std::string text);
    virtual void FormatError(GameEnginePlayerAccountError& record, const BackendError& error);
    virtual void FormatError(GameEnginePlayerAccountError& record, std::string text);
    virtual void HandleError(GameEnginePlayerAccountError& record);
    /// True when nothing may be sent; `onError` has then heard why.
    bool ErrorOnInvalidState(const OnScriptError& onError);
    bool ErrorOnInvalidState(const OnError& onError);
    bool ErrorOnInvalidState(const OnBackendError& onError);
    bool ErrorOnInvalidState() const { return !IsUserLoggedIn() || IsSessionInValid(); }

    // Server-side functions (player/)

    /// `arguments` is an object, or null for none. The inventory, data and statistics in the result
    /// are applied before `onResult`, and a result with "Iterate" is followed by another call.
    virtual void ExecuteServerScript(std::string_view function, const Json& arguments,
                                     const OnResult& onResult, const OnScriptError& onError);
    /// Reads the result as a record, and neither applies nor repeats anything. Callers include
    /// account/player/function_result.h.
    template <class Record>
    void ExecuteServerScript(std::string_view function, const Json& arguments,
                             AccountCallback<std::optional<Record>> onResult,
                             const OnScriptError& onError);
    /// Adds the keys that every function gets, where the caller has not set them.
    virtual Json ExecuteServerScriptBuildArguments(Json arguments) const;
    /// Throws `GameEngineJson::Error`, with nothing applied, for a value of the wrong form.
    virtual void ExecuteServerScriptParseResultArguments(const Json& result);

    // Title data and player data (player/)

    virtual void InitializeTitleData() { titleData = {}; }
    /// Replaces `titleData` from JSON texts by key. Throws `GameEngineJson::Error`, and keeps the
    /// old record, when one of them is malformed.
    void TitleDataReceived(const std::map<std::string, std::string>& texts);
    /// The text of one object with these JSON texts as its members; empty ones are left out.
    static std::string JSONDictionaryToJSONString(const std::map<std::string, std::string>& texts);
    virtual void OnUserDataReceived(const UserDataRecords& /*userData*/,
                                    const UserDataRecords& /*userReadOnlyData*/) {}
    /// Public data, readable here at once. Neither callback runs while nobody is logged in.
    void UpdatePlayerData(std::string key, std::string value);
    virtual void UpdatePlayerData(const PlayerDataUpdate& update, OnSuccess onSuccess,
                                  OnBackendError onError);
    std::optional<std::string> GetLocalUserData(std::string_view key,
                                                Profile profile = nullptr) const;
    std::optional<std::string> GetLocalReadOnlyUserData(std::string_view key,
                                                        Profile profile = nullptr) const;
    int GetPlayerStatisticValue(std::string_view name, int defaultValue,
                                Profile profile = nullptr) const;
    /// Reads the local profile afresh.
    void UpdateAccountData(
        AccountCallback<GameEnginePlayerAccountUpdateAccountDataResult> onSuccess, OnError onError);
    /// What is public of another player.
    virtual void GetPlayerProfile(const std::string& playerID,
                                  AccountCallback<PlayerAccountProfile> onSuccess, OnError onError);

    // Players' pictures (player/)

    static constexpr std::string_view kProfilePictureFile = "profileImage.png";
    TextureRef userDefaultProfilePicture;
    /// By address.
    std::map<std::string, TextureRef> avatarCache;

    void InitializeAvatarCache() { avatarCache.clear(); }
    /// Empty for none.
    std::string GetLocalUserAvatarURL() const;
    /// Tells the backend that address.
    void SetLocalUserAvatarURL();
    void UpdateLocalUserAvatar();
    /// An empty or a cached address is answered before the call returns.
    static void GetAvatarFromURL(const std::string& url, const OnPicture& onPicture);
    static void GetUserFacebookAvatar(const std::string& facebookID, const OnPicture& onPicture);
    /// Gives the profile the local user's saved picture, if there is one.
    void GetCachedProfilePicture(GameEnginePlayerAccountProfile& profile) const;

    // Balances and inventory (economy/)

    std::vector<GameEnginePlayerAccountCurrencyConfiguration> currencyConfiguration;
    std::vector<std::string> listPurchaseCurrencies;

    void InitializeCurrency();
    /// Null for an unknown code.
    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(
        std::string_view code) const;
    /// The first configured currency that the bundle holds, or null.
    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(
        const CurrencyAmounts& bundleCurrencies) const;
    int GetVirtualCurrencyBalance(std::string_view code, Profile profile = nullptr) const;
    bool IsFundable(std::string_view code, int price) const;
    bool IsItemFundable(const GameEngineItemDefinition& item,
                        const GameEngineStoreItemPrices& prices) const;
    /// Replaces the inventory if one is given, and balances and recharge times if balances are.
    virtual void UpdateLocalEconomy(std::optional<std::vector<ItemInstance>> inventory,
                                    std::optional<Balances> balances, RechargeTimes rechargeTimes);
    /// Reads the inventory afresh.
    virtual void UpdateUserInventory();
    /// Hands the profile's inventory to the item definitions.
    virtual void OnUserInventoryChanged();
    /// The instance is in the inventory when `onSuccess` runs.
    virtual void GrantItem(const GameEngineItemDefinition& item,
                           AccountCallback<GameEnginePlayerAccountGrantItemResult> onSuccess,
                           const OnScriptError& onError);
    /// Takes one use at once on this device, which may remove `instance`, then on the backend.
    virtual void ConsumeItem(const GameEngineItemInstance& instance, OnSuccess onSuccess,
                             OnError onError);
    virtual void RewardGrantableItem(const GameEngineItemInstance& /*instance*/, bool /*reward*/,
                                     const OnSuccess& /*onSuccess*/, const OnError& /*onError*/) {}

    // Buying (economy/). One purchase at a time: a second takes over the first one's outcome.

    virtual void PurchaseItem(const GameEngineStoreItem& storeItem, OnPurchased onSuccess,
                              OnPurchaseError onError);
    /// At the catalog's price.
    virtual void PurchaseItem(GameEngineItemDefinition& item, OnPurchased onSuccess,
                              OnPurchaseError onError);

    // Catalog and stores (economy/). A login fetches them, but may end before they are in.

    std::vector<CatalogItem> catalogItems;
    /// Each lasts for the run; a refresh replaces its items.
    std::vector<std::shared_ptr<GameEngineStore>> stores;

    void CreateStores() { stores.clear(); }
    GameEngineStore& AddStore(const std::string& storeID);
    /// Null for an unknown id.
    GameEngineStore* GetStore(std::string_view storeID) const;
    void UpdateCatalog(const OnSuccess& onSuccess, OnError onError,
                       const OnStoreUpdated& onStoreUpdated);
    void UpdateStores(const OnStoreUpdated& onStoreUpdated);
    virtual void OnCatalogItemsReceived();
    bool CanPurchaseAnyItemWithVirtualCurrency(const StoreFilter& storeIDs,
                                               const std::vector<std::string>& codes) const;
    /// With any of the configured currencies.
    bool CanPurchaseAnyItemWithCashVirtualCurrency(const StoreFilter& storeIDs) const;

    // Offers (economy/). The header's button shows the predefined ones and the player's in turn.

    /// Those of which the player holds an instance.
    std::vector<GameEngineOfferItem*> availableOffers;
    GameEngineOfferItem* activeOffer = nullptr;
    int countPredefinedOffers = 0;
    int nextPredefinedOfferIndex = 0;

    void UpdateOffers();
    void SelectInitialOffer();
    /// Raises the event for what the button shows now.
    void UpdateActiveOffer();
    int GetCountOffers(bool forOfferButton) const;
    virtual GameEngineOfferItem* GetPopupableOffer();
    /// The eligible neighbour, round the ends of the list; null when no offer is eligible.
    GameEngineOfferItem* GetNextOffer(const GameEngineOfferItem* offer) const;
    GameEngineOfferItem* GetPrevOffer(const GameEngineOfferItem* offer) const;

    // Rewards (economy/)

    std::vector<GameEngineRewardItem*> availableRewards;

    void UpdateRewards();
    virtual std::optional<GameEnginePlayerAccountReward> GetPopupableReward();
    /// An empty name leaves that report out.
    void WriteRewardEvent(std::string_view analytics, std::string_view playerEvent,
                          const std::string& itemID);

    // The copy of name and balances for playing offline (economy/)

    void UpdateOfflineStorage();
    std::string GetOfflineUserDisplayName() const;
    int GetOfflineCurrency(const std::string& code) const;
    /// False, with nothing changed, when the copy has too little. The next login settles it.
    bool OfflineCoinUsage(const std::string& code, int amount);
    void SyncOfflineStorage();

    // Event collections (title_data/events.cpp)

    /// A "GetEventCollections" request is under way.
    bool isUpdatingEventCollections = false;
    /// Names of collections and leaderboards that count as expired, for trying things out.
    std::vector<std::string> DEBUG_ExpireEvents;

    /// Starts listening for title data.
    void InitializeEvents();
    /// Restarts the expiry checks, and refreshes every collection.
    virtual void EventsTitleDataReceived();
    /// Refreshes the collections when one has expired; run every Network.EventsUpdateRate seconds.
    virtual void PeriodicallyUpdateExpiredEventCollections();
    /// Links the events to their collections and asks when their leaderboards reset.
    virtual void ParseEventCollections();
    bool HasAnyEventCollectionExpired();
    /// Whether the refreshed collection differs from the one of that name, or is new.
    bool EventCollectionChanged(EventCollection& collection);
    bool EventCollectionsChanged(std::vector<EventCollection>& collections);
    void DirtyAllEventCollections(bool dirty);
    /// The result object of the server's "GetEventCollections".
    void GetEventCollections(const AccountCallback<Json>& onSuccess, const OnSuccess& onFailure);
    /// At most one refresh at a time, and only while logged in.
    void UpdateEventCollections();

    // Leaderboards (social/leaderboards.cpp)

    /// By statistic; kept for the run.
    std::map<std::string, GameEnginePlayerAccountLeaderboardResults> leaderboardCache;
    /// By statistic.
    std::map<std::string, UtcTime> leaderboardCacheResetTime;

    virtual void InitializeLeaderboard();
    virtual GameEnginePlayerAccountLeaderboardEntry BuildLeaderboardEntry(
        const LeaderboardRow& row);
    /// The board's top and the page around the player.
    virtual void GetCombinedLeaderboardEntries(
        const std::string& statistic,
        const std::function<void(const LeaderboardAnswer& leaderboard,
                                 const LeaderboardAnswer& player)>& onSuccess,
        const OnScriptError& onError);
    /// Drops the cached board and fetches it again, for whoever asks next.
    virtual void ClearAndUpdateLederboard(const std::string& statistic);
    /// The cached board, which is fetched again behind the caller's back once it is too old.
    virtual std::optional<GameEnginePlayerAccountLeaderboardResults> GetCachedLeaderboardEntries(
        const std::string& statistic);
    /// With `useCached`, a board younger than Network.LeaderboardMaxAge comes at once.
    virtual void GetLeaderboardEntries(
        const std::string& statistic, bool useCached,
        const AccountCallback<GameEnginePlayerAccountLeaderboardResults>& onSuccess,
        const OnError& onError);
    virtual std::optional<UtcTime> GetCachedResetTime(const std::string& statistic);
    bool CacheExpired(const std::string& statistic) const;
    /// The player's past games of an event against others.
    virtual void GetEventHistory(
        const std::string& eventID,
        const AccountCallback<GameEnginePlayerAccountGetHistoryResult>& onSuccess,
        const OnScriptError& onError);

    // Other players (social/)

    /// By player id or mail address.
    virtual void AddFriend(const std::string& playerMatchString, const OnSuccess& onSuccess,
                           const OnBackendError& onError);
    virtual void RemoveFriend(const std::string& playerID, OnSuccess onSuccess,
                              OnBackendError onError);
    virtual void InviteFacebookFriends() {}
    /// In the backend's order, social-network friends included.
    virtual void GetFriendsList(
        AccountCallback<GameEnginePlayerAccountFriendsListResults> onSuccess, OnError onError);
    /// When the leaderboard starts afresh, if ever. A cached time is told at once, and one that has
    /// passed is then followed by the new one.
    virtual void GetResetTime(const std::string& statistic,
                              const AccountCallback<std::optional<UtcTime>>& onTime,
                              const OnError& onError);

    // Notifications and title news (notifications/). Lists only grow until the next login.

    using NotificationRef = std::shared_ptr<GameEnginePlayerAccountNotification>;
    std::vector<NotificationRef> playerNotifications, titleNews;
    /// Ids shown since the application started; a new login keeps them.
    std::vector<std::string> notificationShownInSession;

    /// Starts both lists afresh and asks for the title's news.
    virtual void GetTitleNews();
    /// The player's notifications from read-only data.
    virtual void GetNotifications();
    /// Adds those of a JSON list whose ids are new.
    virtual void UpdateNotifications(const std::string& json);
    /// Only while logged in; `onUpdated` runs once the answer has been applied.
    virtual void CheckForNotifications(OnSuccess onUpdated);
    /// Announces it when it may show now.
    void UpdateNotification(GameEnginePlayerAccountNotification& notification);
    bool HasNotificationWithID(std::string_view id) const;
    /// The first that may show now, the player's before the news.
    virtual NotificationRef GetNotificationForTypes(NotificationType types);
    bool HasUnreadMessageCenterNotifications();
    bool HasMessageCenterContent();
    std::vector<NotificationRef> GetMessageCenterNotifications();

    // Events, which do not create the account

    static Event<>& onAccountInfoUpdated() { return events().accountInfoUpdated; }
    static Event<>& onInventoryUpdated() { return events().inventoryUpdated; }
    /// Null when the button has no offer to show.
    static Event<GameEngineOfferItem*>& onOfferChanged() { return events().offerChanged; }
    static Event<int>& onPredefinedOfferChanged() { return events().predefinedOfferChanged; }
    static Event<>& onOfferReceived() { return events().offerReceived; }
    static Event<>& onRewardReceived() { return events().rewardReceived; }
    static Event<>& onTitleDataReceived() { return events().titleDataReceived; }
    static Event<>& onEventCollectionsUpdated() { return events().eventCollectionsUpdated; }
    static Event<const GameEnginePlayerAccountNotification&>& onNotificationReceived() {
        return events().notificationReceived;
    }
    static Event<>& onVirtualCurrencyChanged() { return events().virtualCurrencyChanged; }
    static Event<GameEngineItemDefinition&>& onItemPurchased() { return events().itemPurchased; }
    /// These two end every login, also a failed one.
    static Event<>& onPlayerLogin() { return events().playerLogin; }
    static Event<const GameEnginePlayerAccountLoginResult&>& onPlayerLoginWithResult() {
        return events().playerLoginWithResult;
    }
    static Event<>& onRewardAvailable() { return events().rewardAvailable; }
    static Event<>& onReLoginRequired() { return events().reLoginRequired; }

    // What raises them

    virtual void OnAccountInfoUpdated() { onAccountInfoUpdated().Raise(); }
    void OnInventoryUpdated() { onInventoryUpdated().Raise(); }
    void OnOfferChanged(GameEngineOfferItem* offer) { onOfferChanged().Raise(offer); }
    void OnPredefinedOfferChanged(int index) { onPredefinedOfferChanged().Raise(index); }
    void OnOfferRecevied() { onOfferReceived().Raise(); }
    void OnRewardReceived() { onRewardReceived().Raise(); }
    /// Puts the title data into effect first.
    void OnTitleDataReceived();
    void OnNotificationReceived(const GameEnginePlayerAccountNotification& notification) {
        onNotificationReceived().Raise(notification);
    }
    void OnVirtualCurrencyChanged() { onVirtualCurrencyChanged().Raise(); }
    virtual void OnItemPurchased(GameEngineItemDefinition& item) { onItemPurchased().Raise(item); }
    virtual void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result);
    void OnRewardAvailable() { onRewardAvailable().Raise(); }
    void ReLoginRequired() { onReLoginRequired().Raise(); }

protected:
    struct Events : Service {
        Event<> accountInfoUpdated, inventoryUpdated, offerReceived, rewardReceived,
            titleDataReceived, eventCollectionsUpdated, virtualCurrencyChanged, playerLogin,
            rewardAvailable, reLoginRequired, spinWheelConfigurationReceived;
        Event<GameEngineOfferItem*> offerChanged;
        Event<int> predefinedOfferChanged;
        Event<const GameEnginePlayerAccountNotification&> notificationReceived;
        Event<GameEngineItemDefinition&> itemPurchased;
        Event<const GameEnginePlayerAccountLoginResult&> playerLoginWithResult;
    };

    static Events& events() { return Engine::Get<Events>(); }

private:
    const GameEnginePlayerAccountProfile& ProfileOrLocal(Profile profile) const {
        return profile ? *profile : userProfile;
    }

    /// The two ends of a login, as the adapter reports them.
    AccountCallback<bool> CompletingLogin(OnLogin onSuccess);
    OnBackendError Formatting(OnError onError);
    void InitializeFacebook();
    /// Initialises the social network if need be, activates the app and goes on with `next`.
    void WithFacebook(OnSuccess next, const OnSuccess& onUnavailable);
    BackendError InvalidStateError() const;
    /// A player event that also tells where in the menus it happened.
    void WriteMenuEvent(std::string_view eventName, Json body);

    void ExecuteServerScriptIterate(const std::string& function, const Json& arguments,
                                    const OnResult& onResult, const OnScriptError& onError,
                                    int iteration);
    /// One request, whose result is handed on as it is.
    void RequestFunction(const std::string& function, Json arguments, int iteration,
                         const OnResult& onResult, const OnScriptError& onError);
    static void ReportUnreadableResult(std::string_view function, std::string_view reason,
                                       const OnScriptError& onError);

    /// The two callbacks of one purchase, of which at most one is called, once.
    struct PendingPurchase {
        OnPurchased success;
        OnPurchaseError failed;
    };
    using Purchase = std::shared_ptr<PendingPurchase>;

    static Purchase SetPurchaseCallbacks(OnPurchased onSuccess, OnPurchaseError onError);
    static void PerformPurchaseCallback(PendingPurchase& purchase,
                                        const GameEnginePurchaseItemResult& result);
    static void PerformPurchaseCallbackFailed(PendingPurchase& purchase,
                                              const GameEnginePlayerAccountErrorPurchase& error);
    void PurchaseItemWithVirtualCurrency(GameEngineItemDefinition& item,
                                         const GameEngineStoreItemPrices& prices,
                                         const GameEngineStoreItem* storeItem,
                                         const Purchase& purchase);
    void RefusePurchase(PendingPurchase& purchase, std::string message, bool insufficientFunds);
    const GameEngineStore* FindStoreSellingFor(const StoreFilter& storeIDs,
                                               const std::vector<std::string>& codes) const;

    void SelectOffer();
    void SelectFirstElgiableOffer();
    void OnOfferSelected(GameEngineOfferItem* offer);
    void OnPredefinedOfferSelected();
    void SwitchActiveOffer() { SelectOffer(); }
    void RestartOfferTimer();

    Ticket offerTimer_;
    /// The repeating expiry check of the event collections.
    Ticket eventsTimer_;
};

}  // namespace dravelin
