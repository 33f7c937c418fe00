/*
 * Drives the account's purchases, stores, rewards and offers against the embedded server, and
 * checks local state as well as the requests that the spy recorded. The base fixture logs in and
 * empties the spy's list, so a test starts with no requests noted. Where a test needs the server's
 * view, it logs in again and reads the fresh profile. The offer tests build on the same fixture
 * and compare a string of announced offers with the expected order.
 */
#include "account/account_fixture.h"
#include "data/items/store.h"
#include "economy/offers/offer_item.h"

namespace dravelin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;
using testing::SizeIs;

class AccountEconomy : public AccountTest {
protected:
    AccountEconomy() { LogInQuietly(); }

    // Waits for the backend before it answers. The callbacks append to the text, so one that ran
    // twice would show up as "boughtbought".
    std::string Buy(const char* id) {
        std::string heard;
        Account().PurchaseItem(
            Item(id), [&](const auto&) { heard += "bought"; },
            [&](const auto& error) { heard += error.insufficientFunds ? "too poor" : "refused"; });
        AwaitBackend(game);
        return heard;
    }

    template <class Definition>
    static Definition& AddItem(std::string id, ItemType type) {
        // The profile takes ownership and the registry is given a reference, so the returned
        // definition stays usable after this function ends.
        Definition& item = Profile().Keep(std::make_unique<Definition>());
        item.itemID = std::move(id);
        item.itemType = type;
        Items::Instance()->AddItem(item);
        return item;
    }
};

TEST_F(AccountEconomy, APurchaseThatCannotBePaidChangesNothing) {
    const Balances before = User().userVirtualCurrency;
    EXPECT_EQ(Buy("PackStarter"), "too poor");
    EXPECT_EQ(Buy("RewardPlayedTutorial"), "refused");
    // Both refusals were decided locally, before anything was sent.
    EXPECT_THAT(Spy().sent, IsEmpty());

    // Raises only the local balance. The purchase now gets past the local check, and it is the
    // server that answers "too poor".
    User().userVirtualCurrency["CN"] = 1'000'000;
    EXPECT_EQ(Buy("PackStarter"), "too poor");
    // A local price that differs from the server's also gets as far as the server, which refuses
    // it. That makes two requests in all.
    Item("PackStarter").catalogPrices.purchasePrice = 1;
    EXPECT_EQ(Buy("PackStarter"), "refused");
    EXPECT_THAT(Spy().Names(), ElementsAre("PurchaseItem", "PurchaseItem"));
    // The new login brings back the server's balances, which replace the made-up million and match
    // those from the start.
    EXPECT_EQ(LogIn(game).userProfile.userVirtualCurrency, before);
}

TEST_F(AccountEconomy, OverlappingPurchasesEachHearTheirOwnAnswer) {
    Item("PackStarter").catalogPrices.purchasePrice = 1;  // the server knows better
    std::string first, second;
    Account().PurchaseItem(
        Item("EnergyRefill"), [&](const auto&) { first += "bought"; },
        [&](const auto&) { first += "refused"; });
    // Starts before the first answer is awaited, so an answer handed to the wrong purchase would
    // land in the wrong string.
    Account().PurchaseItem(
        Item("PackStarter"), [&](const auto&) { second += "bought"; },
        [&](const auto&) { second += "refused"; });
    AwaitBackend(game);
    EXPECT_EQ(first, "bought");
    EXPECT_EQ(second, "refused");
}

TEST_F(AccountEconomy, APurchaseCountsEvenWhenTheFreshBalancesDoNotArrive) {
    for (int video = 0; video < 10; ++video) {
        Account().GrantItem(Item("FreeCoinsVideo"), {}, {});
        Account().GrantItem(Item("RewardVideoSmall"), {}, {});
    }
    AwaitBackend(game);
    // Read once the grants have settled, as the base for the price deducted below.
    const int coins = User().coins();
    Spy().sent.clear();
    // With the refresh refused, the new balance has to come from the account's own deduction of
    // the price.
    Spy().Refuse("GetPlayerInfo", BackendError::kUnavailable);
    EXPECT_EQ(Buy("Bobble"), "bought");
    EXPECT_EQ(User().coins(), coins - Item("Bobble").catalogPrices.purchasePrice);
    EXPECT_THAT(Spy().Names(), ElementsAre("PurchaseItem", "GetPlayerInfo", "UpdateSpins"));
    ASSERT_EQ(Item("Bobble").RemainingUses(), 1);

    const Outcome consumed = Do([](auto done, auto failed) {
        Account().ConsumeItem(Item("Bobble").instances.front(), done, failed);
        // Runs inside the start function, before `Do` runs any frame: the use is gone as soon as
        // ConsumeItem returns.
        EXPECT_EQ(Item("Bobble").RemainingUses(), 0);
    });
    EXPECT_EQ(consumed.Text(), "success");
    // A fresh login shows that the item is gone on the server too.
    EXPECT_THAT(LogIn(game).userProfile.userInventory,
                Each(Field(&ItemInstance::ItemId, Ne("Bobble"))));
}

