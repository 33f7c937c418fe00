/*
 * Draws the shop's cards and carries out their purchases. SetStoreItem is the entry point: it
 * stores the item, then refreshes the picture and texts, and on a purchasable card also the
 * buttons, hints and attribute bars. A purchase goes to PlayerAccount, and its result refreshes
 * the card before the shop interface hears of it. The uses, the expiry countdown and the purchase
 * hint share one button, so the order in which they are set decides which is seen. The attribute
 * bars place an item's value between the lowest and highest that the item registry reports.
 */
#include "economy/shop/shop_item.h"

#include <cmath>

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "framework/audio/audio.h"
#include "framework/helpers/clock_text.h"
#include "framework/helpers/texts.h"
#include "framework/input/input.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/unicode.h"
#include "ui/menu/menu.h"
#include "ui/theme/controls.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {

// The remaining time is read anew from the item at each tick, so this sets only how late the text
// may be, not how the time is counted.
constexpr float kExpiryUpdateSeconds = 0.5f;

void SetShownIfSet(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The buttons of a node

bool GameEngineShopItemPurchasableButton::IsShown() const { return GetNode().IsActiveSelf(); }

void GameEngineShopItemPurchasableButton::SetShown(bool shown) const { GetNode().SetActive(shown); }

// A button without a hint label ignores the call, so callers need not test for it.
void GameEngineShopItemPurchasableButton::ShowHint(const std::string& text) const {
    if (!labelHint) return;
    labelHint->SetText(text);
    labelHint->GetNode().SetActive(true);
}

void GameEngineShopItemPurchasableButton::HideHint() const {
    if (labelHint) labelHint->GetNode().SetActive(false);
}

// Handles that the view has set are kept. A missing canvas group is created, but a missing image
// is only looked up and may stay null.
void GameEngineShopItemPurchasableButton::OnCreate() {
    if (!canvasGroup) canvasGroup = &GetNode().GetOrAdd<CanvasGroup>();
    if (!image) image = GetNode().Get<Image>();
}

// The node

Selectable* GameEngineShopItem::GetFocusable(bool ifActiveOnly) {
    Button* button = buttonAction.Get();
    if (!ifActiveOnly) return button;
    // Only where the focus was on this node already, so that a refresh does not pull it here.
    if (!button || !button->GetNode().IsActive()) return nullptr;
    const Node* selected = GameEngineInput::Instance()->selectedObject();
    return selected == &button->GetNode() ? button : nullptr;
}

void GameEngineShopItem::OnCreate() {
    GameEngineFocusableSelect::OnCreate();
    // The information starts closed; OnInfoClicked opens it.
    SetShownIfSet(panelInfo, false);
}

void GameEngineShopItem::UpdateRepresentation() {
    const GameEngineItemDefinition& item = *Definition();
    if (imageBackround) {
        imageBackround->SetColor(item.itemNodeColorOverride);
        if (item.itemSpriteBackground) imageBackround->SetTexture(item.itemSpriteBackground);
    }
    if (labelName) labelName->SetText(ToUpper(item.itemName));
    if (labelDescription) {
        labelDescription->SetText(item.itemDescription);
        labelDescription->GetNode().SetActive(!item.itemDescription.empty() &&
                                              item.showItemDescriptionInShop);
    }
    // Hidden first, so that a card which is given another item does not keep the old caption. It
    // returns only for an item with both a sprite and a caption.
    if (labelImageText) labelImageText->GetNode().SetActive(false);
    if (!item.itemSprite) return;
    if (imagePreview) imagePreview->SetTexture(item.itemSprite);
    if (labelImageText && !item.itemSpriteText.empty()) {
        labelImageText->SetText(item.itemSpriteText);
        labelImageText->SetColor(item.itemSpriteTextColor);
        labelImageText->GetNode().SetActive(true);
    }
}

// The store record is read second and so wins over the item's own data. An empty entry there
// blanks the item's text as well.
std::string GameEngineShopItem::StoreText(std::string_view key) const {
    std::string text;
    if (const GameEngineItemDefinition* item = Definition()) {
        if (auto found = item->itemCustomStoreData.Text(key)) text = *found;
    }
    if (storeItem) {
        if (auto found = storeItem->customData.Text(key)) text = *found;
    }
    return text;
}

void GameEngineShopItem::ShowStoreText(std::string_view key, const Handle<Text>& label,
                                       const Handle<Node>& panel) const {
    if (!panel) return;
    // Hidden before the text is looked up, so a key without text leaves no panel from the previous
    // item.
    panel->SetActive(false);
    const std::string text = StoreText(key);
    if (text.empty()) return;
    if (label) label->SetText(text);
    panel->SetActive(true);
}

// The first panel decides for both: a card without it does not show the second text either.
void GameEngineShopItem::UpdateSalesText() {
    if (!panelSalesText) return;
    ShowStoreText("SalesText", labelSalesText, panelSalesText);
    ShowStoreText("SalesText2", labelSalesText2, panelSalesText2);
}

void GameEngineShopItem::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    // Stored before anything is refreshed, since the steps below read the item through the card.
    storeItem = std::move(item);
    UpdateRepresentation();
    const GameEngineItemDefinition& definition = *Definition();
    // An item configured from the cloud stays hidden until its configuration has arrived. Others
    // show at once.
    GetNode().SetActive(!definition.itemIsCloudEnabled || definition.configurationReceived);
    UpdateSalesText();
}

