#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/shop/shop_panel.h"
#include "platform/scene/scene.h"
#include "ui/menu/menu.h"

namespace dravelin {

class GameEngineItemDefinition;
class MenuOutOfCoinsPopup;
class MenuRewardPopup;
class Button;

/// A tab of the shop: which store it lists, which of its categories, and under which header.
class ShopCategoryNode : public Component {
public:
    /// Lights when something on the page can be had now.
    Handle<Node> panelItemsAvailable;
    Handle<GameEngineShopPanel> shopPanel;
    /// Comma-separated.
    std::string categories;
    std::string storeID;
    std::string headerText, headerTextSmall;
    /// Also light the badge when one of them can be had now.
    std::vector<const GameEngineItemDefinition*> itemsForAvailableSign;
    Handle<Button> button;
};

/// The shop: a row of tabs over one list of a store's items. It buys, shows what was bought, and
/// sends a player who lacks the money to its currency pages.
class MenuShop : public Menu, public GameEngineShopItemInterface {
public:
    // Set by the view and the scene

    std::vector<Handle<ShopCategoryNode>> shopCategoryOverview;
    Handle<MenuOutOfCoinsPopup> menuOutOfCoinsPopup;
    Handle<GameEngineShopPanel> showPanelItems;
    Handle<Menu> menuGameModeSelect;
    /// Where a relogin leads.
    Handle<Menu> menuMain;
    Handle<Text> labelHeader, labelHeaderSmall;
    Handle<Button> buttonBack;
    /// Of the notice after the offer wall; empty for the standard dialog.
    Template dialogTemplate;

    // State

    Handle<ShopCategoryNode> selectedCategoryNode;
    /// Returns to the previous screen once a purchase is collected. Every opening resets it.
    bool doMenuBackAfterCollect = false;

    // Pages, for the screens that send the player here once they have shown the shop

    void ShowCategoryFor(const std::string& category);
    /// "CN", "CA" or "EN"; any other code changes no page.
    void ShowCurrency(const std::string& currency,
                      const std::optional<std::string>& subHeaderText = {});
    /// Only the tab of `category`, its list narrowed to `categoryOverride` unless that is empty.
    void OnlyShowCategoryFor(const std::string& category, const std::string& categoryOverride);
    void ShowCategoryFromNode(ShopCategoryNode& node, const std::string& categoryOverride);
    void OnCategoryClicked(ShopCategoryNode& node);

    // What the list's nodes report

    Menu* ShopItemInterfaceGetShopHostingMenu() override { return this; }
    void ShopItemInterfaceOnItemPurchased(GameEngineShopItem& item) override;
    void ShopItemInterfaceOnInsufficientFunds(GameEngineShopItem& item, const std::string& currency,
                                              int amount) override;

    // Hooks

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClose() override;
    void OnMenuClosed() override;
    void UpdateAutoplay() override;

    void OnBackClicked();
    void OnHomeClicked();

    void UpdateCategories();
    void OnItemsChanged();
    void OnReLoginRequired();
    void OnWillHideOfferwall();
    void OnAccountInfoUpdated();

    /// The page that a missing currency leads to, and its sub-header; no page for other codes.
    static std::optional<std::string> InsufficientHeader(const std::string& currency);
    /// A character's name in the popup after a purchase, as "Dusty (NEW)" when the `bought`
    /// copies are all that the player has, else as "Bobble (2 OWNED)".
    static std::string CopyMark(const std::string& name, int owned, int bought);

private:
    void AddOpenTeamManager(MenuRewardPopup& popup);
    void ListFirst(MenuRewardPopup& popup, GameEngineItemDefinition& definition);
    static void MarkCopies(MenuRewardPopup& popup);

    Ticket relogin_, accountInfo_, offerwall_;
};

void BuildMenuShop(MenuShop& menu);

/// The shop and its out-of-coins popup.
void AddShopMenus(Node& canvas);

}  // namespace dravelin
