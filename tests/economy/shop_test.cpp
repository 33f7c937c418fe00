#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "economy/shop/purchase_confirmation.h"
#include "economy/shop/shop_contents.h"
#include "economy/shop/shop_item_offer.h"
#include "economy/shop/shop_nodes.h"
#include "economy/shop/shop_panel.h"
#include "framework/config/build_configuration.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "menus/editor/editor_panels.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/formats/json.h"
#include "platform/system/browser.h"
#include "support/backend_spy.h"
#include "support/browser_stub.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "support/temporary_folder.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// The rules of a node's texts and bars

TEST(ShopNode, AttributeBarsRunFromAFifteenthOfTheFrameAtTheLeastToAllOfItAtTheMost) {
    using Bar = GameEngineShopItemPanelAttributeBar;
    struct Case {
        float min, max, value, fill;
    };
    for (const Case c :
         {Case{20, 100, 20, 15}, {20, 100, 100, 100}, {20, 100, 60, 57.5f}, {20, 100, 0, -6.25f}}) {
        EXPECT_FLOAT_EQ(Bar::UpdateGraph(c.min, c.max, c.value, 100), c.fill) << c.value;
    }
    EXPECT_FLOAT_EQ(Bar::UpdateGraph(20, 100, 20, 150), 22) << "15 % of the frame, cut to whole";
    // A kind of item with one member, or with none reported, has a range without width.
    EXPECT_FLOAT_EQ(Bar::UpdateGraph(42, 42, 42, 100), 100);
    EXPECT_FLOAT_EQ(Bar::UpdateGraph(3.4028235e38f, -3.4028235e38f, 7, 100), 100);
}

TEST(ShopNode, WritesTimesValuesAndMissingMoneyAsThePlayerReadsThem) {
    using Purchasable = GameEngineShopItemPurchasable;
    constexpr int kDay = 86400;
    EXPECT_EQ(Purchasable::ExpiryHint(2 * kDay + 3 * 3600 + 4 * 60 + 5),
              "EXPIRES IN\n2 Days, 03:04:05");
    EXPECT_EQ(Purchasable::ExpiryHint(kDay + 3 * 3600 + 4 * 60 + 5), "EXPIRES IN\n1 Day, 03:04:05");
    EXPECT_EQ(Purchasable::ExpiryHint(3 * 3600 + 4 * 60 + 5), "EXPIRES IN\n03:04:05");

    EXPECT_EQ(GameEngineShopItemOffer::RechargeHint(0), "COLLECT");
    EXPECT_EQ(GameEngineShopItemOffer::RechargeHint(-1), "NOT AVAILABLE");
    EXPECT_EQ(GameEngineShopItemOffer::RechargeHint(3725), "NEXT IN\n01:02:05");

    EXPECT_EQ(PanelAttributeCharacter::ValueText(0), "0");
    EXPECT_EQ(PanelAttributeCharacter::ValueText(2.5f), "+2.5");
    EXPECT_EQ(PanelAttributeCharacter::ValueText(20), "+20");

    EXPECT_EQ(GameEngineOutOfCoinsPopup::TitleFor("CN"), "OUT OF COINS");
    EXPECT_EQ(GameEngineOutOfCoinsPopup::HeaderFor("CN", 1250), "YOU NEED 1,250 MORE COINS");
    EXPECT_EQ(GameEngineOutOfCoinsPopup::TitleFor("CA"), "OUT OF CASH");
    EXPECT_EQ(GameEngineOutOfCoinsPopup::HeaderFor("CA", 7), "YOU NEED 7 MORE CASH");
    EXPECT_EQ(MenuShop::InsufficientHeader("EN"), "INSUFFICIENT GAME PASSES");
    EXPECT_EQ(MenuShop::InsufficientHeader("SP"), std::nullopt);
}

