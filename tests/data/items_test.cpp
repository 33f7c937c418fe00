/*
 * Tests how items take in catalog records, how owned instances are used up and expire, and when an
 * item can be bought. It then covers the registry that unlocks rewards and tracks attribute
 * ranges, and the store that puts its own prices over the catalog's. Most tests add an item
 * through the fixture, hand it a record as the backend would, change the account's balance or
 * statistics, and read the answer from the item. The account and the clock belong to the fixture,
 * so balances and remaining times are exact.
 */
#include "data/data_fixture.h"
#include "data/items/store.h"
#include "economy/offers/offer_item.h"
#include "framework/core/game_engine.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Item = DataTest;
using ItemRegistry = DataTest;
using Store = DataTest;

TEST_F(Item, TakesItsCatalogRecordAndKeepsWhatTheNextOneLeavesOut) {
    auto& part = AddItem("part");
    auto& pack = AddItem("pack");
    pack.OnCatalogItemReceived({.DisplayName = "Big Pack",
                                .CustomData = R"({"PurchaseHint": "Hot"})",
                                .VirtualCurrencyPrices = {{"CN", 500}, {"CA", 5}},
                                .Bundle = {{{"part", "unknown", "part"}, {{{"EN", 3}}}}}});
    // The unknown id is left out, and the item listed twice is there twice.
    EXPECT_THAT(pack.bundledItems, ElementsAre(&part, &part));
    EXPECT_EQ(pack.GetPurchasableCount(), 3);

    // This record has only custom data that can't be parsed. Name, hint, price and bundled
    // currencies stay as they were, but the kept currencies don't count as bundle content.
    pack.OnCatalogItemReceived({.CustomData = "{broken"});
    EXPECT_EQ(pack.itemName, "Big Pack");
    EXPECT_EQ(pack.purchaseHint, "Hot");
    EXPECT_EQ(pack.catalogPrices.purchaseCurrencyID, "CA");
    EXPECT_EQ(pack.catalogPrices.purchasePrice, 5);
    EXPECT_EQ(pack.bundledVirtualCurrencies, (CurrencyAmounts{{"EN", 3}}));
    EXPECT_FALSE(pack.HasBundleContent());
}

TEST_F(Item, StackIsUsedUpOneByOneAndBundlesOfItAnswerForIt) {
    auto& ticket = AddItem("ticket");
    auto& three = AddItem("three");
    auto& mixed = AddItem("mixed");
    ticket.OnCatalogItemReceived({.IsStackable = true});
    three.OnCatalogItemReceived({.Bundle = {{{"ticket", "ticket", "ticket"}}}});
    // A ticket and a bundle are different items, so this bundle has no single stack to answer for
    // and reports 0 uses although tickets are left.
    mixed.OnCatalogItemReceived({.Bundle = {{{"ticket", "three"}}}});
    Give(ticket, "a", 1);
    // The same instance id again sets the uses to 3 instead of adding them up to 4, as the loop
    // below shows.
    Give(ticket, "a", 3);
    EXPECT_EQ(mixed.RemainingUses(), 0);

    for (const int left : {3, 2, 1}) {
        // The bundle holds nothing but tickets, so it reports what is left of the ticket stack.
        EXPECT_EQ(three.RemainingUses(), left);
        ticket.ConsumeInstance(*ticket.GetConsumableItemInstance());
    }
    EXPECT_FALSE(ticket.unlocked());

    const LogCapture log;
    Give(ticket, "empty", 0);
    // Taking one from 0 gives -1, which is logged, and the instance is removed all the same.
    ticket.ConsumeInstance(ticket.instances.front());
    EXPECT_TRUE(log.Contains("negative usage left -1"));
    EXPECT_EQ(ticket.instancesCount(), 0);
}

TEST_F(Item, StaleInventoryDoesNotBringBackWhatWasConsumed) {
    auto& gift = AddItem("gift");
    Give(gift, "a");
    gift.ConsumeInstance(gift.instances.front());
    // Clears the inventory as before a new one arrives. The id "a" is still remembered as
    // consumed, so giving it again has no effect, while the new "b" is accepted.
    Items::Instance()->RemoveAllInstances();
    Give(gift, "a");
    Give(gift, "b");
    ASSERT_EQ(gift.instancesCount(), 1);
    EXPECT_EQ(gift.instances.front().instanceId, "b");
}

