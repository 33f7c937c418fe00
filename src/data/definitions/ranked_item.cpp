/*
 * Adds a rank gate to the purchase checks of the base item: both must agree. The required rank
 * comes from the item's custom data in the catalog.
 */
#include "data/definitions/ranked_item.h"

#include "account/player_account.h"

namespace dravelin {

bool ItemDefinition::CanPurchasableWithVirtualCurrency(Prices prices,
                                                       const CurrencyFilter& currencies) const {
    return GameEngineRewardItem::CanPurchasableWithVirtualCurrency(prices, currencies) &&
           IsRankReached();
}

bool ItemDefinition::CanPurchaseItem(Prices prices) const {
    return GameEngineRewardItem::CanPurchaseItem(prices) && IsRankReached();
}

// A rank that is no number keeps the gate shut.
bool ItemDefinition::IsRankReached() const {
    // CustomData drops null members, so a "Rank" of null counts as absent and leaves the item
    // open.
    if (!itemCustomStoreData.Contains("Rank")) return true;
    const auto required = itemCustomStoreData.Int("Rank");
    // The bound is inclusive: a required rank of 5 admits a player of rank 5.
    return required && PlayerAccount::Instance()->userProfile.rank() >= *required;
}

}  // namespace dravelin
