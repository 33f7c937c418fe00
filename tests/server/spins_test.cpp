/*
 * Plays the free and the premium wheel through the server. UpdateSpins tells what may be spun and
 * which slice is drawn, and RewardSpin pays that slice or gives the spin up. The fixture swaps in
 * a wheel, currencies and a pack, then restarts the server to read them. The tests cover the daily
 * free spin, the extra one for a watched video, bought premium spins, and a wheel file that is
 * absent or broken.
 */
#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

/// Ann's world with a wheel whose free slices are all coins but one of cash, and spins to use.
class ServerSpins : public ServerTest {
protected:
    ServerSpins() {
        Json free = Json::array(), premium = Json::array();
        for (int i = 0; i < 12; ++i) {
            // Values run from 10 to 120, with slice 4 paying 50 CA, and the premium ones from 1000
            // to 1011. All differ, so an amount paid tells its slice.
            free.push_back({{"Type", i == 4 ? "CA" : "CN"}, {"Value", 10 * (i + 1)}});
            premium.push_back({{"Type", "CN"}, {"Value", 1000 + i}});
        }
        WriteContent("backend/wheel.json", Json{{"Free", free}, {"Premium", premium}}.dump());
        // This replaces the fixture's file, so its other currencies are repeated. SF refills to 1
        // within 86400 s, which is 24 hours; SP has no refill and comes from the pack below.
        WriteContent("backend/currencies.json", R"({"CN": {"Initial": 1000}, "CA": {},
            "EN": {"Initial": 5}, "SF": {"Initial": 1, "RechargeMax": 1, "RechargeSeconds": 86400},
            "SP": {"Initial": 0}})");
        // Gift and Pass stay because catalog.json still names them.
        WriteContent("definitions/shop_items.json", R"([{"id": "Gift", "currencies": {"CN": 50}},
            {"id": "Pass", "category": "Energy", "prices": {"CN": 10}},
            {"id": "PassPack", "prices": {"CN": 10}, "items": {"Pass": 1}},
            {"id": "SpinPack", "prices": {"CN": 10}, "currencies": {"SP": 2}}])");
        Restart();
        ann.LogIn("ann");
    }

    /// The configurations that an answer carries, as the game reads them.
    static Json SpinsOf(const Json& answer) {
        // Spins is JSON text inside the JSON answer, so it is parsed a second time. If it is
        // missing, the check fails and an empty object stands in.
        EXPECT_TRUE(answer.contains("Spins")) << answer.dump();
        return Json::parse(answer.value("Spins", std::string("{}")));
    }
    Json Spins() { return SpinsOf(ann.Run("UpdateSpins")); }
    // `extra` carries further claims of the game, such as coins won; the two flags are set last
    // and win over it.
    Json Spin(bool premium, Json extra = Json::object()) {
        extra["Reward"] = true;
        extra["Premium"] = premium;
        return ann.Run("RewardSpin", extra);
    }
    void WatchWheelVideo() {
        ann.Run("RequestRewardedVideo", {{"Tag", "WheelFortune"}});
        ann.Run("RewardedVideoWatched", {{"Tag", "WheelFortune"}});
    }
};

TEST_F(ServerSpins, PayTheDrawnSliceOnceWhateverTheGameSaysItWon) {
    const Json free = Spins()["Free"];
    ASSERT_TRUE(free["CanSpin"].get<bool>()) << "a new player has the day's free spin";
    ASSERT_EQ(free["Pies"].size(), 12u);
    const int target = free["Target"];
    // Asking again must not draw again, or a player could ask until a good slice came up.
    EXPECT_EQ(Spins()["Free"]["Target"], target) << "the drawn slice stays until it is spun";
    const Json pie = free["Pies"][target];
    const std::string code = pie["Type"];
    const int before = Balance(code.c_str());

    const Json answer = Spin(false, {{"Coins", 1000000}, {"Cash", 5000}});
    EXPECT_EQ(ErrorOf(answer), Json()) << answer.dump();
    EXPECT_EQ(Balance(code.c_str()), before + pie["Value"].get<int>());
    // The sum holds whichever slice was drawn: slice 0 makes 1010 + 0, slice 4 makes 1000 + 50.
    EXPECT_EQ(Balance("CN") + Balance("CA"), 1000 + pie["Value"].get<int>())
        << "nothing but the drawn slice is paid";
    EXPECT_FALSE(SpinsOf(answer)["Free"]["CanSpin"].get<bool>());

    EXPECT_EQ(ErrorOf(Spin(false)), "NotAllowed") << "a spin pays once";
    EXPECT_EQ(Balance("CN") + Balance("CA"), 1000 + pie["Value"].get<int>());
}