TEST(ShopPurchase, TheQuestionBeforeBuyingTellsWhichPlayersAreNewAndWhichComeAsOneMoreCopy) {
    struct Case {
        CharactersBrought brought;
        const char* note;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"Dusty"}, {}}, "All new for you: Dusty."},
        {{{}, {"Bobble"}}, "Already yours: Bobble. This adds one more copy to deploy."},
        {{{"Dusty"}, {"Bobble", "Sprout"}},
         "New for you: Dusty.\nAlready yours: Bobble and Sprout. They come as one more copy each, "
         "to deploy."},
        {{{"Sprout", "Dusty", "Hopper"}, {"Bobble"}},
         "New for you: Sprout, Dusty and Hopper.\nAlready yours: Bobble. It comes as one more copy "
         "to deploy."},
    };
    for (const Case& c : cases) EXPECT_EQ(CharactersNote(c.brought), c.note);
    EXPECT_EQ(PurchaseQuestion("Heroes Pack", "CN", 12'200), "Buy Heroes Pack for 12,200 coins?");
    EXPECT_EQ(ShopItemPurchasable::MissingText("CN", 3'940), "NEED 3,940 MORE COINS");
    EXPECT_EQ(ShopItemPurchasable::MissingText("CA", 1), "NEED 1 MORE CASH");
}

TEST(ShopPurchase, TheRewardPopupTellsOfAPurchaseByItsCategory) {
    struct Case {
        std::string category;
        ItemType type;
        std::string title;
        bool listsItself;
    };
    for (const Case& c : {Case{"Coins", ItemType::Purchasable, "BALANCE PIMPED!", false},
                          {"Energy", ItemType::Purchasable, "NEW GAME PASSES!", true},
                          {"Energy", ItemType::VideoWatch, "NEW GAME PASSES!", false},
                          {"CharacterPack", ItemType::Purchasable, "YOU GOT NEW PLAYERS", false},
                          {"Character", ItemType::Purchasable, "YOU GOT IT", false}}) {
        GameEngineItemDefinition item;
        item.itemCategory = c.category;
        item.itemType = c.type;
        const PurchaseTexts texts = PurchaseTextsFor(item);
        EXPECT_EQ(texts.title, c.title) << c.category;
        EXPECT_EQ(texts.listsItself, c.listsItself) << c.category;
    }
}

// The shop in the running game, against the real server

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
MenuShop& Shop() { return *FindMenu<MenuShop>(); }
PlayerAccount& Account() { return *PlayerAccount::Instance(); }

/// From the hub, by its shop button. The player reaches the hub the long way, through the
/// tutorial, or else is put there.
void OpenShop(GameDriver& game, bool throughTheTutorial = false) {
    if (throughTheTutorial) {
        ReachTheHub(game);
    } else {
        PassTheGate(game);
        CollectTheWelcomeGifts(game);
    }
    TapWhenReady(game, "SHOP");
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));
    game.RunSeconds(0.5f);
}

GameEngineShopItem& NodeOf(std::string_view itemID) {
    for (GameEngineShopItem* node : Shop().showPanelItems->Nodes()) {
        if (node->Definition()->itemID == itemID) return *node;
    }
    throw std::runtime_error("no node of " + std::string(itemID));
}

int PurchasesSent() {
    int count = 0;
    for (const auto& sent : BackendSpy::Current().sent) count += sent.name == "PurchaseItem";
    return count;
}

TEST(ShopJourney, APlayerShortOfCoinsForAPackIsLedToTheCoinPage) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    // The plus by the header's coins opens the coin page.
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
    game.Tap(FindMenu<MenuHeader>()->buttonAddCoins->GetNode());
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));
    EXPECT_EQ(Shop().selectedCategoryNode->storeID, "Coins");
    game.Tap("Tab PLAYERS");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("CHARACTER PACKS"); }));
    game.RunSeconds(0.5f);
    const int coins = Account().userProfile.coins();

    GameEngineShopItem& starter = NodeOf("PackStarter");
    game.Tap(starter.buttonAction->GetNode());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("OUT OF COINS"); }));
    EXPECT_TRUE(game.Shows("YOU NEED 650 MORE COINS"))
        << "1,400 for the pack, 250 to start with and 500 of the welcome gift";
    EXPECT_EQ(PurchasesSent(), 0) << "the balance answers that without the server";

    // The popup's main button takes the focus, so the enter key alone leads on.
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "GET MORE"; }));
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));
    EXPECT_TRUE(game.Shows("INSUFFICIENT COINS"));
    EXPECT_EQ(Shop().selectedCategoryNode->storeID, "Coins");
    EXPECT_EQ(Account().userProfile.coins(), coins);
}

