/*
 * Finds a class by its name in a fixed table and calls the function stored beside it. The match is
 * exact, including case, and a class can be named in content only if it has a row here.
 */
#include "data/content/item_classes.h"

#include "data/definitions/ranked_item.h"
#include "economy/offers/offer_item.h"
#include "economy/rewards/reward_items.h"

namespace dravelin {
namespace {

// Gives every class a function of one signature, so that the table can hold plain function
// pointers.
template <class Item>
std::unique_ptr<GameEngineItemDefinition> Create() {
    return std::make_unique<Item>();
}

struct ItemClass {
    std::string_view name;
    std::unique_ptr<GameEngineItemDefinition> (*create)();
};

constexpr ItemClass kItemClasses[] = {
    {"GameEngineItemDefinition", Create<GameEngineItemDefinition>},
    {"GameEngineOfferItem", Create<GameEngineOfferItem>},
    {"GameEngineRewardItem", Create<GameEngineRewardItem>},
    {"ItemDefinition", Create<ItemDefinition>},
    {"RewardDivision", Create<RewardDivision>},
    {"RewardPlayer", Create<RewardPlayer>},
    {"RewardTrophy", Create<RewardTrophy>},
};

}  // namespace

std::unique_ptr<GameEngineItemDefinition> CreateItemDefinition(std::string_view className) {
    for (const auto& [name, create] : kItemClasses) {
        if (name == className) return create();
    }
    return nullptr;
}

}  // namespace dravelin