void GameEngineShopItem::UpdateFocusable() {
    // Finds a button only if this card already has the focus, so selecting it again restores the
    // focus after a refresh and never takes it from another card.
    if (Selectable* focusable = GetFocusable(true)) {
        GameEngineInput::Instance()->SetSelectedObject(&focusable->GetNode());
    }
}

void GameEngineShopItem::UpdateAllItems() { onUpdate.Raise(); }

void GameEngineShopItem::OnInfoClicked() {
    if (!panelInfo) return;
    GameEngineAudio::Instance()->Click(false);
    // Each click flips the panel, and ShowInfoPanel runs only on the flip that opens it.
    const bool shown = !panelInfo->IsActiveSelf();
    panelInfo->SetActive(shown);
    if (shown) ShowInfoPanel();
}

// Null for a card without an interface, which is why callers test the result before using a
// spinner.
Menu* GameEngineShopItem::HostingMenu() const {
    return shopInterface ? shopInterface->ShopItemInterfaceGetShopHostingMenu() : nullptr;
}

// The purchasable node

void GameEngineShopItemPurchasable::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    GameEngineShopItem::SetStoreItem(std::move(item));
    // UpdateButtons only ever switches the lock on, so it has to be off before each refresh.
    SetShownIfSet(panelLocked, false);
    // SetExpire restarts the timer only for an item that is running, so the timer of the previous
    // item is stopped here.
    expireUpdates_.Cancel();
    UpdateButtons();
    CreateAttributes();
    UpdateAttributes();
    UpdateFocusable();
}

// Starts with every button hidden and shows those that fit the item's state. It runs on each new
// item and again when a countdown ends.
void GameEngineShopItemPurchasable::UpdateButtons() {
    for (const auto& button : buttons) {
        if (button) button->SetShown(false);
    }
    const GameEngineStoreItem& item = *storeItem;
    const GameEngineItemDefinition& definition = *item.itemDefinition;

    // An item at its limit shows YOURS in place of a price. A card without an own button falls
    // through to the purchase button.
    if (!item.CanPurchaseItem() && item.IsMaxiumumOwned() && buttonOwn) {
        buttonOwn->SetShown(true);
        buttonOwn->ShowHint("YOURS");
    }
    if ((!buttonOwn || !buttonOwn->IsShown()) && buttonPurchase) {
        GameEngineShopItemPurchasableButton& purchase = *buttonPurchase;
        // Reset because an earlier pass may have faded the button.
        if (purchase.canvasGroup) purchase.canvasGroup->alpha = 1;
        purchase.HideHint();
        // Without a virtual currency price or a price label, the count hint is left out too.
        const bool priced = item.IsPurchasableWithVirtualCurrency() && purchase.price;
        if (purchase.price) purchase.price->GetNode().SetActive(priced);
        if (priced) purchase.price->SetVirtualCurrency(item.prices);
        if (priced && !definition.consumablePurchaseCountTemplate.empty()) {
            purchase.ShowHint(Replaced(definition.consumablePurchaseCountTemplate, kCountMarker,
                                       std::to_string(definition.GetPurchasableCount())));
        }
        if (item.CanPurchaseItem()) {
            purchase.SetShown(true);
        } else if (panelLocked && IsLocked()) {
            // Being locked is tested before the funds, so a locked item shows the lock even if it
            // could not be paid for either.
            panelLocked->SetActive(true);
        } else if (!item.IsFundable()) {
            // An item that cannot be paid for is faded but can still be tapped: MayTapPurchase
            // does not look at the balance, and the failed purchase is what leads to the
            // out-of-coins popup.
            purchase.SetShown(true);
            if (purchase.canvasGroup) purchase.canvasGroup->alpha = buttonPurchaseFadeIfNotFundable;
        }
    }
    // The order matters, as all three write to the consumable button: a countdown replaces the
    // uses, and the purchase hint appears only if neither is shown. SetExpire also has to follow
    // the own button, which it may hide.
    SetUses();
    SetExpire();
    ShowPurchaseHint();
}