/// The character cards of a panel whose price is out of reach: the note of what is missing shows,
/// clear of the attribute rows and the picture above it and of the count and the price below it,
/// within the card. Counts those checked, not owned and owned.
std::array<int, 2> CheckNotesOutOfReach(GameEngineShopPanel& panel, const std::string& where) {
    const int coins = Account().userProfile.coins();
    std::array<int, 2> checked{};
    for (GameEngineShopItem* node : panel.Nodes()) {
        auto& card = dynamic_cast<ShopItemCharacter&>(*node);
        const std::string what = where + " " + card.Definition()->itemID;
        const int price = card.storeItem->prices.purchasePrice;
        if (!card.buttonPurchase->IsShown() || price <= coins) continue;
        const bool owned = card.buttonConsumable->IsShown();
        const Text& note = owned ? *card.labelOutOfReachOverUses : *card.labelOutOfReach;
        EXPECT_TRUE(note.GetNode().IsActive()) << what;
        EXPECT_EQ(note.GetText(), ShopItemPurchasable::MissingText("CN", price - coins)) << what;
        const Rect drawn = DrawnScreenRect(note.GetNode());
        std::vector<Node*> around{card.panelAttributes.Get(), &card.imagePreview->GetNode()};
        for (const auto& below : {card.buttonConsumable, card.buttonPurchase}) {
            if (below->IsShown()) around.push_back(&below->GetNode());
        }
        for (Node* other : around) {
            EXPECT_TRUE(drawn.Intersection(DrawnScreenRect(*other)).IsEmpty())
                << what << " " << other->name;
        }
        // The price stays within the card too, rather than be pushed out at its foot.
        const Rect frame = UiRect::Of(card.GetNode()).ScreenRect();
        for (const Rect& inside : {drawn, DrawnScreenRect(card.buttonPurchase->GetNode())}) {
            EXPECT_TRUE(frame.Contains(inside.min) && frame.Contains(inside.max)) << what;
        }
        ++checked[owned];
    }
    return checked;
}

TEST(ShopJourney, APriceOutOfReachSaysWhatIsMissingClearOfTheCountOfCopiesOwned) {
    for (const Vec2i& size : {Vec2i{1136, 640}, Vec2i{960, 720}, Vec2i{1512, 640}}) {
        const std::string where = fmt::format("{}x{}", size.x, size.y);
        RichPlayer poor({{"CN", 0}});
        poor.options.screenSize = size;
        GameDriver game(poor.options);
        ASSERT_NO_FATAL_FAILURE(OpenShop(game));
        // The characters' store, as the team editor lists it with the shop's panel.
        GameEngineShopPanel& panel = *Shop().showPanelItems;
        panel.SelectStore("Characters");
        panel.Rebuild({}, true);
        game.RunSeconds(1);
        const auto inShop = CheckNotesOutOfReach(panel, where + " shop");
        EXPECT_GT(inShop[0], 0) << where << ": a character out of reach";
        EXPECT_GT(inShop[1], 0) << where << ": one owned, and out of reach for a second copy";

        // The team editor's own cards are shorter.
        game.Tap("ButtonHome");
        game.RunSeconds(0.5f);
        TapWhenReady(game, "TEAM EDITOR");
        game.RunSeconds(1);
        game.Tap("GET PLAYERS");
        game.RunSeconds(1);
        const auto* editor = FindMenu<MenuTeamEditor>();
        ASSERT_TRUE(editor && editor->IsOpen()) << where;
        const auto inEditor = CheckNotesOutOfReach(*editor->panelChangePlayers->shopPanel, where);
        EXPECT_GT(inEditor[0] + inEditor[1], 0) << where << ": the editor's cards";
    }
}

