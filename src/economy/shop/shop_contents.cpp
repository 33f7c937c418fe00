/*
 * Chooses the reward popup's title, description and row rule by comparing the item's category with
 * fixed names; an unknown category gets general words.
 */
#include "economy/shop/shop_contents.h"

#include "data/items/item_definition.h"
#include "framework/core/defs.h"
#include "platform/formats/unicode.h"

namespace dravelin {
namespace {

constexpr const char* kNextGames = "Let's rock the next games!";

}  // namespace

PurchaseTexts PurchaseTextsFor(const GameEngineItemDefinition& item) {
    const std::string& category = item.itemCategory;
    if (category == "Coins" || category == "Cash") {
        return {"BALANCE PIMPED!", "Let's get awesome stuff in the item shop now!", false};
    }
    if (category == "Energy") {
        // Energy lists itself only if its type is Purchasable; another type of energy item shows
        // just what it holds. A pass, below, always lists itself.
        return {"NEW " + ToUpper(Defs::kEnergyNamePlural) + "!", "Ready for the next game!",
                item.itemType == ItemType::Purchasable};
    }
    if (category == "Pass")
        return {"NEW " + item.itemName + "!", "Ready for the next games!", true};
    if (category == "CharacterPack") return {"YOU GOT NEW PLAYERS", kNextGames, false};
    return {"YOU GOT IT", kNextGames, false};
}

}  // namespace dravelin
