#include <thread>

#include "server_fixture.h"
#include "support/server_process.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using ServerEconomy = ServerTest;

TEST_F(ServerEconomy, MakesTheCatalogFromTheDefinitions) {
    const Json catalog = ann.Ask("GetCatalog", {{"CatalogVersion", "1.0"}})["Catalog"];
    Json pip = FindIn(catalog, "ItemId", "Pip");
    EXPECT_EQ(pip["IsStackable"], true);
    EXPECT_EQ(Json::parse(pip["CustomData"].get<std::string>())["Attributes"]["Speed"]["Value"], 7);
    EXPECT_EQ(FindIn(catalog, "ItemId", "Pack")["Bundle"]["Items"], Json({"Pip", "Pip"}));
    EXPECT_FALSE(FindIn(catalog, "ItemId", "Gift").contains("Grant"));
    EXPECT_EQ(ann.Ask("GetStore", {{"StoreId", "Sale"}})["Store"][1]["VirtualCurrencyPrices"]["CN"],
              150);
}

TEST_F(ServerEconomy, StacksCopiesInOneLastingInstanceUntilTheyAreUsedUp) {
    Json bought = Buy(ann, "Pip", 80, "Sale")["Items"][0];
    EXPECT_EQ(bought["UnitPrice"], 80);
    Buy(ann, "Pack", 150);
    Restart();
    EXPECT_EQ(Balance("CN"), 770);
    EXPECT_EQ(Balance("CA"), 1);
    EXPECT_TRUE(Instance("Pack").is_null());
    EXPECT_EQ(Instance("Pip")["RemainingUses"], 3);

    const auto consume = [&](WireClient& who, int count) {
        return ErrorOf(who.Ask("ConsumeItem", {{"ItemInstanceId", bought["ItemInstanceId"]},
                                               {"ConsumeCount", count}}));
    };
    auto bob = LoggedIn("bob");
    EXPECT_EQ(consume(bob, 1), E::kNotFound);
    EXPECT_EQ(consume(ann, -1), E::kInvalidRequest);
    EXPECT_EQ(consume(ann, 4), E::kNotAllowed);
    EXPECT_EQ(consume(ann, 1), Json());
    EXPECT_EQ(consume(ann, 2), Json());
    EXPECT_TRUE(Instance("Pip").is_null());
}

TEST_F(ServerEconomy, RefusesForgedPurchasesAndChangesNothing) {
    struct Case {
        const char* item;
        int price;
        const char* store;
        int error;
    };
    ann.Run("AccountOffline", {{"Currency", "CN"}, {"Amount", 880}});
    const Json before = Info(ann);
    for (const Case c : {Case{"Pip", 80, "", E::kWrongPrice},
                         {"Pip", 100, "Sale", E::kWrongPrice},
                         {"Pip", -100, "", E::kInvalidRequest},
                         {"Master", 0, "", E::kWrongPrice},
                         {"Nobody", 1, "", E::kNotFound},
                         {"Pass", 10, "Sale", E::kNotFound},
                         {"Ace", 1, "", E::kNotAllowed},
                         {"Pack", 150, "", E::kInsufficientFunds}}) {
        EXPECT_EQ(ErrorOf(Buy(ann, c.item, c.price, c.store)), c.error) << c.item << c.price;
    }
    EXPECT_EQ(Info(ann), before);
}

TEST_F(ServerEconomy, SellsAPassAgainOnlyOnceItHasExpired) {
    EXPECT_EQ(Buy(ann, "Pass", 10)["Items"][0]["Expiration"], "2025-06-02T00:01:00Z");
    Wait(59s);
    EXPECT_EQ(ErrorOf(Buy(ann, "Pass", 10)), E::kNotAllowed);
    Wait(1s);
    EXPECT_TRUE(Instance("Pass").is_null());
    EXPECT_EQ(ErrorOf(Buy(ann, "Pass", 10)), Json());
}