TEST(ShopJourney, APlayerBuysAPackByKeyboardAndARankLocksADearerOne) {
    RichPlayer rich({{"CN", 20'000}});
    rich.options.prepare = [] { BackendSpy::Install(); };
    GameDriver game(rich.options);
    ASSERT_NO_FATAL_FAILURE(OpenShop(game, true));
    const int coins = Account().userProfile.coins();
    ASSERT_GE(coins, 20'000);
    // The free rewards on the way here gave some of the starter pack's players already.
    std::vector<std::string> had;
    for (const char* character : {"Bobble", "Sprout", "Dusty"}) {
        const GameEngineItemDefinition& item = *Items::Instance()->GetItemDefinitionByID(character);
        if (item.RemainingUses() > 0) had.push_back(item.itemName);
    }
    ASSERT_FALSE(had.empty()) << "the welcome gift's player";
    const auto hadBefore = [&had](const std::string& name) {
        return std::ranges::count(had, name) > 0;
    };

    // A rank that the player lacks keeps a pack from them that they could well afford.
    auto& midfield = dynamic_cast<ShopItemPurchasable&>(NodeOf("PackMidfield"));
    EXPECT_TRUE(midfield.panelLocked->IsActiveSelf());
    EXPECT_EQ(midfield.labelLockedText->GetText(), "Rank 8");
    EXPECT_FALSE(midfield.buttonPurchase->IsShown());
    midfield.OnPurchaseClicked();
    EXPECT_EQ(PurchasesSent(), 0);

    // Down from the tabs reaches the first pack, and enter asks before it buys: the cancel key
    // leaves all as it was, and enter on BUY buys.
    GameEngineInput::Instance()->SetSelectedObject(&Shop().selectedCategoryNode->button->GetNode());
    game.Press(Key::Down);
    game.RunFrames(2);
    ASSERT_EQ(GameEngineInput::Instance()->selectedObject(),
              &NodeOf("PackStarter").buttonAction->GetNode());
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "BUY"; }));
    EXPECT_TRUE(game.Shows("Buy Starter Pack for 1,400 coins?"));
    EXPECT_TRUE(game.Shows("Already yours: " + had.front()));
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));
    game.RunSeconds(0.5f);
    EXPECT_EQ(PurchasesSent(), 0);
    EXPECT_EQ(Account().userProfile.coins(), coins);
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "BUY"; }));
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return PurchasesSent() == 1 && !Shop().IsSpinnerActive(); }));
    // What the pack held, each player marked new or as one more copy, and collected by the cancel
    // key.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    int marked = 0;
    for (const GameEngineRewardPopupNode* row : Menus().menuRewardPopup->Nodes()) {
        if (!row->itemDefinition) continue;
        const std::string& name = row->itemDefinition->itemName;
        EXPECT_EQ(row->label->GetText(), name + (hadBefore(name) ? " (2 OWNED)" : " (NEW)"));
        ++marked;
    }
    EXPECT_EQ(marked, 3);
    DismissPopups(game, By::Keys);
    game.RunSeconds(0.5f);

    EXPECT_EQ(PurchasesSent(), 1);
    EXPECT_EQ(Account().userProfile.coins(), coins - 1'400);
    for (const char* character : {"Bobble", "Sprout", "Dusty"}) {
        EXPECT_GT(Items::Instance()->GetItemDefinitionByID(character)->RemainingUses(), 0)
            << character;
    }
    // Up from the pack's price passes its information button on the way back to its tab; right
    // and enter open the coins.
    const auto& starter = dynamic_cast<ShopItemPurchasable&>(NodeOf("PackStarter"));
    game.Press(Key::Up);
    game.RunFrames(2);
    ASSERT_EQ(GameEngineInput::Instance()->selectedObject(), starter.buttonInfo.Get());
    game.Press(Key::Down);
    game.RunFrames(2);
    ASSERT_EQ(GameEngineInput::Instance()->selectedObject(), &starter.buttonAction->GetNode());
    game.Press(Key::Up);
    game.RunFrames(2);
    game.Press(Key::Up);
    game.RunFrames(2);
    game.Press(Key::Right);
    game.RunFrames(2);
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Shop().selectedCategoryNode->storeID == "Coins"; }));
}

