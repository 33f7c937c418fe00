/*
 * Gives the shop's purchasable cards their looks and their taps: a rank lock, a question before
 * buying, a note on missing money and an info view, with variants for characters, character packs,
 * currency packs and passes. Each override lets its parent class work first and then adds to or
 * corrects the result, so the order of those calls matters. Extra figures and texts come from the
 * custom data of the item's definition. Buying runs from `OnPurchaseClicked` through the
 * confirmation to the inherited `Purchase`. Most labels and panels may be missing from a template
 * and are then skipped.
 */
#include "economy/shop/shop_nodes.h"

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/shop/purchase_confirmation.h"
#include "economy/shop/shop_contents.h"
#include "framework/audio/audio.h"
#include "framework/helpers/numbers.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/unicode.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {

void SetText(const Handle<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Switches the node around the label, so that a frame or backdrop goes with the text. A missing
// label or one without a parent changes nothing.
void ShowParent(const Handle<Text>& label, bool shown) {
    Node* parent = label ? label->GetNode().Parent() : nullptr;
    if (parent) parent->SetActive(shown);
}

}  // namespace

// Purchasable

std::optional<int> ShopItemPurchasable::RequiredRank(const GameEngineItemDefinition& item) {
    return item.itemCustomStoreData.Int("Rank");
}

void ShopItemPurchasable::UpdateRepresentation() {
    GameEngineShopItemPurchasable::UpdateRepresentation();
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    // The button appears only if a tap has something to open, which is one of the two targets that
    // `OnInfoClicked` chooses between.
    SetShown(buttonInfo, (manager && manager->menuRewardPopup) || panelInfo);
}

// Also writes the lock's text, even when the rank is reached. The required rank itself is enough:
// with "Rank" 5, a player of rank 4 is locked out and one of rank 5 is not.
bool ShopItemPurchasable::IsLocked() {
    const std::optional<int> rank = RequiredRank(*Definition());
    if (!rank) return false;
    SetText(labelLockedText, "Rank " + std::to_string(*rank));
    return PlayerAccount::Instance()->userProfile.rank() < *rank;
}

void ShopItemPurchasable::OnPurchaseClicked() {
    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    // Only a tap that could really buy leads to the question. Refused taps, and those without
    // enough money, go to the base class, which ends them silently or reports the lack of funds.
    if (!MayTapPurchase() || !manager || !storeItem->IsFundable()) {
        return GameEngineShopItemPurchasable::OnPurchaseClicked();
    }
    GameEngineAudio::Instance()->Click(false);
    // What may have changed while the question was up is asked again.
    ConfirmPurchase(*manager, *storeItem, Guarded([this] {
        if (MayTapPurchase()) Purchase(storeItem);
    }));
}

void ShopItemPurchasable::UpdateButtons() {
    // The base has to settle first which buttons are visible, because the note depends on them.
    GameEngineShopItemPurchasable::UpdateButtons();
    ShowMissingMoney();
}

// With 250 missing, the text is "NEED 250 MORE" and the currency's word in capitals. The count
// goes to `CurrencyWord` too, so that the word can agree with it.
std::string ShopItemPurchasable::MissingText(const std::string& currency, int missing) {
    return fmt::format("NEED {} MORE {}", GroupedByThousands(missing),
                       ToUpper(CurrencyWord(currency, missing)));
}

void ShopItemPurchasable::ShowMissingMoney() {
    // Both notes are hidden before any early return, so one from an earlier item or balance cannot
    // remain.
    for (const Handle<Text>& label : {labelOutOfReach, labelOutOfReachOverUses}) {
        if (label) label->GetNode().SetActive(false);
    }
    // The note has two places, and a visible consumable button decides for the one over the uses.
    const bool overUses = buttonConsumable && buttonConsumable->IsShown();
    const Handle<Text>& note = overUses ? labelOutOfReachOverUses : labelOutOfReach;
    if (!note) return;
    // Only where the price button stands faded: the item could be had but for the money.
    const GameEngineStoreItem& item = *storeItem;
    if (!buttonPurchase || !buttonPurchase->IsShown() || item.CanPurchaseItem() ||
        item.IsFundable() || !item.IsPurchasableWithVirtualCurrency()) {
        return;
    }
    // The count of a purchase has that place already.
    if (buttonPurchase->labelHint && buttonPurchase->labelHint->GetNode().IsActiveSelf()) return;
    const std::string& currency = item.prices.purchaseCurrencyID;
    // A price of 1000 against a balance of 750 leaves 250 to show. Zero or less leaves both notes
    // hidden.
    const int missing =
        item.prices.purchasePrice - PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency);
    if (missing <= 0) return;
    note->SetText(MissingText(currency, missing));
    note->GetNode().SetActive(true);
}

void ShopItemPurchasable::OnInfoClicked() {
    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    MenuRewardPopup* popup = manager ? manager->menuRewardPopup.Get() : nullptr;
    // Without a popup, the card's own panel tells of the item.
    if (!popup) return GameEngineShopItemPurchasable::OnInfoClicked();
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    if (!audioClipInfo.empty()) audio.PlayOneShot(LoadAudioClip(audioClipInfo), true, 1);
    GameEngineItemDefinition& item = *Definition();
    manager->PushMenu(popup);
    popup->ShowItemContent(item, item.itemName + " CONTENT", item.itemDescription, "OK");
}

