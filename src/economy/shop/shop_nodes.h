#pragma once

#include "economy/shop/shop_item.h"

namespace dravelin {

/// The game's purchasable node: a rank may lock it, and it can show what it holds.
class ShopItemPurchasable : public GameEngineShopItemPurchasable {
public:
    Handle<Text> labelInfoPanelHeader, labelInfoPanelText;
    /// Over a price that the player cannot pay: how much they lack. The second stands higher, over
    /// the count of uses that shows above the price when there is one.
    Handle<Text> labelOutOfReach, labelOutOfReachOverUses;
    /// Shows what the item holds, in the reward popup; hidden in a scene without one.
    Handle<Node> buttonInfo;
    /// The name of a sound; empty for none.
    std::string audioClipInfo;

    /// Consulted only for an item that cannot be bought now.
    void UpdateRepresentation() override;
    bool IsLocked() override;
    /// Asks before spending what the player can pay; a price out of reach goes straight on to the
    /// report of what is missing.
    void OnPurchaseClicked() override;
    void UpdateButtons() override;
    void OnInfoClicked() override;
    void ShowInfoPanel() override;
    /// The rank that the catalog asks for, if any.
    static std::optional<int> RequiredRank(const GameEngineItemDefinition& item);
    /// As "NEED 3,940 MORE COINS", as the popup that a tap on the price brings says it.
    static std::string MissingText(const std::string& currency, int missing);

protected:
    /// Shows one of the `labelOutOfReach` while the price button is shown faded for want of money.
    void ShowMissingMoney();
};

/// A character: how many copies wait to be deployed, and whether this one is.
class ShopItemCharacter : public ShopItemPurchasable {
public:
    Handle<Node> areaOwn, areaDeployed;
    Handle<Text> labelOwnCount;
    /// Stars that burst from the count once switched on; the team editor does so after a purchase.
    Handle<Node> particleOwn;

    bool deployed() const { return deployed_; }
    /// Set by the team editor's player change.
    void SetDeployed(bool deployed);

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) override;
    void UpdateButtons() override;
    void OnPurchaseClicked() override;

private:
    /// Bought and not yet deployed.
    int Waiting() const;

    bool deployed_ = false;
};

/// A pack of characters, with the figures of its keepers, defence and attack.
class ShopItemCharacterPack : public ShopItemPurchasable {
public:
    Handle<Node> panelStats, panelStatsGoal, panelStatsDef, panelStatsOff;
    Handle<Text> labelStatsValueGoal, labelStatsValueDef, labelStatsValueOff;

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) override;
};

/// A pack of a currency: its base amount, the free part and the total.
class ShopItemPurchasableCurrency : public ShopItemPurchasable {
public:
    Handle<Text> labelBaseCoins, labelFree, labelTotalCoins;
    Handle<Image> imageCurrencyStack;

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) override;
};

/// A pass, with two more sales texts.
class ShopItemPurchasablePass : public ShopItemPurchasable {
public:
    Handle<Text> labelSalesText1, labelSalesText3;
    Handle<Node> panelSalesText1, panelSalesText3;

    void UpdateSalesText() override;
};

/// An attribute of a character as a bar, with its value in figures.
class PanelAttributeCharacter : public GameEngineShopItemPanelAttributeBar {
public:
    Handle<Text> labelValue;

    void UpdateValue() override;
    /// "+" and the value, or "0".
    static std::string ValueText(float value);
};

/// A character's attribute row, under `parent`: the shop's cards and the reward popup's use it.
GameEngineShopItemPanelAttribute& BuildCharacterAttributeRow(Node& parent);

}  // namespace dravelin
