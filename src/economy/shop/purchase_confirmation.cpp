/*
 * Words the question that is asked before money is spent and shows it in a dialog. ConfirmPurchase
 * joins the price text with a note on the characters in the item, which are first split into new
 * and owned ones. The functions that make the texts only read their arguments, and only
 * ConfirmPurchase touches a menu.
 */
#include "economy/shop/purchase_confirmation.h"

#include <fmt/format.h>

#include "data/definitions/character_definition.h"
#include "data/items/store.h"
#include "framework/core/defs.h"
#include "framework/helpers/numbers.h"
#include "platform/formats/unicode.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {
namespace {

/// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names get ", " before the second and " and " before the last; two names get just "
        // and ". The conditional is evaluated before +=, so one separator is added per name after
        // the first.
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Items that are not characters are dropped. Any remaining use counts as owned.
void Sort(const GameEngineItemDefinition& item, CharactersBrought& brought) {
    if (!dynamic_cast<const CharacterDefinition*>(&item)) return;
    (item.RemainingUses() > 0 ? brought.owned : brought.fresh).push_back(item.itemName);
}

}  // namespace

// Looks one level deep: a bundle inside the bundle is not opened. Null entries are skipped.
CharactersBrought CharactersIn(const GameEngineItemDefinition& item) {
    CharactersBrought brought;
    Sort(item, brought);
    for (const GameEngineItemDefinition* bundled : item.bundledItems) {
        if (bundled) Sort(*bundled, brought);
    }
    return brought;
}

// Any code other than "CN" and "CA" is named as energy. An amount of 0 takes the plural.
std::string CurrencyWord(const std::string& currency, int amount) {
    if (currency == "CN") return amount == 1 ? "coin" : "coins";
    if (currency == "CA") return "cash";
    return ToLower(amount == 1 ? Defs::kEnergyName : Defs::kEnergyNamePlural);
}

std::string PriceText(const std::string& currency, int price) {
    return GroupedByThousands(price) + " " + CurrencyWord(currency, price);
}

std::string PurchaseQuestion(const std::string& itemName, const std::string& currency, int price) {
    return fmt::format("Buy {} for {}?", itemName, PriceText(currency, price));
}

// With nothing owned the note is one line or empty. With both kinds, the new names take the first
// line and the owned ones the second. The last sentence depends on how many are owned: "They" for
// two or more, "This" when the item brings nothing new, otherwise "It".
std::string CharactersNote(const CharactersBrought& brought) {
    if (brought.owned.empty()) {
        return brought.fresh.empty() ? std::string()
                                     : "All new for you: " + Listed(brought.fresh) + ".";
    }
    std::string note;
    if (!brought.fresh.empty()) note = "New for you: " + Listed(brought.fresh) + ".\n";
    note += "Already yours: " + Listed(brought.owned) + ". ";
    if (brought.owned.size() > 1) return note + "They come as one more copy each, to deploy.";
    if (brought.fresh.empty()) return note + "This adds one more copy to deploy.";
    return note + "It comes as one more copy to deploy.";
}

void ConfirmPurchase(GameEngineMenuManager& menus, const GameEngineStoreItem& item,
                     std::function<void()> buy) {
    // The item must have a definition. All texts are made here, so the dialog does not need the
    // item later, unless `buy` does.
    const GameEngineItemDefinition& definition = *item.itemDefinition;
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText("CONFIRM PURCHASE");
    dialog.labelTitle->SetText(PurchaseQuestion(definition.itemName, item.prices.purchaseCurrencyID,
                                                item.prices.purchasePrice));
    dialog.labelText->SetText(CharactersNote(CharactersIn(definition)));
    dialog.labelButtonLeft->SetText("CANCEL");
    dialog.labelButtonRight->SetText("BUY");
    dialog.onRightButton = [buy = std::move(buy)](Dialog&) { buy(); };
    dialog.onCloseIsLeft = true;
    // BUY has the focus when the dialog opens, while closing it counts as CANCEL.
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menus.PushMenu(&dialog);
}

}  // namespace dravelin