TEST(ShopJourney, TheFansGiftIsCollectedForFreeAndComesBackSixHoursLater) {
    RichPlayer player({});
    player.options.prepare = [] { BackendSpy::Install(); };
    GameDriver game(player.options);
    ASSERT_NO_FATAL_FAILURE(OpenShop(game));
    game.Tap("Tab COINS");
    ASSERT_TRUE(game.RunUntil([] { return Shop().selectedCategoryNode->storeID == "Coins"; }));
    auto& gift = dynamic_cast<GameEngineShopItemOffer&>(NodeOf("FanGift"));
    EXPECT_EQ(gift.buttonGrantable->labelHint->GetText(), "COLLECT");
    EXPECT_TRUE(Shop().selectedCategoryNode->panelItemsAvailable->IsActiveSelf());
    const int coins = Account().userProfile.coins();

    game.Tap(gift.buttonAction->GetNode());
    ASSERT_TRUE(game.RunUntil([] { return PurchasesSent() == 1 && !Shop().IsSpinnerActive(); }));
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    DismissPopups(game);
    EXPECT_EQ(Account().userProfile.coins(), coins + 60);
    auto& refreshed = dynamic_cast<GameEngineShopItemOffer&>(NodeOf("FanGift"));
    EXPECT_EQ(refreshed.buttonGrantable->labelHint->GetText(), "NEXT IN\n05:59:59");
    // Nothing to collect while it recharges, and the button shows it.
    EXPECT_FALSE(refreshed.buttonAction->IsInteractable());
    refreshed.OnButtonClicked();
    game.RunSeconds(1);
    EXPECT_EQ(PurchasesSent(), 1);
}

TEST(ShopJourney, SentForAPassThePlayerSeesOnlyPassesAndGoesBackOnceOneIsBought) {
    RichPlayer player({{"CA", 50}});
    player.options.prepare = [] { BackendSpy::Install(); };
    GameDriver game(player.options);
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
    // As a team's pass button does it.
    Menus().ShowMenu(&Shop());
    Shop().OnlyShowCategoryFor("Energy", "Pass");
    Shop().doMenuBackAfterCollect = true;
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));

    std::vector<std::string> listed;
    for (GameEngineShopItem* node : Shop().showPanelItems->Nodes()) {
        listed.push_back(node->Definition()->itemID);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"DayPass", "WeekPass"}));
    EXPECT_FALSE(CanTap("Tab COINS"));
    ASSERT_EQ(Shop().showPanelItems->categories.size(), 1u);
    EXPECT_TRUE(game.Shows("PASSES"));
    const GameEngineItemDefinition& pass = *NodeOf("DayPass").Definition();
    const std::vector<GameEngineItemDefinition*> bundle = pass.bundledItems;

    const int cash = Account().GetVirtualCurrencyBalance("CA");
    game.Tap(NodeOf("DayPass").buttonAction->GetNode());
    TapWhenReady(game, "BUY");
    // The pass itself comes before what it holds, and once what it holds is collected, the
    // player is back where they came from.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    EXPECT_TRUE(game.Shows("NEW Day Pass!"));
    const std::vector<GameEngineRewardPopupNode*> rows = Menus().menuRewardPopup->Nodes();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->itemDefinition, &pass);
    EXPECT_EQ(std::ranges::count(rows, &pass, &GameEngineRewardPopupNode::itemDefinition), 1);
    DismissPopups(game);
    // The premium spin that the pass holds brings up the wheel in place of the hub.
    ASSERT_TRUE(game.RunUntil([] {
        return Menus().menuGameMode->IsInteractable() ||
               (Menus().CurrentMenu == Menus().menuWheel.Get() &&
                Menus().menuWheel->IsInteractable());
    }));
    EXPECT_EQ(Account().GetVirtualCurrencyBalance("CA"), cash - 10);
    EXPECT_GT(pass.instancesCount(), 0);
    EXPECT_EQ(pass.bundledItems, bundle);
}

TEST(ShopJourney, ThePassesPageHeadsItsRefillsAndItsPassesAndTheArrowsStepOverTheHeadings) {
    DriverOptions options = WithMenus();
    GameDriver game(options);
    ASSERT_NO_FATAL_FAILURE(OpenShop(game));
    game.Tap("Tab GAME PASSES");
    ASSERT_TRUE(game.RunUntil([] { return Shop().selectedCategoryNode->storeID == "Energy"; }));
    game.RunSeconds(0.5f);

    // Headings as "#" and their text, cards by item id, in the order of the list.
    std::vector<std::string> listed;
    for (Node* child : Shop().showPanelItems->scrollContent->Children()) {
        if (const auto* heading = child->Get<GameEngineShopCategoryPanel>()) {
            listed.push_back("#" + heading->label->GetText());
        } else if (const auto* node = child->Get<GameEngineShopItem>()) {
            listed.push_back(node->Definition()->itemID);
        }
    }
    EXPECT_EQ(listed,
              (std::vector<std::string>{"#QUICK REFILLS", "FreeEnergyVideo", "EnergyRefill",
                                        "UnlimitedHour", "#PASSES", "DayPass", "WeekPass"}));

    GameEngineInput& input = *GameEngineInput::Instance();
    input.SetSelectedObject(&NodeOf("UnlimitedHour").buttonAction->GetNode());
    game.Press(Key::Right);
    game.RunFrames(2);
    EXPECT_EQ(input.selectedObject(), &NodeOf("DayPass").buttonAction->GetNode());
    game.Press(Key::Left);
    game.RunFrames(2);
    EXPECT_EQ(input.selectedObject(), &NodeOf("UnlimitedHour").buttonAction->GetNode());
}

