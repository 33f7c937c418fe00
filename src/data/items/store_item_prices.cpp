/*
 * Reduces a record's list of currency prices to the single price that the purchase rules read.
 */
#include "data/items/store_item_prices.h"

#include "framework/helpers/numbers.h"

namespace dravelin {

void GameEngineStoreItemPrices::SetFromVirtualCurrencyPrices(const CurrencyAmounts& prices) {
    if (prices.empty()) return;
    purchaseWithVirtualCurrency = true;
    purchaseAble = true;
    // For a list of 100 A and then 5 B, the price becomes 5 B.
    purchaseCurrencyID = prices.back().code;
    purchasePrice = SaturatedInt(prices.back().amount);
}

void GameEngineStoreItemPrices::SetFromCatalogItem(const CatalogItem& record) {
    SetFromVirtualCurrencyPrices(record.VirtualCurrencyPrices);
}

}  // namespace dravelin
