/*
 * Builds a shop panel by hand on an empty menu canvas, fills its store with made-up items and
 * checks the nodes that come of them. A test first adds its items, then has the panel rebuild its
 * list, and then reads the nodes or calls their click handlers directly. What the nodes report to
 * their host ends up in a list of strings. Nodes are mostly looked up by index, which follows the
 * order in which the items were added.
 */
#include "economy/shop/shop_panel.h"

#include <gtest/gtest.h>

#include "data/definitions/character_definition.h"
#include "data/definitions/ranked_item.h"
#include "economy/shop/shop_item_offer.h"
#include "economy/shop/shop_nodes.h"
#include "framework/core/game_engine.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene.h"
#include "support/game_driver.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

/// What the nodes tell the screen that hosts them.
struct Reports : GameEngineShopItemInterface {
    // In the order of the calls. Tests compare the whole list, so a report too many fails them as
    // well as a missing one.
    std::vector<std::string> heard;

    Menu* ShopItemInterfaceGetShopHostingMenu() override { return nullptr; }
    void ShopItemInterfaceOnItemPurchased(GameEngineShopItem& item) override {
        heard.push_back("bought " + item.Definition()->itemID);
    }
    // `amount` is what the player is short of, not the price. With no coins at all the two are the
    // same, as in "Pack lacks 100 CN".
    void ShopItemInterfaceOnInsufficientFunds(GameEngineShopItem& item, const std::string& currency,
                                              int amount) override {
        heard.push_back(item.Definition()->itemID + " lacks " + std::to_string(amount) + " " +
                        currency);
    }
};

/// A list of a store of made-up items, outside any screen.
class ShopPanelTest : public testing::Test {
protected:
    ShopPanelTest() {
        MenuManager& menus = CreateMenuCanvas();
        game.RunFrames();
        Node& node = Instantiate([](Node& built) { built.AddChild("Content"); }, "Panel",
                                 &MenuCanvas(menus));
        panel = &node.Add<GameEngineShopPanel>();
        panel->scrollContent = node.FindChild("Content");
        // Most tests look at the nodes right after Rebuild, without running a frame, so nothing
        // may depend on time passing.
        panel->fadeNodesTime = 0;
        panel->store = &store;
        panel->menuShopInterface = &reports;
        store.storeID = "Test";
        for (const char* category : {"A", "B"}) {
            // The last member builds the heading under the parent it is given. Tests that are not
            // about headings clear this list, and their items are listed all the same.
            panel->categoriesList.push_back(
                {category, std::string("HEADING ") + category,
                 [](Node& parent) -> GameEngineShopCategoryPanel& {
                     return parent.AddChild("Heading").Add<GameEngineShopCategoryPanel>();
                 }});
        }
    }

    /// `storeData` and `catalogData` are the texts of JSON objects.
    void Add(std::string id, std::string category, std::string storeData = {},
             std::string catalogData = {}, std::string node = "ShopItemPurchasable") {
        // A plain definition is enough for most items. The overload below takes one ready made, so
        // that a derived kind such as a character can be added too.
        Add(std::make_unique<ItemDefinition>(), std::move(id), std::move(category),
            std::move(storeData), std::move(catalogData), std::move(node));
    }

    void Add(std::unique_ptr<ItemDefinition> made, std::string id, std::string category,
             std::string storeData, std::string catalogData, std::string node) {
        // Each definition has its own allocation, so the reference handed to the store item below
        // stays valid when `items` grows.
        auto& item = *items.emplace_back(std::move(made));
        item.itemID = item.itemName = std::move(id);
        item.itemCategory = std::move(category);
        item.itemType = ItemType::Purchasable;
        item.nodeItemTemplate = std::move(node);
        // The catalog's data is parsed here, while the store's goes into the record as text.
        // Without any text the definition keeps its default data.
        if (!catalogData.empty()) item.itemCustomStoreData = *CustomData::Parse(catalogData);
        // Every item costs 100 coins, the amount that the test of the unaffordable item expects to
        // be missing.
        StoreItem record{.ItemId = item.itemID,
                         .VirtualCurrencyPrices = {{"CN", 100}},
                         .CustomData = std::move(storeData)};
        store.storeItems.push_back(std::make_shared<GameEngineStoreItem>(store, record, item));
    }

