/*
 * Keeps the account's stores and item definitions in step with the backend's catalog and finds a
 * store that sells for given currencies. UpdateCatalog starts the work: once the catalog is in,
 * the stores are emptied and requested again, then catalog records are matched to definitions, and
 * the caller's success callback runs last. Each store has its own request and answer, which that
 * callback does not wait for. Stock looks items up by ID, so a store record needs its definition
 * registered first.
 */
#include <algorithm>
#include <utility>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "data/content/item_classes.h"
#include "data/items/item_registry.h"
#include "data/items/store.h"
#include "data/profile/game_profile.h"
#include "platform/formats/log.h"
#include "protocol/answers.h"

namespace dravelin {
namespace {

/// Null when the game has neither the item nor its class.
GameEngineItemDefinition* FindOrCreateDefinition(const CatalogItem& record) {
    Items& items = *Items::Instance();
    // A known ID returns early, so receiving the catalog again adds no second definition for it.
    if (auto* known = items.GetItemDefinitionByID(record.ItemId)) return known;
    auto created = CreateItemDefinition(record.ItemClass);
    if (!created) return nullptr;
    // The profile takes ownership, and the reference it gives back is what gets registered and
    // returned.
    GameEngineItemDefinition& item = GameProfile::Instance()->Keep(std::move(created));
    item.name = item.itemID = record.ItemId;
    items.AddItem(item);
    return &item;
}

void Stock(GameEngineStore& store, const StoreItem& record) {
    GameEngineItemDefinition* item = Items::Instance()->GetItemDefinitionByID(record.ItemId);
    if (!item) {
        return LogWarning(
            "GameEnginePlayerAccount: Store item '{}' for store '{}' not available in game client",
            record.ItemId, store.storeID);
    }
    // An item that is already listed is updated in place, so an answer naming it twice still gives
    // one entry.
    if (const auto listed = store.GetStoreItem(record.ItemId)) {
        return listed->Set(store, record, *item);
    }
    store.storeItems.push_back(std::make_shared<GameEngineStoreItem>(store, record, *item));
}

}  // namespace

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;

GameEngineStore* Account::GetStore(std::string_view storeID) const {
    // The projection works through the shared pointers, so the list is searched by ID without
    // dereferencing by hand.
    const auto found = std::ranges::find(stores, storeID, &GameEngineStore::storeID);
    return found != stores.end() ? found->get() : nullptr;
}

GameEngineStore& Account::AddStore(const std::string& storeID) {
    // Adding a known ID returns the existing store. The result stays valid when the list grows,
    // because the list holds pointers and not the stores themselves.
    if (GameEngineStore* known = GetStore(storeID)) return *known;
    return *stores.emplace_back(std::make_shared<GameEngineStore>(GameEngineStore{storeID}));
}

void Account::UpdateCatalog(const OnSuccess& onSuccess, OnError onError,
                            const OnStoreUpdated& onStoreUpdated) {
    // Captured by copy, since the caller's references may be gone when the answer comes.
    const auto onCatalog = [=, this] {
        UpdateStores(onStoreUpdated);
        OnCatalogItemsReceived();
        CallIfSet(onSuccess);
    };
    Adapter::Instance()->UpdateCatalogItems(onCatalog, Formatting(std::move(onError)));
}

void Account::OnCatalogItemsReceived() {
    // Only growth counts: going from 40 definitions to 42 processes the inventory again once,
    // while a refresh that adds none leaves it alone.
    const std::size_t knownBefore = Items::Instance()->items.size();
    for (const CatalogItem& record : catalogItems) {
        if (auto* item = FindOrCreateDefinition(record)) item->OnCatalogItemReceived(record);
    }
    // A login's inventory arrives first, when its rewards and offers may have no definition yet.
    if (Items::Instance()->items.size() > knownBefore) OnUserInventoryChanged();
}

void Account::UpdateStores(const OnStoreUpdated& onStoreUpdated) {
    for (const std::string& id : titleData.Stores) {
        GameEngineStore& store = AddStore(id);
        // Emptied before the login check, so without a login the stores exist but list nothing.
        store.storeItems.clear();
        if (!IsUserLoggedIn()) continue;
        const auto onStore = [&store, onStoreUpdated](const StoreAnswer& answer) {
            for (const StoreItem& record : answer.Store) Stock(store, record);
            CallIfSet(onStoreUpdated, store.storeID);
        };
        Adapter::Instance()->GetStore(id, onStore, [id](const BackendError&) {
            LogWarning("GameEnginePlayerAccount: Store '{}' not available", id);
        });
    }
}

const GameEngineStore* Account::FindStoreSellingFor(const StoreFilter& storeIDs,
                                                    const std::vector<std::string>& codes) const {
    for (const auto& store : stores) {
        // No filter admits every store, whereas a filter that is set but empty admits none.
        if (storeIDs && std::ranges::count(*storeIDs, store->storeID) == 0) continue;
        if (store->CanPurchaseAnyItemWithVirtualCurrency({}, codes)) return store.get();
    }
    return nullptr;
}

bool Account::CanPurchaseAnyItemWithVirtualCurrency(const StoreFilter& storeIDs,
                                                    const std::vector<std::string>& codes) const {
    const GameEngineStore* store = FindStoreSellingFor(storeIDs, codes);
    if (store) LogInfo("purchasable in store: {}", store->storeID);
    return store != nullptr;
}

bool Account::CanPurchaseAnyItemWithCashVirtualCurrency(const StoreFilter& storeIDs) const {
    return FindStoreSellingFor(storeIDs, listPurchaseCurrencies) != nullptr;
}

}  // namespace dravelin
