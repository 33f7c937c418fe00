/*
 * Turns catalog items into instances stored for the acting player, and takes uses of them away
 * again. Give builds an instance, merges it with one already owned or stores it, then credits the
 * bundle's currencies and gives its items in the same way, while Hand stores a single separate
 * instance. Give itself checks neither rank nor ownership, so RequireMayReceive has to come first
 * where they matter. Lookups hand out copies, so a changed instance lasts only once SetItem has
 * written it back.
 */
#include "server/economy/inventory.h"

#include <algorithm>
#include <iterator>

#include "server/core/secrets.h"
#include "server/economy/wallet.h"

namespace dravelin::server {
namespace {

constexpr std::size_t kInstanceIdBytes = 8;
constexpr int kMaxUses = 1'000'000;

// The member pointer picks the id to compare: ItemId finds the first instance of a catalog item,
// ItemInstanceId one exact instance.
std::optional<ItemInstance> FindInstance(const Call& call, std::string ItemInstance::*member,
                                         std::string_view value) {
    const auto items = call.storage.Items(call.player, call.now);
    const auto found = std::ranges::find(items, value, member);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

ItemInstance NewInstance(const Call& call, const Item& item) {
    ItemInstance instance{item.ItemId, RandomHex(kInstanceIdBytes), item.UsageCount};
    // A stackable item needs a count for later copies to add to, so it gets 1 where the catalog
    // names none.
    if (item.IsStackable) instance.RemainingUses = item.UsageCount.value_or(1);
    if (item.UsagePeriodSeconds) {
        instance.Expiration = call.now + std::chrono::seconds(*item.UsagePeriodSeconds);
    }
    return instance;
}

ItemInstance AddToInventory(const Call& call, const Item& item) {
    ItemInstance instance = NewInstance(call, item);
    // An item that is not kept is answered but never stored; Give still hands out what it bundles.
    if (!item.Keep) return instance;
    if (auto owned = FindInstance(call, &ItemInstance::ItemId, item.ItemId)) {
        // A second copy adds its uses and its time to the first.
        if (instance.RemainingUses) {
            // With 3 uses left, a copy of 5 makes 8; 999,998 and 5 stop at 1,000,000.
            owned->RemainingUses =
                std::min(owned->RemainingUses.value_or(0) + *instance.RemainingUses, kMaxUses);
        }
        // Adds the new copy's whole period to the time still left: at 12:00, an item that ends at
        // 13:00 and is given again for two hours ends at 15:00. An owned copy without an end stays
        // without one.
        if (instance.Expiration && owned->Expiration) {
            *owned->Expiration += *instance.Expiration - call.now;
        }
        // The first copy keeps its instance id, and the id just drawn for the new one is dropped.
        instance = *owned;
    }
    call.storage.SetItem(call.player, instance);
    return instance;
}

}  // namespace

const Item& RequireItem(const Call& call, std::string_view itemId) {
    const Item* item = Find(call.content.items, itemId);
    Require(item, BackendError::kNotFound, "Item not found");
    return *item;
}

int RankOf(const Call& call) {
    return call.content.rules.RankFor(call.storage.Statistic(call.player, "XP"));
}

bool Owns(const Call& call, std::string_view itemId) {
    return FindInstance(call, &ItemInstance::ItemId, itemId).has_value();
}

void RequireMayReceive(const Call& call, const Item& item) {
    Require(RankOf(call) >= item.leastRank, BackendError::kNotAllowed,
            "This item needs rank " + std::to_string(item.leastRank));
    Require(item.IsStackable || !Owns(call, item.ItemId), BackendError::kNotAllowed,
            "You already own this item");
}

// Bundled items do not pass RequireMayReceive, so an owned one is merged rather than refused. The
// recursion ends only at items that bundle no others, so a bundle must not contain itself, even
// through another.
std::vector<ItemInstance> Give(const Call& call, const Item& item) {
    std::vector given{AddToInventory(call, item)};
    if (!item.Bundle) return given;
    for (const auto& [code, amount] : item.Bundle->currencies.value_or(CurrencyAmounts())) {
        Wallet(call).Credit(code, static_cast<int>(amount));
    }
    for (const std::string& id : item.Bundle->items) {
        auto bundled = Give(call, RequireItem(call, id));
        std::move(bundled.begin(), bundled.end(), std::back_inserter(given));
    }
    return given;
}

void Consume(const Call& call, std::string_view instanceId, int uses) {
    auto instance = FindInstance(call, &ItemInstance::ItemInstanceId, instanceId);
    Require(instance.has_value(), BackendError::kNotFound, "Item not found");
    // A trophy that could be thrown away could be won, and paid, again.
    const Item* item = Find(call.content.items, instance->ItemId);
    // An instance without a count is taken to have 0 uses, so any positive number is refused.
    Require(!(item && item->trophy) && uses <= instance->RemainingUses.value_or(0),
            BackendError::kNotAllowed, "The item has no such uses left");
    *instance->RemainingUses -= uses;
    // Using 2 of 3 stores the remaining 1; using the last one removes the instance, so none stays
    // behind with 0 uses.
    if (instance->RemainingUses == 0) return call.storage.RemoveItem(call.player, instanceId);
    call.storage.SetItem(call.player, *instance);
}

// Unlike Give, it never merges with an owned copy, since each instance carries custom data of its
// own.
ItemInstance Hand(const Call& call, const Item& item,
                  std::map<std::string, std::string> customData) {
    ItemInstance instance = NewInstance(call, item);
    instance.CustomData = std::move(customData);
    call.storage.SetItem(call.player, instance);
    return instance;
}

ItemInstance RequireInstance(const Call& call, std::string_view instanceId) {
    auto instance = FindInstance(call, &ItemInstance::ItemInstanceId, instanceId);
    Require(instance.has_value(), BackendError::kNotFound, "Item not found");
    return *instance;
}

std::optional<ItemInstance> FirstInstanceOf(const Call& call, std::string_view itemId) {
    return FindInstance(call, &ItemInstance::ItemId, itemId);
}

InventoryAnswer InventoryOf(const Call& call) {
    // One wallet serves both answers, so balances and recharge times come from the same recharge.
    const Wallet wallet(call);
    return {call.storage.Items(call.player, call.now), wallet.All(), wallet.Recharges()};
}

}  // namespace dravelin::server
