#pragma once

#include <string>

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

}  // namespace dravelin