TEST_F(ServerEconomy, RechargesUpToTheMaximumAndSavesNoTimeWhileFull) {
    Wait(1h);
    ann.Run("AccountOffline", {{"Currency", "EN"}, {"Amount", 3}});
    Wait(130s);
    ann.Run("AccountOffline", {{"Currency", "EN"}, {"Amount", 1}});
    EXPECT_EQ(Balance("EN"), 2);
    EXPECT_EQ(ann.Ask("GetInventory")["VirtualCurrencyRechargeTimes"]["EN"]["SecondsToRecharge"],
              70);
    Wait(-10h);
    EXPECT_EQ(Balance("EN"), 2);
    Wait(100s);
    EXPECT_EQ(Balance("EN"), 3);
    Wait(5h);
    EXPECT_EQ(Balance("EN"), 5);
}

TEST_F(ServerEconomy, GrantsOnlyWhatIsMeantForItWithinItsLimit) {
    const auto grant = [&](const char* item) { return ann.Run("GrantItem", {{"Item", item}}); };
    EXPECT_EQ(ErrorOf(grant("Pip")), "NotAllowed");
    EXPECT_EQ(ErrorOf(grant("Goals5")), "NotAllowed");
    EXPECT_EQ(grant("Gift")["UserInventory"]["VirtualCurrency"]["CN"], 1050);
    grant("Gift");
    EXPECT_EQ(ErrorOf(grant("Gift")), "NotAllowed");
    Wait(1h);
    grant("Gift");
    EXPECT_EQ(Balance("CN"), 1150);
}

TEST_F(ServerEconomy, OfflineSpendingOnlyDebits) {
    EXPECT_EQ(ErrorOf(ann.Run("AccountOffline", {{"Currency", "CN"}, {"Amount", -5}})),
              "InvalidArgument");
    EXPECT_EQ(ErrorOf(ann.Run("AccountOffline", {{"Currency", "XX"}, {"Amount", 5}})),
              "InvalidArgument");
    EXPECT_EQ(Balance("CN"), 1000);
    ann.Run("AccountOffline", {{"Currency", "CN"}, {"Amount", 5000}});
    EXPECT_EQ(Balance("CN"), 0);
}

TEST_F(ServerEconomy, ConcurrentPurchasesNeverOverdraw) {
    std::atomic<int> bought = 0;
    std::vector<std::jthread> buyers;
    for (int i = 0; i < 12; ++i) {
        buyers.emplace_back([&] {
            auto buyer = LoggedIn("ann");
            for (int j = 0; j < 3; ++j) bought += Buy(buyer, "Pack", 150).contains("Items");
        });
    }
    buyers.clear();
    EXPECT_EQ(bought, 6);
    EXPECT_EQ(Balance("CN"), 100);
    EXPECT_EQ(Instance("Pip")["RemainingUses"], 12);
}

TEST_F(ServerEconomy, KilledUnderLoadItLosesNoAnsweredPurchaseAndLeavesNoHalfOne) {
    constexpr int kCoins = 1'000'000'000, kBuyers = 8;
    WriteContent("backend/currencies.json",
                 R"({"CN": {"Initial": 1000000000}, "CA": {}, "EN": {}})");
    server.reset();
    std::array<int, kBuyers> answered{};
    {
        ServerProcess process(options.dataFolder, options.contentFolder);
        ann.url = process.Url();
        std::atomic<int> total = 0, ended = 0;
        std::vector<std::jthread> buyers;
        for (int i = 0; i < kBuyers; ++i) {
            buyers.emplace_back([&, i] {
                auto buyer = LoggedIn(std::to_string(i));
                for (; Buy(buyer, "Pack", 150).contains("Items"); ++total) ++answered[i];
                ++ended;
            });
        }
        while (total < 300 && ended == 0) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(ended, 0);
        process.Kill();
    }
    Restart();
    for (int i = 0; i < kBuyers; ++i) {
        ann.LogIn(std::to_string(i));
        // The last one may have been stored without being answered.
        const int made = Balance("CA");
        EXPECT_TRUE(made == answered[i] || made == answered[i] + 1) << made << " " << answered[i];
        EXPECT_EQ(Balance("CN"), kCoins - 150 * made);
        EXPECT_EQ(Instance("Pip")["RemainingUses"], made > 0 ? Json(2 * made) : Json());
    }
}

}  // namespace
}  // namespace dravelin