void GameEngineShopItemPurchasable::SetUses() {
    if (!buttonConsumable || !buttonConsumable->labelHint) return;
    buttonConsumable->SetShown(false);
    if (buttonConsumable->price) buttonConsumable->price->GetNode().SetActive(false);
    const GameEngineItemDefinition& definition = *Definition();
    const int uses = definition.RemainingUses();
    if (uses <= 0) return;
    // Without a template the marker stands alone, so 3 uses read simply "3".
    const std::string& count = definition.consumableCountTemplate.empty()
                                   ? std::string(kCountMarker)
                                   : definition.consumableCountTemplate;
    buttonConsumable->SetShown(true);
    buttonConsumable->ShowHint(Replaced(count, kCountMarker, std::to_string(uses)));
}

// Does nothing for an item that is not running. That also ends the chain when UpdateExpireTime
// calls UpdateButtons at zero.
void GameEngineShopItemPurchasable::SetExpire() {
    if (Definition()->ExpiresInSeconds() <= 0) return;
    expireUpdates_.Cancel();
    UpdateExpireTime();
    // The first update was made directly above, so the text does not wait for the first tick.
    // Unscaled time keeps it going while the game's time is slowed or paused.
    expireUpdates_ = Every(
        kExpiryUpdateSeconds, kExpiryUpdateSeconds, [this] { UpdateExpireTime(); },
        TimeBase::Unscaled);
}

void GameEngineShopItemPurchasable::ShowPurchaseHint() {
    if (!buttonConsumable || !buttonConsumable->labelHint || buttonConsumable->IsShown()) return;
    const std::string& hint = Definition()->purchaseHint;
    if (hint.empty()) return;
    buttonConsumable->SetShown(true);
    buttonConsumable->ShowHint(hint);
}

// 90,000 seconds are a day and an hour and read "1 Day, " before the clock; 172,800 seconds are
// two days and take the plural. Below one day only the clock is shown.
std::string GameEngineShopItemPurchasable::ExpiryHint(int seconds) {
    const DaysAndClockText span = DaysAndClock(std::chrono::seconds(seconds));
    if (span.days >= 2) return fmt::format("EXPIRES IN\n{} Days, {}", span.days, span.clock);
    if (span.days == 1) return "EXPIRES IN\n1 Day, " + span.clock;
    return "EXPIRES IN\n" + span.clock;
}

void GameEngineShopItemPurchasable::UpdateExpireTime() {
    if (!buttonConsumable || !buttonConsumable->labelHint) return;
    buttonConsumable->SetShown(false);
    const GameEngineItemDefinition& definition = *Definition();
    const int seconds = definition.ExpiresInSeconds();
    if (seconds <= 0) {
        // Stopped before the buttons are rebuilt, which then show what the expired item allows,
        // such as buying it again.
        expireUpdates_.Cancel();
        UpdateButtons();
        return;
    }
    buttonConsumable->ShowHint(ExpiryHint(seconds));
    buttonConsumable->SetShown(true);
    // While an item that cannot stack is running, its countdown stands in for YOURS.
    if (!definition.isStackable && buttonOwn) buttonOwn->SetShown(false);
}

// The lock and the ownership limit refuse every tap. Past them, a stackable item may always be
// bought, and any other only once its time and its uses are both gone.
bool GameEngineShopItemPurchasable::MayTapPurchase() const {
    if (panelLocked && panelLocked->IsActive()) return false;
    if (storeItem->IsMaxiumumOwned()) return false;
    const GameEngineItemDefinition& definition = *Definition();
    // A running item that cannot stack is not bought again.
    return definition.isStackable ||
           (definition.ExpiresInSeconds() <= 0 && definition.RemainingUses() <= 0);
}

