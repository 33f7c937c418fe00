#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/reward_item.h"
#include "framework/core/singleton.h"

namespace dravelin {

class GameEngineOfferItem;
class Items;

using ItemList = std::vector<GameEngineItemDefinition*>;

/// The one place that knows every item definition. It owns none of them.
class GameEngineItems : public GameEngineSingleton<Items> {
public:
    static constexpr TemplateAttribute kTemplate{"Items"};

    /// In the order of their registration.
    ItemList items;
    Event<GameEngineItemDefinition&> onItemUnlockedByReward;

    /// `definition` must last for the rest of the run.
    void AddItem(GameEngineItemDefinition& definition);

    // Look-ups, which give null when nothing matches

    GameEngineItemDefinition* GetItemDefinitionByID(std::string_view itemID) const;
    /// The one among `definitions` that owns the instance.
    GameEngineItemDefinition* GetItemDefinitionByInstanceID(std::string_view instanceID,
                                                            const ItemList& definitions) const;

    // Inventory

    void RemoveAllInstances();
    /// Those of which the player holds an instance.
    std::vector<GameEngineOfferItem*> GetAvailableOfferItems() const;
    std::vector<GameEngineRewardItem*> GetAvailableRewardItems() const;

    // Rewards

    /// Counts one event towards every locked item that waits for it.
    void AccountForReward(RewardConditionType type);
    void RewardUnlocked(GameEngineItemDefinition& definition, bool byPlaying);
    std::string GetUnlockTextForItem(const GameEngineItemDefinition& definition) const;
    /// In percent.
    float GetUnlockProgressForItem(const GameEngineItemDefinition& definition) const;
    /// Something was unlocked that the player has not looked at yet.
    bool isNewRewardAvailable() const;
    void SetIsNewRewardAvailable(bool available);

    // The range of each attribute within a category, which scales the shop's bars

    /// Forgets the ranges: the catalog's records are about to report their values again.
    void OnCatalogItemsReceived() { dictMinMaxAttributes_.clear(); }
    void UpdateMinMax(const GameEngineItemDefinition& definition,
                      const GameEngineItemAttribute& attribute);
    /// False, with an inverted range, when nothing was reported.
    bool GetMinMaxForItemAndAttribute(const GameEngineItemDefinition& definition,
                                      const GameEngineItemAttribute& attribute, float& min,
                                      float& max) const;

private:
    std::map<std::string, GameEngineItemAttributeMinMax> dictMinMaxAttributes_;
};

/// The registry, filled from the game profile's lists.
class Items : public GameEngineItems {
public:
    ItemList characterItems;

    void OnCreate() override;
};

}  // namespace dravelin