TEST_F(AccountEconomy, StoresKeepTheirIdentityAndListWhatTheGameKnows) {
    const LogCapture log;
    // Taken before the update and read after it, so the checks below also prove that the store is
    // refilled in place and not replaced by another object.
    GameEngineStore& store = *Account().GetStore("Coins");
    EXPECT_TRUE(Account().CanPurchaseAnyItemWithVirtualCurrency({{"Energy"}}, {"CN"}));
    EXPECT_FALSE(Account().CanPurchaseAnyItemWithCashVirtualCurrency({{"CharacterPacks"}}));

    Account().titleData.Stores = {"Coins", "Gone"};
    // "New" has a class that the game can create, "Alien" has not.
    Spy().Answer("GetCatalog", Json::parse(R"({"Catalog": [
        {"ItemId": "New", "ItemClass": "GameEngineRewardItem"},
        {"ItemId": "Alien", "ItemClass": "Nonsense"}]})"));
    // "New" is listed twice, at first without a price. The store ends up with one entry at the
    // later price of 9, and "Alien" is left out with a log line.
    Spy().Answer("GetStore", Json::parse(R"({"Store": [{"ItemId": "New"}, {"ItemId": "Alien"},
        {"ItemId": "New", "VirtualCurrencyPrices": {"CN": 9}}]})"));
    std::vector<std::string> updated;
    Account().UpdateCatalog({}, {}, [&](const std::string& id) { updated.push_back(id); });
    AwaitBackend(game);

    EXPECT_THAT(updated, ElementsAre("Coins"));
    ASSERT_THAT(store.storeItems, SizeIs(1));
    EXPECT_EQ(store.storeItems[0]->prices.purchasePrice, 9);
    EXPECT_TRUE(dynamic_cast<GameEngineRewardItem*>(store.storeItems[0]->itemDefinition));
    EXPECT_TRUE(log.Contains("Store item 'Alien' for store 'Coins' not available"));
    EXPECT_TRUE(log.Contains("Store 'Gone' not available"));
}

TEST_F(AccountEconomy, AnItemThatOnlyTheCatalogKnowsIsOwnedWhenTheLoginEnds) {
    const Json owned = {{"ItemId", "New"}, {"ItemInstanceId", "n"}};
    Spy().edits["GetCatalog"] = [](Json& answer) {
        answer["Catalog"].push_back({{"ItemId", "New"}, {"ItemClass", "GameEngineRewardItem"}});
    };
    // The owned instance and its definition arrive in the same login, so the count of 1 shows that
    // the two were brought together.
    Spy().edits["GetPlayerInfo"] = [=](Json& info) { info["UserInventory"].push_back(owned); };
    LogIn(game);
    EXPECT_EQ(Item("New").instancesCount(), 1);
}

TEST_F(AccountEconomy, WhatWasSpentOfflineIsSettledOnceAtTheNextLogin) {
    const int coins = User().coins();
    game.Restart();
    // One coin more than the balance is refused, and so is a negative amount; neither may count
    // towards the total of 30 below.
    EXPECT_FALSE(Account().OfflineCoinUsage("CN", coins + 1));
    EXPECT_FALSE(Account().OfflineCoinUsage("CN", -5));
    EXPECT_TRUE(Account().OfflineCoinUsage("CN", 20) && Account().OfflineCoinUsage("CN", 10));
    EXPECT_EQ(Account().GetOfflineCurrency("CN"), coins - 30);
    EXPECT_EQ(Account().GetOfflineCurrency("XX"), 100);
    // The spending has to outlast this restart, as the login comes only after it.
    game.Restart();
    EXPECT_EQ(LogIn(game).userProfile.coins(), coins - 30);
    // The second login must not deduct again: settling twice would give coins - 60.
    EXPECT_EQ(LogIn(game).userProfile.coins(), coins - 30);
}

