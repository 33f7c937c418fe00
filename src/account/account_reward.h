#pragma once

#include <string>
#include <vector>

#include "data/items/item_types.h"
#include "protocol/records.h"

namespace dravelin {

class GameEngineRewardItem;

/// Something that the player was granted and has yet to collect: the custom data of an instance.
struct GameEnginePlayerAccountReward {
    std::string Title;
    std::string Description;
    /// The label of the popup's action button.
    std::string Button;
    std::string Id;
    CurrencyAmounts Currency;
    /// Item ids.
    std::vector<std::string> Items;

    /// Where it came from. The instance is a copy, as every inventory rebuilds them.
    GameEngineItemInstance itemInstance;
    GameEngineRewardItem* itemDefinition = nullptr;

    void Fields(auto&& field) {
        field("Title", Title);
        field("Description", Description);
        field("Button", Button);
        field("Id", Id);
        field("Currency", Currency);
        field("Items", Items);
    }
};

}  // namespace dravelin
