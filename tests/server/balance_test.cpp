// Careers on the real server with the shipped numbers.

#include <gmock/gmock.h>

#include "data/definitions/rank_definition.h"
#include "platform/system/files.h"
#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

// Runs the server on the shipped content instead of the fixture's and plays careers through ann,
// who becomes another account with each NewPlayer.
class ShippedBalance : public ServerTest {
protected:
    static constexpr int kEasy = 0, kNormal = 1, kPro = 3;
    /// The shortest match, with the menus before and after it.
    static constexpr auto kQuickestTurn = 3min;

    // The changed folders take hold with the restart. The members below are ready by then, since
    // their initializers run before this body.
    ShippedBalance() {
        options.contentFolder = ContentPath("");
        options.dataFolder = folder / "shipped";
        Restart();
        NewPlayer();
    }

    void NewPlayer() { ann.LogIn(std::to_string(++players_)); }

    /// A quick game that ends 2:1 or 0:1. False when it could not start.
    bool Play(bool wins, int difficulty = kNormal, int lead = 0) {
        const Json start =
            ann.Run("StartMatch", {{"GameMode", "Quick Game"}, {"Difficulty", difficulty}});
        if (!start.contains("PlayerLevel") || start.contains("InsufficientEnergy")) return false;
        Json report{
            {"Score1", wins ? 2 : 0}, {"Score2", 1}, {"Stats1", 200 + lead}, {"Stats2", 200}};
        // Each shipped trophy is reported with every match, so whatever trophies give is part of
        // the career.
        for (const Json& trophy : trophies_) report["Trophies"][trophy["id"]] = Json::object();
        return ErrorOf(ann.Run("FinishedMatch", report)).is_null();
    }

    // The game's own rank code works on the shipped XP table and the XP that the server has
    // stored.
    int Rank() {
        RankDefinition ranks;
        ranks.SetRanks(title_["XP"]);
        return ranks.xpToRank(Statistic("XP"));
    }

    Json Store(const char* id) {
        return ann.Ask("GetStore", {{"CatalogVersion", "1.0"}, {"StoreId", id}})["Store"];
    }

    // Asks by buying: when this returns true, the item is bought and its price is spent. Of
    // several prices the first is used.
    bool CanBuy(const Json& entry) {
        const auto price = entry["VirtualCurrencyPrices"].begin();
        return ann
            .Ask("PurchaseItem",
                 {{"ItemId", entry["ItemId"]}, {"VirtualCurrency", price.key()}, {"Price", *price}})
            .contains("Items");
    }

private:
    const Json title_ = ReadContentJson("backend/title_data.json");
    const Json trophies_ = ReadContentJson("definitions/trophies.json");
    int players_ = 0;
};

TEST_F(ShippedBalance, ACareerBeginsBrisklyAndSlowsDownGently) {
    for (const auto& [difficulty, lead] : {std::pair(kEasy, 60), {kPro, -60}}) {
        NewPlayer();
        ASSERT_TRUE(Play(true, difficulty, lead));
        EXPECT_EQ(Rank(), 2) << "after the cheapest and the richest first win";
    }

    // Two wins in three, at the fastest pace, with no video, gift or purchase to help.
    NewPlayer();
    const Json firstCharacter = Store("Characters").at(0);
    int wins = 0, winsForCharacter = 0, rank = Rank(), matchesAtRank = 0, longestWait = 0;
    // 1h / 3min is 20, so matches 0 to 19 make up the first hour and the rest come every five
    // minutes. Two wins and a loss repeat, which makes 100 wins.
    for (int match = 0; match < 150; ++match) {
        const bool isFirstHour = match < 1h / kQuickestTurn;
        const bool isWon = match % 3 != 2;
        ASSERT_TRUE(Play(isWon)) << "match " << match;
        Wait(isFirstHour ? kQuickestTurn : 5min);
        wins += isWon;
        // Tried after each match until it succeeds and then no more, so that the character is paid
        // for once.
        if (winsForCharacter == 0 && CanBuy(firstCharacter)) winsForCharacter = wins;

        ++matchesAtRank;
        if (Rank() == rank) continue;
        // One match may lift the rank by one at most. The wait for a rank may exceed the longest
        // so far by two matches: after a wait of 4, 6 is accepted and 7 is a wall.
        EXPECT_EQ(Rank(), ++rank);
        EXPECT_LE(matchesAtRank, longestWait + 2) << "a wall before rank " << rank;
        longestWait = std::max(longestWait, std::exchange(matchesAtRank, 0));
        // A later value replaces the earlier one, so the last rank of the hour is what remains.
        if (isFirstHour) RecordProperty("rankInFirstHour", rank);
    }
    EXPECT_THAT(winsForCharacter, testing::AllOf(testing::Ge(2), testing::Le(4)));
    EXPECT_THAT(rank, testing::AllOf(testing::Ge(18), testing::Le(28)));
    EXPECT_TRUE(CanBuy(Store("Characters").back())) << "the best striker is within reach by now";
    RecordProperty("winsForCharacter", winsForCharacter);
    RecordProperty("rank", rank);
    RecordProperty("coinsWon", Statistic("WonCoinsTotal"));
}

TEST_F(ShippedBalance, EnergyComesBackSoonAndIsNotNeededWhileUnlimited) {
    while (Play(false)) ASSERT_LT(Statistic("GamesPlayed"), 100);
    Wait(20min);
    EXPECT_EQ(Balance("EN"), 5);

    ASSERT_TRUE(CanBuy(FindIn(Store("Energy"), "ItemId", "UnlimitedHour")));
    // Seven matches are more than five energy would pay for, so they show the hour at work. After
    // it a match costs one again, and the long wait has not lifted the energy above five: 5 - 1 =
    // 4.
    for (int match = 0; match < 7; ++match) EXPECT_TRUE(Play(false));
    Wait(61min);
    EXPECT_TRUE(Play(false));
    EXPECT_EQ(Balance("EN"), 4);
}

}  // namespace
}  // namespace dravelin