TEST_F(AccountEconomy, TheFirstRewardThatCanBeReadPopsUp) {
    const auto& gift = AddItem<GameEngineRewardItem>("Gift", ItemType::Reward);
    int notices = 0;
    PlayerAccount::onRewardReceived().Subscribe(*this, [&] { ++notices; });
    const auto instance = [](const char* id, std::map<std::string, std::string> data) {
        return ItemInstance{.ItemId = "Gift", .ItemInstanceId = id, .CustomData = std::move(data)};
    };
    // CustomData values are JSON texts, so a title needs quotes of its own. "plain" has no data
    // and is passed over, "broken" does not parse, and "good" is the first that can be read.
    Account().UpdateLocalEconomy(
        {{instance("plain", {}), instance("broken", {{"Title", "no quotes"}}),
          instance("good", {{"Title", R"("Well done")"}, {"Currency", R"({"CN": 500})"}})}},
        std::nullopt, {});
    // Three instances in one update raise a single notice.
    EXPECT_EQ(notices, 1);

    const auto reward = Account().GetPopupableReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Title, "Well done");
    EXPECT_THAT(reward->Currency, ElementsAre(CurrencyAmount{"CN", 500}));
    EXPECT_EQ(reward->itemInstance.instanceId, "good");
    EXPECT_EQ(reward->itemDefinition, &gift);
    ASSERT_THAT(Spy().Names(), ElementsAre("WriteEvent"));
    // Only the unreadable instance is reported to the server; the one without data is not.
    EXPECT_EQ(Spy().sent[0].fields["Body"]["ItemID"], "broken");
}

// Collects in `shown` what the two events announce: an offer's id, "-" for no offer, or the index
// of a predefined one. A whole rotation can then be compared as one string, such as "AC01A".
class OfferButton : public AccountEconomy {
protected:
    /// Those with a small letter have no picture.
    struct Offer : GameEngineOfferItem {
        bool IsEgliable(bool) const override { return std::isupper(itemID[0]); }
    };

    OfferButton() {
        // Without the new player's own offer, whose pictures may still be on their way.
        AwaitBackend(game);
        game.RunSeconds(0.5f);
        Account().UpdateLocalEconomy(std::vector<ItemInstance>(), std::nullopt, {});
        for (const char* id : {"A", "b", "C"}) AddItem<Offer>(id, ItemType::Offer);
        Account().titleData.Offers = {.OfferButtonSwitchDelay = 1};
        Account().nextPredefinedOfferIndex = 0;
        // Subscribed last, so that the changes made during set-up are not recorded.
        PlayerAccount::onOfferChanged().Subscribe(
            *this, [this](const auto* offer) { shown += offer ? offer->itemID : "-"; });
        PlayerAccount::onPredefinedOfferChanged().Subscribe(
            *this, [this](int index) { shown += std::to_string(index); });
    }

    /// Answers what the button shows from then on, over that many seconds.
    std::string Own(std::string_view ids, float seconds = 0) {
        std::vector<ItemInstance> inventory;
        for (const char id : ids) inventory.push_back({{id}, {id}});
        // Cleared before the update, so the answer begins with what the update itself announces.
        shown.clear();
        Account().UpdateLocalEconomy(inventory, std::nullopt, {});
        game.RunSeconds(seconds);
        return shown;
    }

    std::string shown;
};

TEST_F(OfferButton, ShowsThePredefinedAndTheEligibleOffersInTurn) {
    Account().countPredefinedOffers = 2;
    // One announcement at once and one after each full second: 0, then 1, 0 and 1 within 3.5
    // seconds.
    EXPECT_EQ(Own("", 3.5f), "0101");
    // A comes up at once, and four switches follow: C, 0, 1 and A again. The ineligible b is
    // skipped.
    EXPECT_EQ(Own("AbC", 4.5f), "AC01A");
    // A was on show and is no longer owned, so "-" is announced before C takes its place.
    EXPECT_EQ(Own("bC"), "-C");
    Account().countPredefinedOffers = 0;
    EXPECT_EQ(Own("AC", 2.5f), "AC");
}

TEST_F(OfferButton, StandsStillWithoutADelayInTitleData) {
    Account().titleData.Offers.reset();
    // Without a delay nothing switches in 20 seconds, even though A and C are eligible.
    EXPECT_EQ(Own("AC", 20), "0");
    Account().UpdateActiveOffer();
    // `shown` was not cleared, so the second 0 comes from the direct call, which announces the
    // same offer again.
    EXPECT_EQ(shown, "00");
}

TEST_F(OfferButton, BrowsingSkipsWhatIsNotEligibleAndWrapsAround) {
    Own("AbC");
    const auto& offers = Account().availableOffers;
    // The list keeps b at index 1, so C is at 2, while the count below leaves b out.
    GameEngineOfferItem *a = offers.at(0), *c = offers.at(2);
    EXPECT_EQ(Account().GetCountOffers(false), 2);
    // A null offer starts from the end that fits the direction: the first for next, the last for
    // previous.
    EXPECT_THAT((std::array{Account().GetNextOffer(nullptr), Account().GetNextOffer(a),
                            Account().GetNextOffer(c), Account().GetPrevOffer(nullptr),
                            Account().GetPrevOffer(c), Account().GetPrevOffer(a)}),
                ElementsAre(a, c, a, c, a, c));
    Own("b");
    // The profile still owns A's definition, so the pointer remains valid although A has left the
    // inventory. With only b owned there is nothing to move on to.
    EXPECT_EQ(Account().GetNextOffer(a), nullptr);
}

}  // namespace
}  // namespace dravelin
