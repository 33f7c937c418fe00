#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/account_error.h"
#include "account/account_profile.h"
#include "account/account_reward.h"
#include "account/currency_configuration.h"
#include "account/notifications/notification.h"
#include "account/title_data.h"
#include "framework/core/singleton.h"
#include "platform/system/json_fwd.h"

namespace dravelin {

class GameEngineItemDefinition;
class GameEngineOfferItem;
class PlayerAccount;
struct GameEngineItemInstance;
struct GameEngineStoreItemPrices;

/// Keys and values of player data, in the order in which they are written.
using PlayerDataUpdate = std::vector<std::pair<std::string, std::string>>;

/// The one way to the backend. While nobody is logged in, nothing is sent. Every callback may be
/// empty.
class GameEnginePlayerAccount : public GameEngineSingleton<PlayerAccount> {
public:
    static constexpr TemplateAttribute kTemplate{"PlayerAccount"};

    using OnSuccess = std::function<void()>;
    using OnResult = std::function<void(const Json& result)>;
    using OnError = std::function<void(const GameEnginePlayerAccountError&)>;

    PlayerAccountProfile userProfile;
    /// Replaced as a whole at every login.
    PlayerAccountTitleData titleData;

    // Session

    virtual bool IsUserLoggedIn() const { return false; }
    /// True when nothing may be sent; `onError` has then heard why.
    bool ErrorOnInvalidState(const OnError& onError) const;

    // Title data and player data

    /// Replaces `titleData` from JSON texts by key. Throws, and keeps the old record, when one of
    /// them is malformed.
    void TitleDataReceived(const std::map<std::string, std::string>& texts);
    /// Puts the title data into effect.
    void OnTitleDataReceived() { titleData.OnTitleDataReceived(); }
    virtual void OnUserDataReceived(const UserDataRecords& /*userData*/,
                                    const UserDataRecords& /*userReadOnlyData*/) {}
    void UpdatePlayerData(std::string key, std::string value);
    /// Neither callback runs while nobody is logged in.
    virtual void UpdatePlayerData(const PlayerDataUpdate& /*update*/, OnSuccess /*onSuccess*/,
                                  OnError /*onError*/) {}
    /// A null profile stands for the local player's, here and below.
    int GetPlayerStatisticValue(std::string_view name, int defaultValue,
                                const GameEnginePlayerAccountProfile* profile = nullptr) const;

    /// Calls a server-side function.
    virtual void ExecuteServerScript(std::string_view function, const Json& arguments,
                                     OnResult onResult, OnError onError);

    // Economy

    std::vector<GameEnginePlayerAccountCurrencyConfiguration> currencyConfiguration;
    /// Null for an unknown code.
    const GameEnginePlayerAccountCurrencyConfiguration* GetCurrencyConfiguration(
        std::string_view code) const;
    int GetVirtualCurrencyBalance(std::string_view code,
                                  const GameEnginePlayerAccountProfile* profile = nullptr) const;
    bool IsItemFundable(const GameEngineItemDefinition& item,
                        const GameEngineStoreItemPrices& prices) const;
    /// The instance arrives with the next inventory.
    void GrantItem(const GameEngineItemDefinition& item, OnSuccess onSuccess, OnError onError);
    /// Takes one use at once on this device, which may remove `instance`, then on the backend.
    virtual void ConsumeItem(const GameEngineItemInstance& instance, OnSuccess onSuccess,
                             OnError onError);

    // What may pop up over a menu next; nothing while nobody is logged in

    virtual std::shared_ptr<GameEnginePlayerAccountNotification> GetNotificationForTypes(
        NotificationType /*types*/) {
        return nullptr;
    }
    virtual std::optional<GameEnginePlayerAccountReward> GetPopupableReward() { return {}; }
    virtual GameEngineOfferItem* GetPopupableOffer() { return nullptr; }

    // Raised after the account has changed

    static Event<>& onInventoryUpdated() { return Engine::Get<Events>().inventoryUpdated; }
    static Event<>& onOfferReceived() { return Engine::Get<Events>().offerReceived; }
    static Event<>& onRewardReceived() { return Engine::Get<Events>().rewardReceived; }
    static Event<const GameEnginePlayerAccountNotification&>& onNotificationReceived() {
        return Engine::Get<Events>().notificationReceived;
    }

protected:
    struct Events : Service {
        Event<> inventoryUpdated, offerReceived, rewardReceived, spinWheelConfigurationReceived;
        Event<const GameEnginePlayerAccountNotification&> notificationReceived;
    };

    /// For a function whose result carries nothing of interest.
    void CallIfValid(std::string_view function, const Json& arguments, OnSuccess onSuccess,
                     OnError onError);
};

}  // namespace dravelin