    /// Headings as "#" and their category, nodes by item id, in the order of the list.
    std::vector<std::string> Listed() const {
        // Read from the scene's children rather than from panel->items, since only they show where
        // the headings stand among the nodes.
        std::vector<std::string> listed;
        for (const Node* child : panel->scrollContent->Children()) {
            if (const auto* heading = child->Get<GameEngineShopCategoryPanel>()) {
                listed.push_back("#" + heading->category->categoryName);
            } else if (const auto* node = child->Get<GameEngineShopItem>()) {
                listed.push_back(node->Definition()->itemID);
            }
        }
        return listed;
    }

    GameDriver game;
    std::vector<std::unique_ptr<ItemDefinition>> items;
    Reports reports;
    GameEngineStore store;
    GameEngineShopPanel* panel = nullptr;
};

using Names = std::vector<std::string>;

// B1 parts the items of A, so A3 gets a second heading of the same category: three groups from two
// categories. "Hidden" drops out by its store data and "NoNode" by its empty template name, which
// leaves four nodes.
TEST_F(ShopPanelTest, GroupsFollowingItemsUnderOneHeadingAndSkipsWhatItCannotShow) {
    Add("A1", "A");
    Add("A2", "A");
    Add("B1", "B");
    Add("A3", "A");
    Add("Hidden", "A", R"({"Visible": "False"})");
    Add("NoNode", "B", {}, {}, "");

    panel->Rebuild({}, true);
    EXPECT_EQ(Listed(), (Names{"#A", "A1", "A2", "#B", "B1", "#A", "A3"}));
    ASSERT_EQ(panel->categories.size(), 3u);
    EXPECT_EQ(panel->categories[0].size(), 2u);
    EXPECT_EQ(panel->items.size(), 4u);

    // The order is turned round before the items are grouped, so each heading still stands above
    // its items.
    panel->Rebuild({}, false);
    EXPECT_EQ(Listed(), (Names{"#A", "A3", "#B", "B1", "#A", "A2", "A1"}));
    // The filter is a list parted by commas and matched without regard to case. A name that no
    // category has adds nothing.
    panel->Rebuild("b, Unknown", true);
    EXPECT_EQ(Listed(), (Names{"#B", "B1"}));
}

TEST_F(ShopPanelTest, TheStoresSalesTextWinsOverTheCatalogsAndAnEmptyOneShowsNone) {
    Add("Both", "A", R"({"SalesText": "STORE"})", R"({"SalesText": "CATALOG"})");
    Add("Catalog", "A", {}, R"({"SalesText": "CATALOG"})");
    // An empty text in the store still counts as given, so the catalog's does not take its place.
    Add("Emptied", "A", R"({"SalesText": ""})", R"({"SalesText": "CATALOG"})");
    panel->Rebuild({}, true);
    struct Case {
        int node;
        bool shown;
        std::string text;
    };
    for (const Case& c : {Case{0, true, "STORE"}, {1, true, "CATALOG"}, {2, false, {}}}) {
        const GameEngineShopItem& node = *panel->items[c.node];
        EXPECT_EQ(node.panelSalesText->IsActiveSelf(), c.shown) << c.node;
        // A hidden panel's label is not compared, as the player can't see what it holds.
        if (c.shown) {
            EXPECT_EQ(node.labelSalesText->GetText(), c.text);
        }
    }
}