void ShopItemPurchasable::ShowInfoPanel() {
    const GameEngineItemDefinition& item = *Definition();
    SetText(labelInfoPanelHeader, ToUpper(item.itemName));
    // The store's "InfoText" wins over the item's own info, which is used only where the key is
    // absent.
    SetText(labelInfoPanelText, item.itemCustomStoreData.Text("InfoText").value_or(item.itemInfo));
}

// Character

int ShopItemCharacter::Waiting() const {
    // The cast yields null for a missing definition as well as for one of another type, so both
    // count as none waiting.
    const auto* character = dynamic_cast<const CharacterDefinition*>(Definition());
    return character ? character->deployableCount() : 0;
}

void ShopItemCharacter::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    ShopItemPurchasable::SetStoreItem(std::move(item));
    const int waiting = Waiting();
    SetShown(areaOwn, waiting > 0);
    // The count is left unwritten at zero, as its area is hidden then.
    if (waiting > 0) SetText(labelOwnCount, std::to_string(waiting));
}

// The base shows the price button by the item alone, so a deployed character has to take it away
// afterwards. Combining the flag with `IsShown` means that a button the base has hidden is never
// brought back.
void ShopItemCharacter::UpdateButtons() {
    ShopItemPurchasable::UpdateButtons();
    SetShown(areaDeployed, deployed_);
    if (buttonPurchase) buttonPurchase->SetShown(!deployed_ && buttonPurchase->IsShown());
    // The parent has already placed the note while the price button was still visible. The second
    // run removes it from a deployed character.
    ShowMissingMoney();
}

void ShopItemCharacter::SetDeployed(bool deployed) {
    deployed_ = deployed;
    // Without an item only the flag is kept, since `UpdateButtons` reads `storeItem`.
    if (storeItem) UpdateButtons();
}

void ShopItemCharacter::OnPurchaseClicked() {
    if (deployed_) return;
    ShopItemPurchasable::OnPurchaseClicked();
}

// Character pack

void ShopItemCharacterPack::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    ShopItemPurchasable::SetStoreItem(std::move(item));
    // Everything starts hidden, and each figure found shows its own panel and the common one. A
    // pack with only "GOAL" and "OFF" therefore shows two panels, and one without figures shows
    // none.
    SetShown(panelStats, false);
    SetShown(panelStatsGoal, false);
    SetShown(panelStatsDef, false);
    SetShown(panelStatsOff, false);
    const CustomData& data = Definition()->itemCustomStoreData;
    const auto show = [&](std::string_view key, const Handle<Node>& panel,
                          const Handle<Text>& label) {
        const std::optional<std::string> figure = data.Text(key);
        if (!figure) return;
        SetShown(panelStats, true);
        SetShown(panel, true);
        SetText(label, *figure);
    };
    show("GOAL", panelStatsGoal, labelStatsValueGoal);
    show("DEF", panelStatsDef, labelStatsValueDef);
    show("OFF", panelStatsOff, labelStatsValueOff);
}

// Currency pack

void ShopItemPurchasableCurrency::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    ShopItemPurchasable::SetStoreItem(std::move(item));
    const GameEngineItemDefinition& definition = *Definition();
    const CustomData& data = definition.itemCustomStoreData;
    const auto base = data.Int("Base");
    const auto total = data.Int("Total");
    const auto free = data.Text("Free");
    // The three belong together: if one is absent, all are cleared and the frame of the free share
    // is hidden. A number that is present but zero still counts.
    if (base && total && free) {
        SetText(labelBaseCoins, GroupedByThousands(*base));
        SetText(labelFree, *free);
        SetText(labelTotalCoins, GroupedByThousands(*total));
        ShowParent(labelFree, true);
    } else {
        SetText(labelBaseCoins, {});
        SetText(labelFree, {});
        SetText(labelTotalCoins, {});
        ShowParent(labelFree, false);
    }
    if (!imageCurrencyStack) return;
    // Hidden first, so that a currency without a stack image does not keep the picture of an
    // earlier item.
    imageCurrencyStack->GetNode().SetActive(false);
    const auto* currency =
        PlayerAccount::Instance()->GetCurrencyConfiguration(definition.bundledVirtualCurrencies);
    if (currency && currency->spriteStack) {
        imageCurrencyStack->SetTexture(currency->spriteStack);
        imageCurrencyStack->GetNode().SetActive(true);
    }
}

// Pass

void ShopItemPurchasablePass::UpdateSalesText() {
    ShopItemPurchasable::UpdateSalesText();
    ShowStoreText("SalesText1", labelSalesText1, panelSalesText1);
    ShowStoreText("SalesText3", labelSalesText3, panelSalesText3);
}

// Attribute

std::string PanelAttributeCharacter::ValueText(float value) {
    // Zero stands without a sign, while 2.5 becomes "+2.5".
    return value == 0 ? "0" : fmt::format("+{}", value);
}

void PanelAttributeCharacter::UpdateValue() {
    GameEngineShopItemPanelAttributeBar::UpdateValue();
    // `attribute` is null until `SetAttribute` has run, and the label then keeps its text.
    if (attribute && labelValue) labelValue->SetText(ValueText(attribute->value));
}

}  // namespace dravelin
