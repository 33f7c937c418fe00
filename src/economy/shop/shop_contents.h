#pragma once

#include <string>

#include "account/account_reward.h"

namespace dravelin {

class GameEngineItemDefinition;

/// What the reward popup says after a purchase, by the item's category.
struct PurchaseTexts {
    std::string title;
    std::string description;
    /// The popup lists the item itself before what it holds.
    bool listsItself = false;
};

PurchaseTexts PurchaseTextsFor(const GameEngineItemDefinition& item);

/// The popup's record of a purchase: its texts and what the item brought. The item's own bundle
/// stays as it is.
GameEnginePlayerAccountReward PurchasedItemReward(const GameEngineItemDefinition& item);

/// What an item holds, for its information button.
GameEnginePlayerAccountReward ItemContent(const GameEngineItemDefinition& item);

}  // namespace dravelin
