/*
 * Ties an item definition to one store's record and price, and searches a store's items by id or
 * for one the player can buy now.
 */
#include "data/items/store.h"

#include <algorithm>

#include "framework/helpers/misc.h"

namespace dravelin {

void GameEngineStoreItem::Set(GameEngineStore& offeredBy, const StoreItem& record,
                              GameEngineItemDefinition& definition) {
    itemDefinition = &definition;
    store = &offeredBy;
    prices.SetFromVirtualCurrencyPrices(record.VirtualCurrencyPrices);
    // If the text cannot be parsed, the earlier custom data stays, and the visibility below is
    // read from that.
    if (auto parsed = CustomData::Parse(record.CustomData)) customData = std::move(*parsed);
    // Must follow the custom data; without a "Visible" entry the earlier value holds, which is
    // true for a new item.
    visible = customData.Bool("Visible").value_or(visible);
}

std::shared_ptr<GameEngineStoreItem> GameEngineStore::GetStoreItem(std::string_view itemID) const {
    for (const auto& item : storeItems) {
        if (item->itemDefinition->itemID == itemID) return item;
    }
    return nullptr;
}

bool GameEngineStore::CanPurchaseAnyItemWithVirtualCurrency(
    std::string_view categoriesFilter, const CurrencyFilter& virtualCurrencies) const {
    return std::ranges::any_of(storeItems, [&](const auto& item) {
        const bool listed =
            categoriesFilter.empty() || GameEngineMisc::CommaSeparatedStringMatches(
                                            categoriesFilter, item->itemDefinition->itemCategory);
        // Evaluated only for listed categories, and the search ends at the first item that passes.
        // A store without items gives false.
        return listed && item->CanPurchasableWithVirtualCurrency(virtualCurrencies);
    });
}

}  // namespace dravelin
