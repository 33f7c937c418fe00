#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/store.h"
#include "ui/focus/navigatable_content.h"

namespace dravelin {

class Button;
class CanvasGroup;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineShopItem;
class GameEngineShopItemPanelAttribute;
class Image;
class Menu;
class Text;

/// What the screen that hosts a list of shop items hears of them.
class GameEngineShopItemInterface {
public:
    virtual ~GameEngineShopItemInterface() = default;

    /// Whose spinner covers a purchase.
    virtual Menu* ShopItemInterfaceGetShopHostingMenu() = 0;
    virtual void ShopItemInterfaceOnItemPurchased(GameEngineShopItem& item) = 0;
    /// The currency and the price of the purchase that the account refused.
    virtual void ShopItemInterfaceOnInsufficientFunds(GameEngineShopItem& item,
                                                      const std::string& currency, int amount) = 0;
};

/// A button of a node, with a hint under or on it and a price.
class GameEngineShopItemPurchasableButton : public Component {
public:
    Handle<Text> labelHint;
    /// May be null on a button that shows no price.
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> price;
    Handle<CanvasGroup> canvasGroup;
    Handle<Image> image;

    bool IsShown() const;
    void SetShown(bool shown) const;
    void ShowHint(const std::string& text) const;
    void HideHint() const;

    void OnCreate() override;
};

/// One item of a store in a shop's list. Every `SetStoreItem` works out its whole look again.
class GameEngineShopItem : public GameEngineFocusableSelect {
public:
    // Set by the node's template; each may be missing, and the node then shows less.

    Handle<Image> imagePreview;
    Handle<Text> labelName, labelDescription, labelImageText;
    Handle<Image> imageBackround;
    Handle<Text> labelSalesText;
    Handle<Node> panelSalesText;
    Handle<Text> labelSalesText2;
    Handle<Node> panelSalesText2;
    Handle<Node> panelInfo;
    /// Takes the focus for the node.
    Handle<Button> buttonAction;

    // Set by the panel

    std::shared_ptr<GameEngineStoreItem> storeItem;
    /// The panel's host, which outlives the node.
    GameEngineShopItemInterface* shopInterface = nullptr;
    /// Asks the whole list to refresh.
    Event<> onUpdate;

    GameEngineItemDefinition* Definition() const {
        return storeItem ? storeItem->itemDefinition : nullptr;
    }

    Selectable* GetFocusable(bool ifActiveOnly) override;
    void OnCreate() override;
    virtual void UpdateRepresentation();
    virtual void UpdateSalesText();
    virtual void SetStoreItem(std::shared_ptr<GameEngineStoreItem> item);
    /// Gives the focus back to the node's button after a refresh, where it had it.
    virtual void UpdateFocusable();
    virtual void UpdateActiveState() {}
    virtual void UpdateAllItems();
    virtual void OnInfoClicked();
    virtual void ShowInfoPanel() {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): by value for the buttons that keep it
    virtual void PurchaseOverride(std::shared_ptr<GameEngineStoreItem> /*overrideStoreItem*/) {}

protected:
    /// The text under `key` in the catalog's custom data, where the store's own wins; empty when
    /// neither has it.
    std::string StoreText(std::string_view key) const;
    /// Hides the panel, and shows it again with a non-empty text.
    void ShowStoreText(std::string_view key, const Handle<Text>& label,
                       const Handle<Node>& panel) const;
    Menu* HostingMenu() const;
};

/// A node with a price button: owned, locked, uses left and expiry, and attribute bars.
class GameEngineShopItemPurchasable : public GameEngineShopItem {
public:
    static constexpr std::string_view kCountMarker = "#COUNT#";

    Handle<GameEngineShopItemPurchasableButton> buttonPurchase, buttonConsumable, buttonOwn;
    std::vector<Handle<GameEngineShopItemPurchasableButton>> buttons;
    float buttonPurchaseFadeIfNotFundable = 0.5f;
    Handle<Node> panelAttributes;
    /// Makes an attribute panel under the node it is given.
    std::function<GameEngineShopItemPanelAttribute&(Node&)> attributeTemplate;
    Handle<Node> panelLocked;
    Handle<Text> labelLockedText;

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) override;
    void PurchaseOverride(std::shared_ptr<GameEngineStoreItem> overrideStoreItem) override;
    virtual void UpdateButtons();
    virtual bool IsLocked() { return false; }
    virtual void OnPurchaseClicked();

    void CreateAttributes();
    void UpdateAttributes() const;
    void UpdateExpireTime();

    /// "EXPIRES IN" over the time left, with the days counted apart from two days on.
    static std::string ExpiryHint(int seconds);

protected:
    /// The guards of a tap on the price: a locked node, an item owned to its maximum and a running
    /// one that cannot stack end the tap silently.
    bool MayTapPurchase() const;
    /// Buys `item` with the spinner up; success reports this node, a lack of funds `item`'s price.
    void Purchase(const std::shared_ptr<GameEngineStoreItem>& item);

private:
    void SetUses();
    void SetExpire();
    void ShowPurchaseHint();

    Ticket expireUpdates_;
};

/// One attribute of an item, in a node.
class GameEngineShopItemPanelAttribute : public Component {
public:
    const GameEngineItemAttribute* attribute = nullptr;
    const GameEngineItemDefinition* itemDefinition = nullptr;

    virtual void SetAttribute(const GameEngineItemAttribute& shown,
                              const GameEngineItemDefinition& owner) {
        attribute = &shown;
        itemDefinition = &owner;
    }
    virtual void UpdateValue() {}
};

namespace theme {
class Meter;
}

/// An attribute as a bar, measured against the range of the items of its kind.
class GameEngineShopItemPanelAttributeBar : public GameEngineShopItemPanelAttribute {
public:
    Handle<Text> label;
    Handle<theme::Meter> bar;

    void SetAttribute(const GameEngineItemAttribute& shown,
                      const GameEngineItemDefinition& owner) override;
    void UpdateValue() override;
    /// The fill's width in a frame `frameWidth` wide: 15 % at the least of the range, all of it at
    /// the most, and in between in proportion, beyond either end too. A range without width, as of
    /// a kind with one item, fills the whole frame.
    static float UpdateGraph(float min, float max, float value, float frameWidth);
};

}  // namespace dravelin
