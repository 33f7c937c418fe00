#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/item_definition.h"

namespace dravelin {

struct GameEngineStore;

/// An item as one store offers it, at that store's own price.
struct GameEngineStoreItem {
    GameEngineStoreItem(GameEngineStore& offeredBy, const StoreItem& record,
                        GameEngineItemDefinition& definition) {
        Set(offeredBy, record, definition);
    }

    /// Whatever the record leaves out stays as it was.
    void Set(GameEngineStore& offeredBy, const StoreItem& record,
             GameEngineItemDefinition& definition);

    bool IsMaxiumumOwned() const { return itemDefinition->IsMaxiumumOwned(&prices); }
    bool IsFundable() const { return itemDefinition->IsFundable(&prices); }
    bool CanPurchaseItem() const { return itemDefinition->CanPurchaseItem(&prices); }
    bool IsPurchasableWithVirtualCurrency() const {
        return itemDefinition->IsPurchasableWithVirtualCurrency(&prices);
    }
    bool CanPurchasableWithVirtualCurrency(const CurrencyFilter& virtualCurrencies = {}) const {
        return itemDefinition->CanPurchasableWithVirtualCurrency(&prices, virtualCurrencies);
    }

    GameEngineItemDefinition* itemDefinition = nullptr;
    GameEngineStore* store = nullptr;
    GameEngineStoreItemPrices prices;
    CustomData customData;
    bool visible = true;
};

struct GameEngineStore {
    std::string storeID;
    /// In the backend's order. Shared, because an open shop outlasts a refresh of the list.
    std::vector<std::shared_ptr<GameEngineStoreItem>> storeItems;

    std::shared_ptr<GameEngineStoreItem> GetStoreItem(std::string_view itemID) const;
    /// `categoriesFilter` is comma-separated; an empty one passes every item.
    bool CanPurchaseAnyItemWithVirtualCurrency(std::string_view categoriesFilter,
                                               const CurrencyFilter& virtualCurrencies = {}) const;
};

}  // namespace dravelin