/// The shop's coin page, on which the free offers stand.
void OpenCoinPage(GameDriver& game) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(game));
    game.Tap("Tab COINS");
    ASSERT_TRUE(game.RunUntil([] { return Shop().selectedCategoryNode->storeID == "Coins"; }));
    game.RunSeconds(0.5f);
}

// With the social network in the build: the like finds a browser, the follow none and gives the
// page's address once its coins have been collected.
TEST(ShopJourney, ALikeIsPaidOnceAndOpensTheMakersPageThatTheCatalogNames) {
    RichPlayer player({});
    player.options.prepare = [] { BackendSpy::Install(); };
    GameDriver game(player.options);
    // The build's settings outlive the game: they are put back for whatever runs next.
    bool& socialNetwork = GameEngine::RequireBuildConfiguration().IsFacebookSDKSupported;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&socialNetwork,
                                                         [](bool* flag) { *flag = false; });
    socialNetwork = true;
    // Only the first page opens.
    BrowserStub browser([](const auto& asked) { return asked.size() == 1; });
    const std::vector<std::string>& opened = browser.opened;
    ASSERT_NO_FATAL_FAILURE(OpenCoinPage(game));
    const int coins = Account().userProfile.coins();

    game.Tap(NodeOf("LikeUs").buttonAction->GetNode());
    ASSERT_TRUE(game.RunUntil([&] { return Account().userProfile.coins() == coins + 50; }));
    EXPECT_EQ(opened, std::vector<std::string>{"https://fans.dravelin.example/like"});
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    DismissPopups(game);

    game.Tap(NodeOf("FollowUs").buttonAction->GetNode());
    ASSERT_TRUE(game.RunUntil([&] { return Account().userProfile.coins() == coins + 100; }));
    EXPECT_EQ(opened.back(), "https://news.dravelin.example/follow");
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    DismissPopups(game);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("OK"); }));
    EXPECT_TRUE(game.Shows("FOLLOW US"));
    EXPECT_TRUE(game.Shows("https://news.dravelin.example/follow"));
    game.Tap("OK");
    ASSERT_TRUE(game.RunUntil([] { return Menus().CurrentMenu == &Shop(); }));

    // A like is given once, so its card goes once the list has been refreshed.
    game.RunSeconds(3.5f);
    EXPECT_FALSE(NodeOf("LikeUs").GetNode().IsActive());
    EXPECT_FALSE(NodeOf("FollowUs").GetNode().IsActive());
    EXPECT_EQ(Account().userProfile.coins(), coins + 100);
    EXPECT_EQ(opened.size(), 2u);
}

// This machine's build has no social network: the coin page pays for no visit to a page on it, and
// keeps the offers that it can give.
TEST(ShopJourney, WithoutTheSocialNetworkTheCoinPageOffersNoLikeOrFollow) {
    RichPlayer player({});
    GameDriver game(player.options);
    ASSERT_FALSE(GameEngine::RequireBuildConfiguration().isFacebookSDKSupported());
    ASSERT_NO_FATAL_FAILURE(OpenCoinPage(game));
    EXPECT_FALSE(NodeOf("LikeUs").GetNode().IsActive());
    EXPECT_FALSE(NodeOf("FollowUs").GetNode().IsActive());
    EXPECT_TRUE(NodeOf("RateUs").GetNode().IsActive());
    EXPECT_TRUE(NodeOf("FreeCoinsVideo").GetNode().IsActive());
}

// By gamepad alone

Node* Selected() { return GameEngineInput::Instance()->selectedObject(); }

