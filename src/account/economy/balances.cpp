/*
 * Answers questions about the player's currencies and takes in new balances and inventory. Lookups
 * read the profile's last known values without asking the backend. New data goes through
 * UpdateLocalEconomy, which stores it first, then raises the matching events, and finally
 * refreshes the offline copy.
 */
#include <algorithm>
#include <utility>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "data/items/item_registry.h"
#include "platform/formats/json.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;
using Currency = GameEnginePlayerAccountCurrencyConfiguration;

// Appends without clearing the list, so a second call would enter each code twice.
void Account::InitializeCurrency() {
    for (const Currency& currency : currencyConfiguration) {
        listPurchaseCurrencies.push_back(currency.shortName);
    }
}

const Currency* Account::GetCurrencyConfiguration(std::string_view code) const {
    const auto found = std::ranges::find(currencyConfiguration, code, &Currency::shortName);
    return found != currencyConfiguration.end() ? &*found : nullptr;
}

// The order of the configuration decides, not that of the bundle: with GO configured before GE, a
// bundle of GE 5 and GO 100 yields GO. An amount of zero still counts as a match.
const Currency* Account::GetCurrencyConfiguration(const CurrencyAmounts& bundleCurrencies) const {
    for (const Currency& currency : currencyConfiguration) {
        if (std::ranges::count(bundleCurrencies, currency.shortName, &CurrencyAmount::code) > 0) {
            return &currency;
        }
    }
    return nullptr;
}

// A currency the profile has no entry for counts as a balance of 0.
int Account::GetVirtualCurrencyBalance(std::string_view code, Profile profile) const {
    const Balances& balances = ProfileOrLocal(profile).userVirtualCurrency;
    const auto found = balances.find(code);
    return found != balances.end() ? found->second : 0;
}

// An exact match is enough: a balance of 100 pays a price of 100.
bool Account::IsFundable(std::string_view code, int price) const {
    return GetVirtualCurrencyBalance(code) >= price;
}

bool Account::IsItemFundable(const GameEngineItemDefinition&,
                             const GameEngineStoreItemPrices& prices) const {
    return IsFundable(prices.purchaseCurrencyID, prices.purchasePrice);
}

// A missing inventory or balance means "unchanged", while an empty one clears what was there.
// Recharge times are taken over only together with balances.
void Account::UpdateLocalEconomy(std::optional<std::vector<ItemInstance>> inventory,
                                 std::optional<Balances> balances, RechargeTimes rechargeTimes) {
    if (inventory) {
        userProfile.userInventory = std::move(*inventory);
        OnUserInventoryChanged();
    }
    if (balances) {
        userProfile.userVirtualCurrency = std::move(*balances);
        userProfile.userVirtualCurrencyRechargeTimes = std::move(rechargeTimes);
        OnVirtualCurrencyChanged();
    }
    OnAccountInfoUpdated();
    UpdateOfflineStorage();
}

void Account::UpdateUserInventory() { Adapter::Instance()->UpdateUserInvectory({}, {}); }

// Rebuilds the registry's instances from the profile. The old ones must go first, or each call
// would add the same instances again. An entry whose ID has no definition is skipped but stays in
// the profile.
void Account::OnUserInventoryChanged() {
    Items& items = *Items::Instance();
    items.RemoveAllInstances();
    for (const ItemInstance& instance : userProfile.userInventory) {
        if (auto* item = items.GetItemDefinitionByID(instance.ItemId)) item->AddInstance(instance);
    }
    OnInventoryUpdated();
    // Rewards and offers are read from the registry, so they are updated after it has been
    // refilled.
    UpdateRewards();
    UpdateOffers();
}

void Account::GrantItem(const GameEngineItemDefinition& item,
                        AccountCallback<GameEnginePlayerAccountGrantItemResult> onSuccess,
                        const OnScriptError& onError) {
    if (ErrorOnInvalidState(onError)) return;
    ExecuteServerScript("GrantItem", {{"Item", item.itemID}}, WithEmptyResult(std::move(onSuccess)),
                        onError);
}

void Account::ConsumeItem(const GameEngineItemInstance& instance, OnSuccess onSuccess,
                          OnError onError) {
    Adapter::Instance()->ConsumeItem(instance, std::move(onSuccess),
                                     Formatting(std::move(onError)));
}

}  // namespace dravelin
