/*
 * Keeps the player's owned instances of one item definition. Instances come in through
 * AddInstance, GetConsumableItemInstance picks one to spend, and ConsumeInstance counts it down or
 * removes it. The ids of removed instances go into claimedInstances, so that a later AddInstance
 * cannot bring back a non-stackable one. The use and expiry queries read the same list, while the
 * offline unlock and the active flag live in the local plist.
 */
#include <algorithm>

#include "data/items/item_definition.h"
#include "data/items/item_registry.h"
#include "framework/helpers/clock_text.h"
#include "framework/helpers/numbers.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

std::string OfflineCacheKey(const std::string& itemID) { return "RewardOfflineCache_" + itemID; }

}  // namespace

bool GameEngineItemDefinition::unlockedOrOfflineCacheUnlocked() const {
    return unlocked() ||
           GameEngineStorage::Instance()->plist.getBool(OfflineCacheKey(itemID), false);
}

void GameEngineItemDefinition::SetCacheUnlockForOffline() const {
    if (!cacheUnlockForOffline) return;
    LogInfo("GameEngineItemDefinition: Save offline unlocked for {}", itemID);
    GameEngineStorage::Instance()->plist.setBool(OfflineCacheKey(itemID), true);
    GameEngineStorage::Instance()->Save();
}

void GameEngineItemDefinition::SetActive(bool active) {
    active_ = active;
    GameEngineStorage::Instance()->plist.setBool("ItemActive_" + name, active);
}

bool GameEngineItemDefinition::ShouldSyncItem() const {
    // Relies on the numeric order of ItemType: AlwaysUnlocked (0) and Purchasable (1) are left
    // out, everything from Rewardable (2) up passes.
    return !itemID.empty() && itemType >= ItemType::Rewardable &&
           rewardCondition.valueRequired >= 1;
}

void GameEngineItemDefinition::AddInstance(const ItemInstance& owned) {
    const std::string& id = owned.ItemInstanceId;
    const int uses = owned.RemainingUses.value_or(0);
    if (!isStackable && std::ranges::count(claimedInstances, id) > 0) {
        return LogWarning("GameEngineItemDefinition: skip already claimed item instance {}", id);
    }
    const auto known = std::ranges::find(instances, id, &GameEngineItemInstance::instanceId);
    if (known != instances.end()) {
        // A known id only has its uses refreshed; its expiration and custom data stay as first
        // added.
        known->usageLeft = uses;
        return LogWarning("GameEngineItemDefinition: skip already added item instance {}", id);
    }
    instances.push_back({this, id, uses, owned.Expiration, owned.CustomData});
}

void GameEngineItemDefinition::ConsumeInstance(const GameEngineItemInstance& instance) {
    // A copy, since `instance` may be an element of `instances`, which the erase below would
    // destroy before the id is used again.
    const std::string id = instance.instanceId;
    const auto owned = std::ranges::find(instances, id, &GameEngineItemInstance::instanceId);
    if (owned != instances.end()) {
        // A stackable instance with 3 uses drops to 2 and stays; one with 1 use drops to 0, is
        // erased and counts as claimed. A non-stackable one goes at once, whatever its uses.
        if (isStackable && --owned->usageLeft > 0) return;
        if (isStackable && owned->usageLeft < 0) {
            LogError("GameEngineItemDefinition: ConsumeInstance with negative usage left {}",
                     owned->usageLeft);
        }
        instances.erase(owned);
    }
    // Also reached when the instance was not in the list, so its id is still remembered.
    if (std::ranges::count(claimedInstances, id) == 0) claimedInstances.push_back(id);
}

GameEngineItemInstance* GameEngineItemDefinition::GetConsumableItemInstance() {
    for (GameEngineItemInstance& instance : instances) {
        // An instance that came without a use count holds 0 and is passed over. The pointer goes
        // into the vector, so adding or consuming instances can invalidate it.
        if (instance.usageLeft > 0) return &instance;
    }
    return nullptr;
}

int GameEngineItemDefinition::RemainingUses() const {
    if (!HasBundleContent()) {
        int uses = 0;
        for (const GameEngineItemInstance& instance : instances) uses += instance.usageLeft;
        return uses;
    }
    const std::vector<std::string>& ids = catalogItem_->Bundle->items;
    // A bundle has a use count only if it repeats a single item: {a, a} reports the uses of a, {a,
    // b} reports 0.
    if (ids.empty() || std::ranges::count(ids, ids.front()) != std::ssize(ids)) return 0;
    const auto* content = Items::Instance()->GetItemDefinitionByID(ids.front());
    // A bundle inside a bundle gives 0, which also keeps this call from recursing further.
    return content && !content->HasBundleContent() ? content->RemainingUses() : 0;
}

bool GameEngineItemDefinition::Expires() const {
    return !isStackable && !instances.empty() && instances.front().expiration;
}

int GameEngineItemDefinition::ExpiresInSeconds() const {
    // -1 means that nothing expires, 0 that the time has already passed.
    return Expires() ? SecondsUntil(*instances.front().expiration) : -1;
}

bool GameEngineItemDefinition::ExpireTimeLeft(std::string& text) const {
    const int seconds = std::max(ExpiresInSeconds(), 0);
    text = ClockText(std::chrono::seconds(seconds));
    return seconds > 0;
}

int GameEngineItemDefinition::SecondsUntil(UtcTime time) {
    const std::chrono::duration<double> left = time - Engine::Get<Clock>().UtcNow();
    return std::max(SaturatedInt(left.count()), 0);
}

}  // namespace dravelin