TEST_F(Item, CountsDownToItsExpiry) {
    auto& pass = AddItem("pass");
    // -1 stands for an item without an expiry.
    EXPECT_EQ(pass.ExpiresInSeconds(), -1);
    pass.AddInstance({.ItemInstanceId = "a", .Expiration = kNow + 26h + 3min + 4900ms});
    std::string text;
    EXPECT_TRUE(pass.ExpireTimeLeft(text));
    // Hours run on past 24 instead of turning into days, and 4.9 seconds are cut to 4, not
    // rounded.
    EXPECT_EQ(text, "26:03:04");
    EXPECT_TRUE(pass.IsMaxiumumOwned());

    Engine::Get<Clock>().Advance(27h);
    // The text is written even when the call returns false.
    EXPECT_FALSE(pass.ExpireTimeLeft(text));
    EXPECT_EQ(text, "00:00:00");
    // An expired instance no longer counts as owned.
    EXPECT_FALSE(pass.IsMaxiumumOwned());
}

TEST_F(Item, CanBeBoughtWhenPricedAffordableAndNotOwnedToItsMaximum) {
    using enum ItemAvailable;
    struct Case {
        ItemType type;
        ItemAvailable rule;
        bool stackable, owned;
        std::uint32_t price;
        bool canBuy;
    };
    constexpr auto kSold = ItemType::Purchasable;
    // The balance for all rows: a price of exactly 100 can be paid, 101 can't.
    Account().userProfile.userVirtualCurrency["CN"] = 100;
    int row = 0;
    // Owning an item blocks another purchase unless it is stackable, and both DoesntOwn rules
    // block it even then. A type that is always unlocked is not for sale at any price.
    for (const auto c : {Case{kSold, Always, false, false, 100, true},
                         {kSold, Always, false, false, 101, false},
                         {ItemType::AlwaysUnlocked, Always, false, false, 1, false},
                         {kSold, Always, false, true, 1, false},
                         {kSold, Always, true, true, 1, true},
                         {kSold, DoesntOwnInstance, true, true, 1, false},
                         {kSold, DoesntOwnInstanceAndHasVirtualCurrency, true, true, 1, false}}) {
        auto& item = AddItem("item", c.type);
        item.itemPurchasable = c.rule;
        EXPECT_FALSE(item.CanPurchaseItem()) << "without a price";
        item.OnCatalogItemReceived(
            {.VirtualCurrencyPrices = {{"CN", c.price}}, .IsStackable = c.stackable});
        if (c.owned) Give(item, "a");
        EXPECT_EQ(item.CanPurchaseItem(), c.canBuy) << "row " << row++;
        // The price is in CN, so a purchase limited to CA fails whatever the balance.
        EXPECT_FALSE(item.CanPurchasableWithVirtualCurrency(nullptr, {{"CA"}}));
    }
}

TEST_F(Item, WaitsForItsCurrencyToRecharge) {
    auto& item = AddItem("item");
    EXPECT_EQ(item.availableInSeconds(), -1);
    item.OnCatalogItemReceived({.VirtualCurrencyPrices = {{"EN", 2}}});
    // A price alone gives no waiting time; a recharge time has to be known for the currency.
    EXPECT_EQ(item.availableInSeconds(), -1);
    Account().userProfile.userVirtualCurrencyRechargeTimes["EN"].RechargeTime = kNow + 90s;
    EXPECT_EQ(item.availableInSeconds(), 90);
    Account().userProfile.userVirtualCurrency["EN"] = 2;
    // Once the balance covers the price the wait is 0, although the recharge time still lies
    // ahead.
    EXPECT_EQ(item.availableInSeconds(), 0);
}

TEST_F(Item, IsKeptFromPlayersBelowItsRank) {
    // A rank needs the sum of the entries up to it: rank 5 takes 0 + 10 + 10 + 10 + 10 = 40 XP, so
    // 39 is too little.
    ReceiveTitleData({{"XP", "[0, 10, 10, 10, 10, 10, 10]"}});
    auto& item = AddItem<ItemDefinition>("item");
    struct Case {
        std::string rank;
        int xp;
        bool canBuy;
    };
    for (const auto& c :
         {Case{"5", 39, false}, {"5", 40, true}, {R"("5")", 40, true}, {R"("high")", 99, false}}) {
        // The price of 0 leaves the rank as the only hurdle. A rank written as text works like a
        // number, but one that is no number keeps the item closed.
        item.OnCatalogItemReceived(
            {.CustomData = R"({"Rank": )" + c.rank + "}", .VirtualCurrencyPrices = {{"CN", 0}}});
        Account().userProfile.userStatistics["XP"] = c.xp;
        EXPECT_EQ(item.CanPurchaseItem(), c.canBuy) << c.rank << " with " << c.xp;
    }
}