TEST_F(ServerSpins, GiveTheFreeSpinBackADayAfterItWasUsedOrLost) {
    Spins();
    // Giving the spin up still uses it, so the day's wait starts here.
    EXPECT_EQ(ErrorOf(ann.Run("RewardSpin", {{"Reward", false}, {"Premium", false}})), Json());
    EXPECT_EQ(Balance("CN"), 1000) << "a spin given up pays nothing";
    EXPECT_FALSE(Spins()["Free"]["CanSpin"].get<bool>());
    Wait(23h);
    ann.LogIn("ann");
    EXPECT_FALSE(Spins()["Free"]["CanSpin"].get<bool>());
    // 23 h + 1 h is exactly the refill time, and the spin is back at that very moment.
    Wait(1h);
    ann.LogIn("ann");
    EXPECT_TRUE(Spins()["Free"]["CanSpin"].get<bool>());
}

TEST_F(ServerSpins, OfferOneVideoSpinADayAfterTheFreeOneAndOnlyForAWatchedVideo) {
    EXPECT_FALSE(Spins()["Free"]["VideoSpinAvailable"].get<bool>()) << "the free spin comes first";
    Spin(false);
    EXPECT_TRUE(Spins()["Free"]["VideoSpinAvailable"].get<bool>());
    EXPECT_EQ(ErrorOf(ann.Run("UpdateSpinsVideoWatched")), "NotAllowed") << "no video watched";

    WatchWheelVideo();
    // The earlier refusal did not use up the offer. This answer already shows the spin as granted
    // and the offer as gone.
    const Json free = SpinsOf(ann.Run("UpdateSpinsVideoWatched"))["Free"];
    EXPECT_TRUE(free["CanSpin"].get<bool>());
    EXPECT_FALSE(free["VideoSpinAvailable"].get<bool>());
    EXPECT_EQ(ErrorOf(Spin(false)), Json());

    // A second video is watched, so the refusal can only come from the daily limit.
    WatchWheelVideo();
    EXPECT_EQ(ErrorOf(ann.Run("UpdateSpinsVideoWatched")), "NotAllowed") << "one a day";
    EXPECT_FALSE(Spins()["Free"]["CanSpin"].get<bool>());
}

TEST_F(ServerSpins, SpinBoughtSpinsOnThePremiumWheelAndNeverGiveThemUp) {
    const Json none = Spins()["Premium"];
    EXPECT_TRUE(none["Premium"].get<bool>());
    EXPECT_FALSE(none["CanSpin"].get<bool>());
    EXPECT_EQ(ErrorOf(Spin(true)), "NotAllowed") << "no premium spin owned";

    ASSERT_EQ(ErrorOf(Buy(ann, "SpinPack", 10)), Json());
    const Json premium = Spins()["Premium"];
    ASSERT_TRUE(premium["CanSpin"].get<bool>());
    // Unlike the free spin, this one is refused, and it must use nothing: of the 2 SP bought, 1 is
    // left after the single paid spin below.
    EXPECT_EQ(ErrorOf(ann.Run("RewardSpin", {{"Reward", false}, {"Premium", true}})), "NotAllowed")
        << "a bought spin is kept for later";
    // Read after the purchase, so it is 990; slice 3, for example, would make it 990 + 1003 =
    // 1993.
    const int coins = Balance("CN");
    EXPECT_EQ(ErrorOf(Spin(true)), Json());
    EXPECT_EQ(Balance("CN"),
              coins + premium["Pies"][premium["Target"].get<int>()]["Value"].get<int>());
    EXPECT_EQ(Balance("SP"), 1);
    EXPECT_TRUE(Spins()["Free"]["CanSpin"].get<bool>()) << "the free spin is another";
}

TEST_F(ServerSpins, AWorldWithoutAWheelOffersNoSpin) {
    // The constructor wrote this file, so it must go before the restart. The spin currencies stay,
    // which leaves the missing wheel as the reason for no spin.
    std::filesystem::remove(options.contentFolder / "backend/wheel.json");
    Restart();
    ann.LogIn("ann");
    const Json spins = Spins();
    EXPECT_FALSE(spins["Free"]["CanSpin"].get<bool>());
    EXPECT_FALSE(spins["Free"]["VideoSpinAvailable"].get<bool>());
    EXPECT_EQ(ErrorOf(Spin(false)), "NotAllowed");
}

TEST_F(ServerSpins, AWheelFileThatIsNotTwelveSlicesOfCoinsOrCashStopsTheServerWithItsName) {
    // The first has one slice and an empty premium list, the second a string where a list belongs.
    for (const char* broken :
         {R"({"Free": [{"Type": "CN", "Value": 5}], "Premium": []})", R"({"Free": "twelve"})"}) {
        WriteContent("backend/wheel.json", broken);
        server.reset();
        try {
            server.emplace(options);
            ADD_FAILURE() << "started with " << broken;
        } catch (const std::runtime_error& error) {
            // The message must name the file. An exception of another type is not caught here and
            // fails the test.
            EXPECT_NE(std::string(error.what()).find("wheel.json"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace dravelin
