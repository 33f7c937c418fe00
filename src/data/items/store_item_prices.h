#pragma once

#include <string>

#include "protocol/records.h"

namespace dravelin {

/// One price, against which every purchase rule is evaluated.
struct GameEngineStoreItemPrices {
    bool purchaseWithVirtualCurrency = false;
    std::string purchaseCurrencyID;
    /// Whether a price is set at all.
    bool purchaseAble = false;
    int purchasePrice = 0;

    void Reset() { *this = {}; }
    /// The last entry becomes the price; an empty list changes nothing.
    void SetFromVirtualCurrencyPrices(const CurrencyAmounts& prices);
    void SetFromCatalogItem(const CatalogItem& record);
};

}  // namespace dravelin