TEST_F(ShopPanelTest, AGridLinksRowsAndColumnsAndClampsAtItsLastRow) {
    panel->categoriesList.clear();
    // Five nodes in three columns make the rows 0 1 2 and 3 4.
    for (const char* id : {"N0", "N1", "N2", "N3", "N4"}) Add(id, "A");
    panel->isGridLayout = true;
    panel->gridColumns = 3;
    panel->Rebuild({}, true);
    // Comes after Rebuild, as it links the nodes that Rebuild has made.
    panel->RebuildNavigation();

    const auto button = [this](int index) -> Selectable* {
        return panel->items[index]->GetFocusable(false);
    };
    // The first target in that direction, or null where the node has none.
    const auto links = [&](int index, MoveDirection direction) -> Selectable* {
        const auto* focusable = button(index)->GetNode().Get<GameEngineFocusable>();
        const SelectableList& list = direction == MoveDirection::Up     ? focusable->up
                                     : direction == MoveDirection::Down ? focusable->down
                                     : direction == MoveDirection::Left ? focusable->left
                                                                        : focusable->right;
        return list.empty() ? nullptr : list.front().Get();
    };
    EXPECT_EQ(links(4, MoveDirection::Up), button(1));
    EXPECT_EQ(links(1, MoveDirection::Down), button(4));
    // One row down from 2 would be 2 + 3 = 5, past the last index, 4.
    EXPECT_EQ(links(2, MoveDirection::Down), button(4)) << "clamped to the last node";
    EXPECT_EQ(links(3, MoveDirection::Left), nullptr) << "a row starts without a left link";
    EXPECT_EQ(links(2, MoveDirection::Right), nullptr) << "nor does it end with a right one";
    // The very first node links to itself on the left, unlike node 3, which starts a later row and
    // has no left link.
    EXPECT_EQ(links(0, MoveDirection::Left), button(0));
    EXPECT_EQ(links(3, MoveDirection::Right), button(4));
}

TEST_F(ShopPanelTest, AnUnaffordableItemFadesItsPriceAndADeployedCharacterIsNeverBought) {
    panel->categoriesList.clear();
    Add("Pack", "A");
    Add(std::make_unique<CharacterDefinition>(), "Striker", "A", {}, {}, "ShopItemCharacter");
    panel->Rebuild({}, true);
    // The cast is to a reference, so a node of another kind throws and ends the test here.
    auto& pack = dynamic_cast<ShopItemPurchasable&>(*panel->items[0]);
    ASSERT_TRUE(pack.buttonPurchase->IsShown());
    EXPECT_FLOAT_EQ(pack.buttonPurchase->canvasGroup->alpha, 0.5f);
    // The fade alone reads as a button like any other: it says what is missing too, above the
    // price, and above the count of copies where the card shows one (where they stand is seen in
    // the shop itself).
    ASSERT_TRUE(pack.labelOutOfReach->GetNode().IsActive());
    EXPECT_EQ(pack.labelOutOfReach->GetText(), "NEED 100 MORE COINS");
    // The only click that is to be reported: the price is 100 and there are no coins, so 100 are
    // missing.
    pack.OnPurchaseClicked();
    game.RunFrames(2);

    auto& striker = dynamic_cast<ShopItemCharacter&>(*panel->items[1]);
    // As the catalog makes every character: one more can always be bought.
    striker.Definition()->isStackable = true;
    // One copy owned brings up the button with the count, and the note moves to the label above
    // that.
    striker.Definition()->AddInstance(
        {.ItemId = "Striker", .ItemInstanceId = "1", .RemainingUses = 1});
    // The card was built before the copy existed. Setting the same store item again makes it read
    // the definition anew.
    striker.SetStoreItem(striker.storeItem);
    ASSERT_TRUE(striker.buttonConsumable->IsShown());
    EXPECT_FALSE(striker.labelOutOfReach->GetNode().IsActive());
    EXPECT_TRUE(striker.labelOutOfReachOverUses->GetNode().IsActive());
    striker.SetDeployed(true);
    EXPECT_FALSE(striker.labelOutOfReachOverUses->GetNode().IsActive()) << "no price, no note";
    EXPECT_FALSE(striker.buttonPurchase->IsShown());
    EXPECT_TRUE(striker.areaDeployed->IsActiveSelf());
    // Calls the handler directly, though the button is hidden: the handler itself has to turn the
    // purchase down. A report from here would be a second entry in the list below.
    striker.OnPurchaseClicked();
    game.RunFrames(2);
    EXPECT_EQ(reports.heard, (Names{"Pack lacks 100 CN"}));
}

