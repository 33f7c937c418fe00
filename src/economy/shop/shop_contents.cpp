#include "economy/shop/shop_contents.h"

#include "data/items/item_definition.h"
#include "framework/core/defs.h"
#include "platform/system/unicode.h"

namespace dravelin {
namespace {

constexpr const char* kNextGames = "Let's rock the next games!";

/// The bundle's items, in order, after the item itself where it is listed.
GameEnginePlayerAccountReward Contents(const GameEngineItemDefinition& item, bool listItself) {
    GameEnginePlayerAccountReward record;
    record.Id = item.itemID;
    record.Currency = item.bundledVirtualCurrencies;
    if (listItself) record.Items.push_back(item.itemID);
    for (const GameEngineItemDefinition* bundled : item.bundledItems) {
        if (bundled) record.Items.push_back(bundled->itemID);
    }
    return record;
}

}  // namespace

PurchaseTexts PurchaseTextsFor(const GameEngineItemDefinition& item) {
    const std::string& category = item.itemCategory;
    if (category == "Coins" || category == "Cash") {
        return {"BALANCE PIMPED!", "Let's get awesome stuff in the item shop now!", false};
    }
    if (category == "Energy") {
        return {"NEW " + ToUpper(Defs::kEnergyNamePlural) + "!", "Ready for the next game!",
                item.itemType == ItemType::Purchasable};
    }
    if (category == "Pass")
        return {"NEW " + item.itemName + "!", "Ready for the next games!", true};
    if (category == "CharacterPack") return {"YOU GOT NEW PLAYERS", kNextGames, false};
    return {"YOU GOT IT", kNextGames, false};
}

GameEnginePlayerAccountReward PurchasedItemReward(const GameEngineItemDefinition& item) {
    const PurchaseTexts texts = PurchaseTextsFor(item);
    GameEnginePlayerAccountReward record = Contents(item, texts.listsItself);
    record.Title = texts.title;
    record.Description = texts.description;
    return record;
}

GameEnginePlayerAccountReward ItemContent(const GameEngineItemDefinition& item) {
    GameEnginePlayerAccountReward record = Contents(item, false);
    record.Title = item.itemName + " CONTENT";
    record.Description = item.itemDescription;
    record.Button = "OK";
    return record;
}

}  // namespace dravelin