TEST_F(Item, IsHiddenOutsideTheVersionsOfItsFilter) {
    GameEngine::RequireBuildConfiguration().gameVersion = "1.5";
    auto& item = AddItem("item");
    // A rule counts only for the platforms it names, in any case of letters, and here Android is
    // the current one. Version 1.5 lies below 1.5.0, as the missing part ranks lower, but within a
    // maximum of 1.10, as parts compare as numbers. A rule without versions hides the item, and an
    // unreadable maximum does not.
    const std::pair<std::string, bool> cases[] = {
        {R"("platform": "iOS, android", "minVersion": "1.5")", false},
        {R"("platform": "iOS, android", "minVersion": "1.5.0")", true},
        {R"("platform": "Android", "maxVersion": "1.4.9")", true},
        {R"("platform": "Android", "maxVersion": "1.10")", false},
        {R"("platform": "Android", "maxVersion": "soon")", false},
        {R"("platform": "Android")", true},
        {R"("platform": "iOS")", false}};
    for (const auto& [key, hidden] : cases) {
        item.OnCatalogItemReceived({.CustomData = R"({"Filter": [{)" + key + "}]}"});
        EXPECT_EQ(item.DisabledByFilterRules(), hidden) << key;
    }
}

TEST_F(Item, DescribesItselfToTheCatalog) {
    auto& star = AddItem<CharacterDefinition>("star");
    star.virtualCurrencyPrices = {{"CN", 500}};
    star.bundleContentTemplate = {{{"CA", 2}, {"", 9}}, {{"boots", 2}, {"", 1}}};
    const CatalogItem record = star.GetCatalogItem("1.0");
    EXPECT_TRUE(record.IsStackable);
    EXPECT_EQ(record.VirtualCurrencyPrices, (CurrencyAmounts{{"CN", 500}}));
    EXPECT_EQ(record.Bundle->currencies, (CurrencyAmounts{{"CA", 2}}));
    // An amount of 2 becomes the id listed twice, since the bundle of a record holds plain ids.
    // Currencies keep their amounts.
    EXPECT_THAT(record.Bundle->items, ElementsAre("boots", "boots"));
}