TEST_F(ShopPanelTest, WithoutAPopupTheInformationButtonTurnsTheCardsPanelOverAndBack) {
    panel->categoriesList.clear();
    Add("Day Pass", "A", {}, R"({"InfoText": "A day of games"})", "ShopItemPurchasablePass");
    Add("Week Pass", "A", {}, {}, "ShopItemPurchasablePass");
    // The week pass has no InfoText, so its panel falls back on this text.
    items[1]->itemInfo = "Seven days of games";
    panel->Rebuild({}, true);
    auto& day = dynamic_cast<ShopItemPurchasable&>(*panel->items[0]);
    auto& week = dynamic_cast<ShopItemPurchasable&>(*panel->items[1]);
    // Ends the test when there is no panel, before the lines below use it.
    ASSERT_TRUE(day.panelInfo);
    EXPECT_FALSE(day.panelInfo->IsActiveSelf());
    EXPECT_TRUE(day.buttonInfo->IsActiveSelf()) << "the panel answers it";

    day.OnInfoClicked();
    EXPECT_TRUE(day.panelInfo->IsActiveSelf());
    EXPECT_EQ(day.labelInfoPanelHeader->GetText(), "DAY PASS");
    EXPECT_EQ(day.labelInfoPanelText->GetText(), "A day of games") << "over the item's own text";
    day.OnInfoClicked();
    EXPECT_FALSE(day.panelInfo->IsActiveSelf());

    week.OnInfoClicked();
    EXPECT_EQ(week.labelInfoPanelText->GetText(), "Seven days of games");
    // Turning the panel over concerns the card alone, and the host hears nothing of it.
    EXPECT_TRUE(reports.heard.empty());
}

TEST_F(ShopPanelTest, AFreeOfferShowsOnlyWhatThePlayerCanTakeNow) {
    panel->categoriesList.clear();
    GameEngineBuildConfiguration& build = *GameEngine::buildConfiguration();
    // The build configuration is shared beyond this test, so its value is kept here and put back
    // after the rebuild.
    const bool socialNetwork = build.IsFacebookSDKSupported;
    build.IsFacebookSDKSupported = true;
    struct Case {
        std::string id;
        ItemType kind;
        bool described;
        bool shown;
    };
    const std::vector<Case> cases{
        {"Video", ItemType::VideoWatch, true, true},
        {"Undescribed", ItemType::VideoWatch, false, false},
        // An account without the link is offered the login screen.
        {"Login", ItemType::FacebookAccount, true, true},
    };
    for (const Case& c : cases) {
        Add(c.id, "A", {}, {}, "ShopItemOffer");
        // Add makes every item a purchasable one, so the kind is set afterwards, but before
        // Rebuild reads it.
        items.back()->itemType = c.kind;
        items.back()->configurationReceived = c.described;
    }
    panel->Rebuild({}, true);
    build.IsFacebookSDKSupported = socialNetwork;
    // An offer that can't be taken keeps its node, only inactive, so the indexes of cases and
    // nodes agree. The items skipped in the grouping test get no node at all.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(panel->items[i]->GetNode().IsActiveSelf(), cases[i].shown) << cases[i].id;
    }
    // Both offers use the same template, and the item's kind decides which of its buttons shows.
    const auto& video = dynamic_cast<GameEngineShopItemOffer&>(*panel->items[0]);
    EXPECT_TRUE(video.buttonVideo->IsShown());
    EXPECT_FALSE(video.buttonLinkFacebook->IsShown());
    const auto& login = dynamic_cast<GameEngineShopItemOffer&>(*panel->items[2]);
    EXPECT_TRUE(login.buttonLinkFacebook->IsShown());
}

}  // namespace
}  // namespace dravelin
