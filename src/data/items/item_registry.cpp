/*
 * Registers the item definitions, finds them again by id or instance, and drives the rewards.
 * OnCreate feeds the profile's lists through AddItem into `items`, which the look-ups by id, the
 * inventory queries and the reward counting walk from front to back. AccountForReward counts
 * events and hands each item that reaches its goal to RewardUnlocked, which grants it and
 * announces it. Separately, UpdateMinMax gathers attribute ranges that
 * GetMinMaxForItemAndAttribute reads back.
 */
#include "data/items/item_registry.h"

#include <algorithm>

#include "account/player_account.h"
#include "account/services/game_center.h"
#include "data/profile/game_profile.h"
#include "economy/offers/offer_item.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

// The getter and the setter share this key; with another name, a mark stored by an earlier run
// would read as false.
constexpr const char* kNewRewardKey = "NewRewardAvailable";

std::string RangeKey(const GameEngineItemDefinition& item,
                     const GameEngineItemAttribute& attribute) {
    // Keeps equal attribute names apart by category: category "Ball" with attribute "Speed" gives
    // "Ball_Speed".
    return item.itemCategory + "_" + attribute.name;
}

template <class Item>
std::vector<Item*> OwnedOfType(const ItemList& items, ItemType type) {
    std::vector<Item*> owned;
    for (GameEngineItemDefinition* item : items) {
        if (item->itemType != type || item->instancesCount() == 0) continue;
        // The type value alone does not prove the class, so an item of another class is left out
        // instead of being cast blindly.
        if (auto* typed = dynamic_cast<Item*>(item)) owned.push_back(typed);
    }
    return owned;
}

}  // namespace

void GameEngineItems::AddItem(GameEngineItemDefinition& definition) {
    // Runs before the item joins the list, so look-ups made during InitItem do not find it yet.
    definition.InitItem();
    items.push_back(&definition);
}

GameEngineItemDefinition* GameEngineItems::GetItemDefinitionByID(std::string_view itemID) const {
    // If two items share an id, the one registered first is returned.
    const auto found = std::ranges::find(items, itemID, &GameEngineItemDefinition::itemID);
    return found != items.end() ? *found : nullptr;
}

GameEngineItemDefinition* GameEngineItems::GetItemDefinitionByInstanceID(
    std::string_view instanceID, const ItemList& definitions) const {
    for (GameEngineItemDefinition* definition : definitions) {
        for (const GameEngineItemInstance& instance : definition->instances) {
            if (instance.instanceId == instanceID) return definition;
        }
    }
    return nullptr;
}

void GameEngineItems::RemoveAllInstances() {
    for (GameEngineItemDefinition* item : items) item->RemoveAllInstances();
}

std::vector<GameEngineOfferItem*> GameEngineItems::GetAvailableOfferItems() const {
    return OwnedOfType<GameEngineOfferItem>(items, ItemType::Offer);
}

std::vector<GameEngineRewardItem*> GameEngineItems::GetAvailableRewardItems() const {
    return OwnedOfType<GameEngineRewardItem>(items, ItemType::Reward);
}

void GameEngineItems::AccountForReward(RewardConditionType type) {
    // A copy, since whoever hears of an unlock may register items.
    for (GameEngineItemDefinition* item : ItemList(items)) {
        RewardCondition& condition = item->rewardCondition;
        // The session flag stops further events from granting the item again, even while
        // unlocked() does not report the grant yet.
        if (item->unlocked() || item->rewardUnlockedInThisSession) continue;
        if (condition.rewardConditionType != type) continue;
        // With 3 required, the third event raises the count from 2 to 3 and unlocks. With 0
        // required, the first event makes it 1 and unlocks at once.
        if (++condition.valueCurrent >= condition.valueRequired) RewardUnlocked(*item, true);
    }
}

