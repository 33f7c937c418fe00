/*
 * Decides whether the player can buy an item, and how long until its currency recharges. Resolve
 * turns the optional prices argument into the price to judge, so a store can have its own price
 * checked by the same rules. CanPurchaseItem passes through CanPurchasableWithVirtualCurrency,
 * which joins the currency filter, the price flags, the ownership limit and the account's funds;
 * all of them must agree.
 */
#include <algorithm>

#include "account/player_account.h"
#include "data/items/item_definition.h"

namespace dravelin {

int GameEngineItemDefinition::availableInSeconds() const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    if (account.IsItemFundable(*this, catalogPrices)) {
        // 0 means affordable right now; -1 is given for a free item and, below, for a currency
        // without a recharge time.
        return catalogPrices.purchasePrice == 0 ? -1 : 0;
    }
    const auto& recharges = account.userProfile.userVirtualCurrencyRechargeTimes;
    const auto recharge = recharges.find(catalogPrices.purchaseCurrencyID);
    return recharge != recharges.end() ? SecondsUntil(recharge->second.RechargeTime) : -1;
}

bool GameEngineItemDefinition::IsAvailable(Prices) const {
    switch (itemAvailable) {
        case ItemAvailable::Always: return true;
        case ItemAvailable::OwnsInstance: return !instances.empty();
        case ItemAvailable::DoesntOwnInstance: return instances.empty();
        // The values that depend on currency end up here together with Never.
        default: return false;
    }
}

bool GameEngineItemDefinition::IsMaxiumumOwned(Prices) const {
    if (itemType == ItemType::AlwaysUnlocked) return true;
    // A non-stackable item blocks another purchase while it has time or uses left. Once both are
    // at 0, a leftover instance blocks it only under the once-only rules below.
    if (!isStackable && (ExpiresInSeconds() > 0 || RemainingUses() > 0)) return true;
    const bool onlyOnce = itemPurchasable == ItemAvailable::DoesntOwnInstance ||
                          itemPurchasable == ItemAvailable::DoesntOwnInstanceAndHasVirtualCurrency;
    return onlyOnce && !instances.empty();
}

bool GameEngineItemDefinition::IsPurchasableWithVirtualCurrency(Prices prices) const {
    const GameEngineStoreItemPrices& price = Resolve(prices);
    return itemType != ItemType::AlwaysUnlocked && price.purchaseAble &&
           price.purchaseWithVirtualCurrency;
}

bool GameEngineItemDefinition::CanPurchasableWithVirtualCurrency(
    Prices prices, const CurrencyFilter& currencies) const {
    // An unset filter accepts any currency, while one that is set but empty rejects them all.
    if (currencies && std::ranges::count(*currencies, Resolve(prices).purchaseCurrencyID) == 0) {
        return false;
    }
    return IsPurchasableWithVirtualCurrency(prices) && !IsMaxiumumOwned(prices) &&
           IsFundable(prices);
}

bool GameEngineItemDefinition::IsFundable(Prices prices) const {
    const GameEngineStoreItemPrices& price = Resolve(prices);
    return price.purchaseWithVirtualCurrency &&
           PlayerAccount::Instance()->IsItemFundable(*this, price);
}

// Virtual currency is the only way to pay.
bool GameEngineItemDefinition::CanPurchaseItem(Prices prices) const {
    return CanPurchasableWithVirtualCurrency(prices);
}

}  // namespace dravelin