/// Presses the pad's `direction` until the focus is on `target`.
void FocusOn(GameDriver& game, int pad, GamepadButton direction, const Node& target) {
    constexpr int kPressLimit = 12;
    for (int count = 0; count < kPressLimit && Selected() != &target; ++count) {
        game.Press(pad, direction);
        game.RunSeconds(0.3f);
    }
    ASSERT_EQ(Selected(), &target) << "the focus is on " << Focused();
}

void Choose(GameDriver& game, int pad) {
    game.Press(pad, GamepadButton::South);
    game.RunSeconds(0.3f);
}

/// From the hub, whose first tile has the focus, by its shop tile.
void OpenShopByPad(GameDriver& game, int pad) {
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
    game.RunSeconds(0.5f);
    MoveFocusTo(game, pad, GamepadButton::Down, "TEAM EDITOR");
    MoveFocusTo(game, pad, GamepadButton::Right, "SHOP");
    Choose(game, pad);
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));
    game.RunSeconds(0.5f);
}

/// The pad's way from the selected tab to another tab's page.
void TurnToPage(GameDriver& game, int pad, std::string_view storeID) {
    const auto& tabs = Shop().shopCategoryOverview;
    const auto at = [&tabs](const auto& found) {
        return std::ranges::find_if(tabs, found) - tabs.begin();
    };
    const auto from = at([](const auto& tab) { return tab == Shop().selectedCategoryNode; });
    const auto to = at([&](const auto& tab) { return tab->storeID == storeID; });
    ASSERT_LT(to, std::ssize(tabs));
    ASSERT_NO_FATAL_FAILURE(FocusOn(game, pad, GamepadButton::Up, tabs[from]->button->GetNode()));
    ASSERT_NO_FATAL_FAILURE(FocusOn(game, pad,
                                    to < from ? GamepadButton::Left : GamepadButton::Right,
                                    tabs[to]->button->GetNode()));
    Choose(game, pad);
    ASSERT_TRUE(game.RunUntil([&] { return Shop().selectedCategoryNode->storeID == storeID; }));
    game.RunSeconds(0.5f);
}

/// Down from the tab to the first card, then right to the card of `itemID`, and chooses it.
void ChooseCard(GameDriver& game, int pad, std::string_view itemID) {
    const std::vector<GameEngineShopItem*> nodes = Shop().showPanelItems->Nodes();
    if (std::ranges::none_of(
            nodes, [](const auto* node) { return Selected() == &node->buttonAction->GetNode(); })) {
        FocusOn(game, pad, GamepadButton::Down, nodes.front()->buttonAction->GetNode());
    }
    FocusOn(game, pad, GamepadButton::Right, NodeOf(itemID).buttonAction->GetNode());
    Choose(game, pad);
}

/// The question before a purchase, answered by the pad's choice of its BUY.
void ConfirmByPad(GameDriver& game, int pad) {
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "BUY"; }));
    game.RunSeconds(0.3f);
    Choose(game, pad);
}

/// The reward popup's COLLECT, chosen, and the shop on top again.
void CollectByPad(GameDriver& game, int pad) {
    ASSERT_TRUE(game.RunUntil([] { return OnAPopup("COLLECT") != nullptr; }, 900));
    game.RunSeconds(0.5f);
    MoveFocusTo(game, pad, GamepadButton::Left, "COLLECT");
    Choose(game, pad);
    ASSERT_TRUE(game.RunUntil(
        [] { return Menus().CurrentMenu.Get() == &Shop() && Shop().IsInteractable(); }));
    game.RunSeconds(0.5f);
}

