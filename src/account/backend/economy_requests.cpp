#include <utility>

#include "account/backend/requests.h"
#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/items/store.h"
#include "framework/helpers/numbers.h"
#include "platform/formats/log.h"

namespace dravelin {

using Adapter = GameEnginePlayerAccountBackend;

void Adapter::UpdateUserEconomy(const GameEnginePlayerAccountProfile& profile,
                                const OnSuccess& onSuccess, OnError onError) {
    const auto onInfo = [onSuccess](const PlayerInfo& info) {
        PlayerAccount::Instance()->UpdateLocalEconomy(
            info.UserInventory, info.UserVirtualCurrency,
            info.UserVirtualCurrencyRechargeTimes.value_or(RechargeTimes()));
        CallIfSet(onSuccess);
    };
    const Json flags = {{"GetUserVirtualCurrency", true}, {"GetUserInventory", true}};
    SendRequest<PlayerInfo>(
        request::kGetPlayerInfo,
        {{"BackendId", profile.userPlayerAccountID}, {"InfoRequestParameters", flags}}, onInfo,
        Warning("UpdateUserEconomy", std::move(onError)));
}

void Adapter::UpdateUserInvectory(const OnSuccess& onSuccess, OnError onError) {
    const auto onInventory = [onSuccess](const InventoryAnswer& answer) {
        LogInfo("UpdateUserInventory: -> ReceviedInventory");
        PlayerAccount::Instance()->UpdateLocalEconomy(answer.Inventory, std::nullopt, {});
        CallIfSet(onSuccess);
    };
    SendRequest<InventoryAnswer>(request::kGetInventory, Json::object(), onInventory,
                                 Warning("UpdateUserInvectory", std::move(onError)));
}

void Adapter::UpdateCatalogItems(const OnSuccess& onSuccess, const OnError& onError) {
    if (ErrorIfNotLoggedIn("UpdateCatalogItems", onError)) return;
    const auto onCatalog = [onSuccess](const CatalogAnswer& answer) {
        PlayerAccount::Instance()->catalogItems = answer.Catalog;
        CallIfSet(onSuccess);
    };
    SendRequest<CatalogAnswer>(request::kGetCatalog, {{"CatalogVersion", request::kCatalogVersion}},
                               onCatalog, Warning("UpdateCatalogItems", onError));
}

void Adapter::GetStore(const std::string& storeID, AccountCallback<StoreAnswer> onSuccess,
                       OnError onError) {
    SendRequest<StoreAnswer>(request::kGetStore,
                             {{"CatalogVersion", request::kCatalogVersion}, {"StoreId", storeID}},
                             std::move(onSuccess), Warning("GetStore", std::move(onError)));
}

void Adapter::ConsumeItem(const GameEngineItemInstance& instance, OnSuccess onSuccess,
                          OnError onError) {
    const Json fields = {{"ItemInstanceId", instance.instanceId}, {"ConsumeCount", 1}};
    instance.itemDefinition->ConsumeInstance(instance);
    const auto onConsumed = [this, onSuccess = std::move(onSuccess)](const Json&) {
        UpdateUserInvectory({}, {});
        CallIfSet(onSuccess);
    };
    SendRequest(request::kConsumeItem, fields, onConsumed,
                Warning("ConsumeItem", std::move(onError)));
}

void Adapter::PurchaseItem(const GameEngineItemDefinition& item,
                           const GameEngineStoreItemPrices& prices,
                           const GameEngineStoreItem* storeItem,
                           AccountCallback<PurchaseAnswer> onSuccess, OnError onError) {
    Json fields = {{"ItemId", item.itemID},
                   {"VirtualCurrency", prices.purchaseCurrencyID},
                   {"Price", prices.purchasePrice}};
    if (storeItem) fields["StoreId"] = storeItem->store->storeID;

    const auto onBought = [=, this,
                           onSuccess = std::move(onSuccess)](const PurchaseAnswer& answer) {
        ApplyPurchase(answer, prices.purchaseCurrencyID);
        // It is bought, even should the fresh balances not arrive.
        const auto finish = [=](const auto&...) { CallIfSet(onSuccess, answer); };
        UpdateUserEconomy(*userProfile, finish, finish);
    };
    SendRequest<PurchaseAnswer>(request::kPurchaseItem, fields, onBought,
                                Warning("PurchaseItem", std::move(onError)));
}

void Adapter::ApplyPurchase(const PurchaseAnswer& answer, const std::string& currency) {
    double paid = 0;
    for (const ItemInstance& instance : answer.Items) {
        paid += instance.UnitPrice.value_or(0);
        if (auto* item = Items::Instance()->GetItemDefinitionByID(instance.ItemId)) {
            item->AddInstance(instance);
        }
    }
    if (paid <= 0) return;
    const int balance = PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency);
    SetLocalVirtualCurrencyBalance(currency, SaturatedInt(balance - paid));
}

void Adapter::SetLocalVirtualCurrencyBalance(const std::string& code, int balance) {
    userProfile->userVirtualCurrency[code] = balance;
    PlayerAccount::Instance()->OnVirtualCurrencyChanged();
}

}  // namespace dravelin