void GameEngineShopItemPurchasable::OnPurchaseClicked() {
    if (!MayTapPurchase()) return;
    GameEngineAudio::Instance()->Click(false);
    Purchase(storeItem);
}

// Buys the given store item through this card without asking MayTapPurchase; null is ignored. The
// card keeps its own item.
void GameEngineShopItemPurchasable::PurchaseOverride(
    std::shared_ptr<GameEngineStoreItem> overrideStoreItem) {
    if (overrideStoreItem) Purchase(overrideStoreItem);
}

void GameEngineShopItemPurchasable::Purchase(const std::shared_ptr<GameEngineStoreItem>& item) {
    if (Menu* host = HostingMenu()) host->ShowPurchasingSpinner("PROCESSING...");
    // Copied now because the failure callback runs later and must report the price of the item
    // that was tried, which after PurchaseOverride is not the card's own.
    const std::string currency = item->prices.purchaseCurrencyID;
    const int price = item->prices.purchasePrice;
    PlayerAccount::Instance()->PurchaseItem(
        *item, Guarded([this](const GameEnginePurchaseItemResult&) {
            // The card shows its new state before the spinner goes and the shop is told, so the
            // refreshed card is what lies under the reward popup.
            SetStoreItem(storeItem);
            if (Menu* host = HostingMenu()) host->HideSpinner();
            if (shopInterface) shopInterface->ShopItemInterfaceOnItemPurchased(*this);
        }),
        Guarded([this, currency, price](const GameEnginePlayerAccountErrorPurchase& error) {
            // The spinner is taken away before the shop pushes its popup. Errors other than
            // missing funds are not passed on to the shop interface.
            if (Menu* host = HostingMenu()) host->HideSpinner();
            if (error.insufficientFunds && shopInterface) {
                shopInterface->ShopItemInterfaceOnInsufficientFunds(*this, currency, price);
            }
        }));
}

void GameEngineShopItemPurchasable::CreateAttributes() {
    if (!panelAttributes || !attributeTemplate) return;
    // Runs with every SetStoreItem, so without this each refresh would add a second set of rows.
    panelAttributes->DestroyChildren();
    const GameEngineItemDefinition& definition = *Definition();
    Build([&] {
        for (const GameEngineItemAttribute* attribute : definition.attributes) {
            if (!attribute->display) continue;
            attributeTemplate(*panelAttributes).SetAttribute(*attribute, definition);
        }
    });
}

void GameEngineShopItemPurchasable::UpdateAttributes() const {
    if (!panelAttributes || !storeItem) return;
    for (Node* child : panelAttributes->Children()) {
        // Children without an attribute panel are passed over.
        if (auto* panel = child->Get<GameEngineShopItemPanelAttribute>()) panel->UpdateValue();
    }
}

// Attribute bars

void GameEngineShopItemPanelAttributeBar::SetAttribute(const GameEngineItemAttribute& shown,
                                                       const GameEngineItemDefinition& owner) {
    GameEngineShopItemPanelAttribute::SetAttribute(shown, owner);
    if (label) label->SetText(ToUpper(shown.name));
}

void GameEngineShopItemPanelAttributeBar::UpdateValue() {
    // Keeps the bar as it is until the attribute, its owner, the item registry and the bar are all
    // there.
    if (!attribute || !itemDefinition || !Items::IsAwake() || !bar) return;
    float min = 0;
    float max = 0;
    Items::Instance()->GetMinMaxForItemAndAttribute(*itemDefinition, *attribute, min, max);
    // The meter measures in shares of its frame.
    constexpr float kFrame = 1000;
    // Divided by the same frame, the width becomes a share: a full bar gives 1.
    bar->SetValue(UpdateGraph(min, max, attribute->value, kFrame) / kFrame);
}

// Even the lowest value keeps 15 percent of the frame, and the rest is spread evenly. In a frame
// of 1000 with min 2, max 10 and value 6, `least` is 150, the value lies halfway, and the result
// is 150 + 0.5 * 850 = 575. The value is expected to lie between min and max.
float GameEngineShopItemPanelAttributeBar::UpdateGraph(float min, float max, float value,
                                                       float frameWidth) {
    const float least = std::floor(frameWidth / 100 * 15);
    const float low = min * 100;
    const float high = max * 100;
    // One item alone, or none reported: nothing to compare with, so the bar is full.
    if (!(high > low)) return frameWidth;
    return least + (value * 100 - low) / (high - low) * (frameWidth - least);
}

}  // namespace dravelin