TEST_F(ItemRegistry, UnlocksARewardOnceItsCountIsReachedAndRemembersItOffline) {
    Items& items = *Items::Instance();
    auto& reward = AddItem("reward", ItemType::Rewardable);
    reward.rewardCondition = {&reward, RewardConditionType::TestCondition1, "games", 4};
    reward.cacheUnlockForOffline = true;
    reward.itemActivatedOnUnlock = true;
    const Owner listener;
    int unlocks = 0;
    items.onItemUnlockedByReward.Subscribe(listener, [&](auto&) { ++unlocks; });

    // Counts towards another condition, so the progress below is 1 of 4, or 25 percent.
    items.AccountForReward(RewardConditionType::TestCondition2);
    items.AccountForReward(RewardConditionType::TestCondition1);
    EXPECT_EQ(items.GetUnlockTextForItem(reward), "1 / 4 games");
    EXPECT_EQ(items.GetUnlockProgressForItem(reward), 25);
    EXPECT_FALSE(reward.unlockedOrOfflineCacheUnlocked());

    // The third of these calls brings the count to 4. The two after it must neither announce the
    // unlock nor ask the backend for the item again.
    for (int game = 0; game < 5; ++game)
        items.AccountForReward(RewardConditionType::TestCondition1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(reward.active());
    EXPECT_TRUE(items.isNewRewardAvailable());
    ASSERT_EQ(Account().calls.size(), 1u);
    EXPECT_EQ(Account().calls[0].function, "GrantItem");
    EXPECT_EQ(Account().calls[0].arguments.dump(), R"({"Item":"reward"})");

    // The save folder outlives the restart. A new definition with the same id finds the cached
    // unlock there, without any instance from the backend.
    Restart();
    EXPECT_TRUE(AddItem("reward", ItemType::Rewardable).unlockedOrOfflineCacheUnlocked());
}

TEST_F(ItemRegistry, ProgressOfAConditionThatRequiresNothingIsZero) {
    auto& reward = AddItem("reward", ItemType::Rewardable);
    reward.rewardCondition.rewardConditionType = RewardConditionType::RateApp;
    // Progress is a share of the required amount, and with nothing required there is no share to
    // work out.
    EXPECT_EQ(Items::Instance()->GetUnlockProgressForItem(reward), 0);
}

TEST_F(ItemRegistry, ListsOnlyTheOffersAndRewardsThatAreHeld) {
    auto& offer = AddItem<GameEngineOfferItem>("offer", ItemType::Offer);
    auto& reward = AddItem<GameEngineRewardItem>("reward", ItemType::Reward);
    AddItem<GameEngineRewardItem>("unowned", ItemType::Reward);
    Give(offer, "a");
    Give(reward, "b");
    EXPECT_THAT(Items::Instance()->GetAvailableOfferItems(), ElementsAre(&offer));
    EXPECT_THAT(Items::Instance()->GetAvailableRewardItems(), ElementsAre(&reward));
}

TEST_F(ItemRegistry, RebuildsTheRangeOfAnAttributeWithinItsCategoryFromEachCatalog) {
    // Adds a new character on every call, all with the same id, so the category and the value are
    // what tell them apart.
    const auto receive = [](const char* category, int value) -> CharacterDefinition& {
        auto& character = AddItem<CharacterDefinition>("character");
        character.itemCategory = category;
        character.OnCatalogItemReceived(
            {.CustomData = fmt::format(
                 R"({{"Attributes": {{"Speed": {{"Value": "{}", "Display": true, "Name": "Pace"}}}}}})",
                 value)});
        return character;
    };
    receive("Wing", 50);
    // Ends the first catalog. The 50 received before it must not widen the range built from the
    // next one.
    Items::Instance()->OnCatalogItemsReceived();
    receive("Wing", 2);
    receive("Back", 90);
    const auto& fast = receive("Wing", 7);

    float min = 0, max = 0;
    ASSERT_TRUE(
        Items::Instance()->GetMinMaxForItemAndAttribute(fast, fast.attributeSpeed, min, max));
    // Only 2 and 7 count: 50 came with the earlier catalog, and 90 belongs to "Back".
    EXPECT_EQ(std::pair(min, max), std::pair(2.0f, 7.0f));
    EXPECT_EQ(fast.attributes.size(), 3u);
    EXPECT_EQ(fast.attributeSpeed.name, "Pace");
    EXPECT_TRUE(fast.attributeSpeed.display);
}

TEST_F(Store, SellsAtItsOwnPriceAndFiltersByCategory) {
    auto& coins = AddItem("coins");
    coins.itemCategory = "coins";
    coins.OnCatalogItemReceived({.VirtualCurrencyPrices = {{"CA", 50}}});
    Account().userProfile.userVirtualCurrency["CA"] = 5;
    GameEngineStore store;
    const auto offered = std::make_shared<GameEngineStoreItem>(store, StoreItem(), coins);
    store.storeItems.push_back(offered);
    // The store entry has no price of its own yet, so the catalog's 50 CA applies, and the balance
    // is 5.
    EXPECT_FALSE(store.CanPurchaseAnyItemWithVirtualCurrency(""));
    EXPECT_TRUE(offered->visible);

    // Changes the entry in place; the store's list shares it and sees the new price and
    // visibility.
    offered->Set(store, {"coins", {{"CN", 500}, {"CA", 5}}, R"({"Visible": "False"})"}, coins);
    EXPECT_FALSE(store.GetStoreItem("coins")->visible);
    // At the store's price of 5 CA the balance is enough, and being hidden makes no difference.
    // The filter takes several categories parted by commas and ignores case.
    EXPECT_TRUE(store.CanPurchaseAnyItemWithVirtualCurrency("Cash, Coins"));
    EXPECT_FALSE(store.CanPurchaseAnyItemWithVirtualCurrency("Cash"));
    // Limited to CN, only the price of 500 is left, and the account has none of that currency.
    EXPECT_FALSE(store.CanPurchaseAnyItemWithVirtualCurrency("", {{"CN"}}));
}

}  // namespace
}  // namespace dravelin