TEST(ShopJourney, AGamepadBuysAPackACoinPackAndAPassAndTakesEveryFreeOffer) {
    RichPlayer rich({{"CN", 20'000}, {"CA", 100}});
    rich.options.prepare = [] { BackendSpy::Install(); };
    GameDriver game(rich.options);
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    const int pad = game.PlugGamepad();
    ASSERT_NO_FATAL_FAILURE(OpenShopByPad(game, pad));
    ASSERT_EQ(Shop().selectedCategoryNode->storeID, "CharacterPacks");

    // A pack, and what it holds, shown by its information button.
    const int coins = Account().userProfile.coins();
    ASSERT_NO_FATAL_FAILURE(ChooseCard(game, pad, "PackStarter"));
    ASSERT_NO_FATAL_FAILURE(ConfirmByPad(game, pad));
    ASSERT_NO_FATAL_FAILURE(CollectByPad(game, pad));
    EXPECT_EQ(Account().userProfile.coins(), coins - 1'400);
    EXPECT_GT(Items::Instance()->GetItemDefinitionByID("Dusty")->RemainingUses(), 0);
    const auto& starter = dynamic_cast<ShopItemPurchasable&>(NodeOf("PackStarter"));
    ASSERT_NO_FATAL_FAILURE(FocusOn(game, pad, GamepadButton::Up, *starter.buttonInfo));
    Choose(game, pad);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Starter Pack CONTENT"); }));
    game.RunSeconds(0.5f);
    MoveFocusTo(game, pad, GamepadButton::Down, "OK");
    Choose(game, pad);
    ASSERT_TRUE(game.RunUntil([] { return Menus().CurrentMenu.Get() == &Shop(); }));
    game.RunSeconds(0.5f);

    // Every free offer of the coin page, which has no like or follow in a build without the social
    // network, and a coin pack bought with cash.
    ASSERT_NO_FATAL_FAILURE(TurnToPage(game, pad, "Coins"));
    struct Offer {
        const char* itemID;
        int coins;
    };
    for (const Offer offer : {Offer{"FanGift", 60}, {"FreeCoinsVideo", 30}, {"RateUs", 50}}) {
        const int before = Account().userProfile.coins();
        ASSERT_NO_FATAL_FAILURE(ChooseCard(game, pad, offer.itemID));
        // The sponsor's video runs to its end first.
        if (std::string_view(offer.itemID) == "FreeCoinsVideo") game.RunSeconds(7);
        ASSERT_NO_FATAL_FAILURE(CollectByPad(game, pad)) << offer.itemID;
        EXPECT_EQ(Account().userProfile.coins(), before + offer.coins) << offer.itemID;
    }
    const int cash = Account().GetVirtualCurrencyBalance("CA");
    const int before = Account().userProfile.coins();
    ASSERT_NO_FATAL_FAILURE(ChooseCard(game, pad, "CoinsMedium"));
    ASSERT_NO_FATAL_FAILURE(ConfirmByPad(game, pad));
    ASSERT_NO_FATAL_FAILURE(CollectByPad(game, pad));
    EXPECT_EQ(Account().userProfile.coins(), before + 1'650);
    EXPECT_EQ(Account().GetVirtualCurrencyBalance("CA"), cash - 30);

    // A pass.
    ASSERT_NO_FATAL_FAILURE(TurnToPage(game, pad, "Energy"));
    ASSERT_NO_FATAL_FAILURE(ChooseCard(game, pad, "DayPass"));
    ASSERT_NO_FATAL_FAILURE(ConfirmByPad(game, pad));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("NEW Day Pass!"); }));
    EXPECT_EQ(Account().GetVirtualCurrencyBalance("CA"), cash - 40);
    EXPECT_GT(NodeOf("DayPass").Definition()->instancesCount(), 0);
}

TEST(ShopJourney, AGamepadLeadsAPlayerShortOfCoinsToTheCoinPage) {
    DriverOptions options = WithMenus();
    GameDriver game(options);
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    const int pad = game.PlugGamepad();
    ASSERT_NO_FATAL_FAILURE(OpenShopByPad(game, pad));
    ASSERT_NO_FATAL_FAILURE(ChooseCard(game, pad, "PackStarter"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("OUT OF COINS"); }));
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "GET MORE"; }));
    Choose(game, pad);
    ASSERT_TRUE(game.RunUntil([] { return Shop().IsInteractable(); }));
    EXPECT_EQ(Shop().selectedCategoryNode->storeID, "Coins");
    EXPECT_TRUE(game.Shows("INSUFFICIENT COINS"));
}

TEST(ShopJourney, TheInformationButtonOfACardHasASoundOfItsOwn) {
    DriverOptions options = WithMenus();
    GameDriver game(options);
    ASSERT_NO_FATAL_FAILURE(OpenShop(game));
    auto& pack = dynamic_cast<ShopItemPurchasable&>(NodeOf("PackStarter"));
    ASSERT_FALSE(pack.audioClipInfo.empty());
    EXPECT_GT(LoadAudioClip(pack.audioClipInfo)->Length(), 0) << pack.audioClipInfo;
}

}  // namespace
}  // namespace dravelin
