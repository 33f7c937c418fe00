/*
 * Builds the nodes of the shop menu and of its out-of-coins popup and stores them in the menus'
 * handles. The tabs come from one constant table, and they all point at the same list panel, which
 * therefore has to exist before the first tab is added. Clicks are passed straight to the menus'
 * own handlers.
 */
#include <array>

#include "data/items/item_registry.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

// One row of the tab table. AddTab copies the texts into the tab's ShopCategoryNode.
struct ShopPage {
    const char* caption;
    std::string_view art;
    const char* storeID;
    const char* categories;
    const char* header;
    const char* headerSmall;
    /// An item whose coming back also lights the tab; empty for none.
    const char* availableSign;
};

// The tabs appear in this order. The category names are also used in menu_shop.cpp, by
// PageCategoryOf and OnMenuOpening, so a name changed here must change there.
constexpr std::array kPages{
    ShopPage{"PLAYERS", picture::kPlayer, "CharacterPacks", "CharacterPack", "CHARACTER PACKS",
             "NEW STARS FOR EVERY TEAM", ""},
    ShopPage{"COINS", picture::kCoin, "Coins", "Coins", "COINS", "FOR PACKS, PLAYERS AND FEES",
             "FanGift"},
    ShopPage{"CASH", picture::kCash, "Cash", "Cash", "CASH", "FOR COINS AND PASSES", ""},
    ShopPage{"GAME PASSES", picture::kEnergy, "Energy", "Energy,Pass", "GAME PASSES",
             "ONE PASS FOR EVERY GAME", ""},
};

/// A plate at the head of a category's cards, in the list's own flow.
GameEngineShopCategoryPanel& BuildHeading(Node& parent) {
    const auto plate = Box(parent).Shape(SurfaceStyle(Tone::Night, kControlRadius)).Width(56);
    plate.node().name = "Heading";
    auto& heading = plate.node().Add<GameEngineShopCategoryPanel>();
    // The strip takes the colour of the category's first card.
    heading.image = plate.Art().Dock(Align::Top, 8);
    // The label gets no text here; the words come from the Headings table, which is handed to the
    // panel.
    heading.label = plate.Spine().Tinted(kSky);
    return heading;
}

/// The headings of a page that holds more than one category.
std::vector<GameEngineShopPanelCategory> Headings() {
    // The category names are those of the "Energy,Pass" page. The other pages hold a single
    // category and have no entry.
    return {{"Energy", "QUICK REFILLS", BuildHeading}, {"Pass", "PASSES", BuildHeading}};
}

void AddTab(MenuShop& menu, Area tabs, const ShopPage& page) {
    auto tab = tabs.Tab(page.caption, {}, page.art);
    auto& node = tab.node().Add<ShopCategoryNode>();
    node.button = tab;
    // Copied from the menu at this moment, so showPanelItems must be set already.
    node.shopPanel = menu.showPanelItems;
    node.storeID = page.storeID;
    node.categories = page.categories;
    node.headerText = page.header;
    node.headerTextSmall = page.headerSmall;
    // Tests the first character, so an empty ID never reaches the registry. An ID that the
    // registry does not know adds nothing to the badge's items.
    if (*page.availableSign) {
        if (const auto* item = Items::Instance()->GetItemDefinitionByID(page.availableSign))
            node.itemsForAvailableSign.push_back(item);
    }
    node.panelItemsAvailable = tab.Badge("!").node();
    // The badge starts dark; MenuShop::UpdateCategories decides when it lights.
    node.panelItemsAvailable->SetActive(false);
    // The handler keeps both references, so the menu and the node must live as long as the
    // subscription.
    tab->onClick.Subscribe(node, [&menu, &node] { menu.OnCategoryClicked(node); });
    menu.shopCategoryOverview.emplace_back(&node);
}

}  // namespace

void BuildMenuShop(MenuShop& menu) {
    const Page page(menu, "SHOP");
    menu.labelHeader = page.Title();
    menu.buttonBack = page.Back([&menu] { menu.OnBackClicked(); });
    menu.labelHeaderSmall = page.Bar().Label({}, Type::Subheading).Tinted(kSky);
    page.Home([&menu] { menu.OnHomeClicked(); });

    const Area tabs = page.Tabs().Named("Categories");
    const auto list = page.List(kHorizontal, kGap).Grow().Named("ShopItems");
    auto& panel = list.node().Add<GameEngineShopPanel>();
    panel.scrollView = list;
    panel.scrollContent = list.Content().node();
    panel.categoriesList = Headings();
    menu.showPanelItems = panel;
    // Comes last because AddTab reads showPanelItems, which was set on the line before.
    for (const ShopPage& shown : kPages) AddTab(menu, tabs, shown);
}

void BuildMenuOutOfCoinsPopup(MenuOutOfCoinsPopup& menu) {
    const Popup popup(menu, "OUT OF COINS", {560, 0}, Tone::Coral);
    menu.labelTitle = popup.Title();
    menu.imageCurrency = popup.Art(picture::kCoins).Height(120);
    menu.labelHeader = popup.Label({}, Type::Heading).Centered().Tinted(kGold);
    menu.labelDescription = popup.Label({}, Type::Body).Centered();
    popup.Label("Win matches for more, or press GET MORE: some come for free.", Type::Body)
        .Centered();
    // The close button and BACK share one handler, so both ways out behave alike.
    popup.Close([&menu] { menu.OnBackClicked(); });
    const Area footer = popup.Footer();
    footer.Secondary("BACK", [&menu] { menu.OnBackClicked(); });
    // GET MORE takes the first focus, so a controller's confirm button leads to the shop page at
    // once.
    footer
        .Primary(
            "GET MORE", [&menu] { menu.OnFreeCoinsClicked(); }, icon::kShop)
        .FocusFirst();
}

}  // namespace dravelin