void GameEngineItems::RewardUnlocked(GameEngineItemDefinition& definition, bool byPlaying) {
    LogInfo("GameEngineItemManager: Reward '{}' unlocked", definition.itemID);
    // Comes before the grant, so for items that cache their unlock the flag is already stored when
    // GrantItem is called.
    definition.SetCacheUnlockForOffline();
    PlayerAccount::Instance()->GrantItem(definition, {}, {});
    definition.rewardUnlockedInThisSession = true;
    SetIsNewRewardAvailable(true);
    if (definition.itemActivatedOnUnlock) definition.SetActive(true);
    // Raised after the session flag, the new-reward mark and the active state are set, so
    // listeners see the item in its unlocked state.
    onItemUnlockedByReward.Raise(definition);
    // An unlock that does not come from playing leaves the achievement alone; AccountForReward
    // passes true.
    if (byPlaying && definition.achievementID != GameEngineItemDefinition::kNoAchievement) {
        GameEngineGameCenter::Instance()->UnlockAchievement(definition.achievementID);
    }
}

std::string GameEngineItems::GetUnlockTextForItem(
    const GameEngineItemDefinition& definition) const {
    const RewardCondition& condition = definition.rewardCondition;
    if (condition.rewardConditionType == RewardConditionType::NoCondition) return {};
    // A goal of 0 or 1 shows only the description, without a counter. At 3 of 10 the text reads "3
    // / 10" followed by the description.
    if (condition.valueRequired < 2) return condition.unlockDescriptionText;
    return fmt::format("{} / {} {}", condition.valueCurrent, condition.valueRequired,
                       condition.unlockDescriptionText);
}

float GameEngineItems::GetUnlockProgressForItem(const GameEngineItemDefinition& definition) const {
    if (definition.unlocked()) return 100;
    const RewardCondition& condition = definition.rewardCondition;
    if (condition.rewardConditionType == RewardConditionType::NoCondition) return 0;
    // A condition that requires nothing is still met only by its first event.
    const int required = std::max(condition.valueRequired, 1);
    // One event out of 4 gives 100 / 4 * 1 = 25.
    return 100.0f / static_cast<float>(required) * static_cast<float>(condition.valueCurrent);
}

bool GameEngineItems::isNewRewardAvailable() const {
    return GameEngineStorage::Instance()->plist.getBool(kNewRewardKey, false);
}

void GameEngineItems::SetIsNewRewardAvailable(bool available) {
    GameEngineStorage::Instance()->plist.setBool(kNewRewardKey, available);
}

void GameEngineItems::UpdateMinMax(const GameEngineItemDefinition& definition,
                                   const GameEngineItemAttribute& attribute) {
    // The first value for a key creates its entry here. Values 5 and then 3 leave min at 5 and
    // then 3, with max staying at 5.
    GameEngineItemAttributeMinMax& range = dictMinMaxAttributes_[RangeKey(definition, attribute)];
    range.min = std::min(range.min, attribute.value);
    range.max = std::max(range.max, attribute.value);
}

bool GameEngineItems::GetMinMaxForItemAndAttribute(const GameEngineItemDefinition& definition,
                                                   const GameEngineItemAttribute& attribute,
                                                   float& min, float& max) const {
    // Uses find rather than operator[], so that asking for an unknown range does not create an
    // entry.
    const auto found = dictMinMaxAttributes_.find(RangeKey(definition, attribute));
    const bool known = found != dictMinMaxAttributes_.end();
    const auto range = known ? found->second : GameEngineItemAttributeMinMax();
    min = range.min;
    max = range.max;
    return known;
}

void Items::OnCreate() {
    const GameProfile& profile = *GameProfile::Instance();
    const auto addAll = [this](const auto& definitions) {
        for (GameEngineItemDefinition* definition : definitions) AddItem(*definition);
    };
    // The order of these calls becomes the order of `items`, so for an id present in two lists the
    // earlier list wins in GetItemDefinitionByID.
    addAll(profile.inappDefinitions);
    addAll(profile.rewardDefinitions);
    addAll(profile.gameModeDefinitions);
    addAll(profile.trophyDefinitions);
    addAll(profile.seasonDefinitions);
    addAll(profile.characterDefinitions);
    addAll(profile.characterPackDefinitions);
    // Holds the same pointers as `items`, as base-class pointers; character packs are not among
    // them.
    characterItems.assign(profile.characterDefinitions.begin(), profile.characterDefinitions.end());
}

}  // namespace dravelin
