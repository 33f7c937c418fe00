#include <set>

#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class ServerMatch : public ServerTest {
protected:
    Json Start(const char* mode, int difficulty = 0, int fee = 0) {
        return ann.Run("StartMatch", {{"GameMode", mode},
                                      {"Difficulty", difficulty},
                                      {"Fee", fee},
                                      {"Currency", "CN"},
                                      {"Energy", 0}});
    }

    /// A 2:1 between equals, with claims that must not count.
    Json Finish(const Json& changes = Json::object()) {
        Json report{
            {"Score1", 2},     {"Score2", 1},          {"Stats1", 200}, {"Stats2", 200},
            {"Difficulty", 3}, {"PriceMoney", 999999}, {"XP", 999999},  {"Leaderboard", "Forged"}};
        for (const char* id :
             {"Master", "Goals5", "HardWin", "LowChampion", "TopChampion", "Pip"}) {
            report["Trophies"][id] = {{"ItemId", id}, {"Goals", 1}, {"Lack", 0}};
        }
        report.update(changes);
        return ann.Run("FinishedMatch", report);
    }

    Json Prepare(const char* event, int fee) {
        return ann.Run("PrepareStartEvent", {{"Event", event}, {"Fee", fee}, {"Currency", "CN"}});
    }

    void StoreSeason(int place) {
        const Json season{
            {"IsRunning", true}, {"Difficulty", 0}, {"TeamNo", 1}, {"LastFinishingRank", place}};
        EXPECT_EQ(ErrorOf(ann.Run("UpdateDivision",
                                  {{"DivisionName", "Duel"}, {"DivisionData", season}})),
                  Json());
        EXPECT_EQ(Info(ann)["UserReadOnlyData"]["Division_Duel"]["Value"], season.dump());
    }

    /// The coins that a drawn match brings when its report claims the division.
    int ClaimDivision(const char* mode = "League") {
        Wait(100s);
        const int before = Balance("CN");
        Start(mode);
        Finish({{"Score1", 0},
                {"Score2", 0},
                {"DivisionFinished", true},
                {"DivisionFinishedRank", 1},
                {"DivisionID", "DivisionDuel"},
                {"DivisionFinishedPrize", 999999}});
        return Balance("CN") - before;
    }
};

TEST_F(ServerMatch, PaysWhatTheRulesSayWhateverIsClaimed) {
    struct Case {
        int difficulty;
        Json report;
        int coins, xp;
    };
    int player = 0;
    for (const Case& c : {Case{0, Json::object(), 100, 40},
                          {1, {{"Stats1", 230}}, 150, 40},
                          {0, {{"Stats1", -1e30}, {"Stats2", 1e30}}, 150, 40},
                          {0, {{"Score2", 2}}, 0, 40},
                          {0, {{"Score2", 3}}, 0, 40},
                          {0, {{"GiveUp", true}}, 0, 0}}) {
        ann.LogIn(std::to_string(++player));
        Start("Quick", c.difficulty);
        Json result = Finish(c.report);
        EXPECT_EQ(result["UserInventory"]["VirtualCurrency"]["CN"], 1000 + c.coins) << c.report;
        EXPECT_EQ(Statistic("XP"), c.xp) << c.report;
        EXPECT_EQ(result["UserStatistics"], Info(ann)["PlayerStatistics"]);
    }
}

TEST_F(ServerMatch, PaysAnOpenMatchOnceEvenAcrossARestart) {
    EXPECT_EQ(ErrorOf(Finish()), "NoOpenMatch");
    Start("Quick");
    Start("Quick");
    Restart();
    EXPECT_EQ(ErrorOf(Finish({{"Score1", 1000}})), "InvalidArgument");
    EXPECT_EQ(ErrorOf(Finish({{"Trophies", 7}})), "InvalidArgument");
    EXPECT_EQ(ErrorOf(Finish()), Json());
    EXPECT_EQ(ErrorOf(Finish()), "NoOpenMatch");
    EXPECT_EQ(Balance("CN"), 1100);
    EXPECT_EQ(Balance("EN"), 3);
    EXPECT_EQ(Statistic("GamesPlayed"), 1);
}

TEST_F(ServerMatch, ChargesFeeAndEnergyTogetherOrNotAtAll) {
    Prepare("derby", 300);
    ann.Run("AccountOffline", {{"Currency", "EN"}, {"Amount", 5}});
    Json result = Start("Daily", 0, 300);
    EXPECT_TRUE(result.contains("InsufficientEnergy") && !result.contains("InsufficientFunds"));
    EXPECT_EQ(Balance("CN"), 1000);

    Wait(100s);
    ann.Run("AccountOffline", {{"Currency", "CN"}, {"Amount", 701}});
    result = Start("Daily", 0, 300);
    EXPECT_TRUE(result.contains("InsufficientFunds") && !result.contains("InsufficientEnergy"));
    EXPECT_EQ(Balance("EN"), 1);
    EXPECT_EQ(ErrorOf(Finish()), "NoOpenMatch");
}

TEST_F(ServerMatch, TakesNoEnergyWhileAPassRunsWhichABundleProlongs) {
    Buy(ann, "Pass", 10);
    Buy(ann, "PassPack", 10);
    Wait(119s);
    Start("Quick");
    EXPECT_EQ(Balance("EN"), 5);
    Wait(1s);
    Start("Quick");
    EXPECT_EQ(Balance("EN"), 4);
}

TEST_F(ServerMatch, RefusesForgedFeesAndEvents) {
    const Json before = Info(ann);
    EXPECT_EQ(ErrorOf(Start("Quick", 0, -100)), "InvalidArgument");
    EXPECT_EQ(ErrorOf(Start("Quick", 4)), "InvalidArgument");
    EXPECT_EQ(ErrorOf(Start("Battle", 0, 99)), "NotAllowed");
    EXPECT_EQ(ErrorOf(Prepare("derby", 0)), "NotAllowed");
    EXPECT_EQ(ErrorOf(Prepare("elite", 0)), "NotAllowed");
    EXPECT_TRUE(Prepare("dear", 5000).contains("InsufficientFunds"));
    EXPECT_EQ(ErrorOf(Start("Daily", 0, 300)), "NotAllowed") << "not prepared";
    Prepare("derby", 300);
    EXPECT_EQ(ErrorOf(Start("Daily", 0, 0)), "NotAllowed");
    EXPECT_EQ(Info(ann), before);
}

TEST_F(ServerMatch, AnEventCostsItsFeeOnceAndCountsOnItsOwnBoard) {
    Prepare("derby", 300);
    Start("Daily", 0, 300);
    EXPECT_EQ(Balance("CN"), 700);
    EXPECT_EQ(Finish()["UserReadOnlyData"]["Data"]["FinishedEventsUniqueID"]["Value"],
              R"(["derby"])");
    EXPECT_EQ(Balance("CN"), 1400);
    EXPECT_EQ(Statistic("XP"), 150) << "the cap of the first rank";
    EXPECT_EQ(Statistic("Forged"), 0);
    Json row = ann.Ask("GetLeaderboard",
                       {{"StatisticName", "Derby"}, {"MaxResultsCount", 1}})["Leaderboard"][0];
    EXPECT_EQ(row["StatValue"], 2) << "the goals scored";
    EXPECT_EQ(row["Profile"]["BackendId"], ann.playerId);
    EXPECT_EQ(ErrorOf(Buy(ann, "Ace", 1)), Json()) << "rank 2 is reached";
}

TEST_F(ServerMatch, ABattleThatNobodyWasMetForChargesNothing) {
    EXPECT_EQ(ErrorOf(Start("Battle", 0, 100)), "NotAllowed");
    EXPECT_EQ(ErrorOf(Finish()), "NoOpenMatch");
    EXPECT_EQ(Balance("CN"), 1000);
    EXPECT_EQ(Balance("EN"), 5);
}

TEST_F(ServerMatch, PaysADivisionOnceASeasonForAFirstPlaceThatWasPlayedFor) {
    StoreSeason(1);
    EXPECT_EQ(ClaimDivision(), 0) << "one match of two";
    EXPECT_EQ(ClaimDivision("Quick"), 0);
    EXPECT_EQ(ClaimDivision(), 4000);
    EXPECT_EQ(Statistic("XP"), 3 * 40 + 500);
    EXPECT_FALSE(Instance("LowChampion").is_null());
    EXPECT_TRUE(Instance("TopChampion").is_null());

    StoreSeason(1);
    EXPECT_EQ(ClaimDivision() + ClaimDivision(), 0) << "the same season";
    StoreSeason(2);
    EXPECT_EQ(ClaimDivision(), 0);
    StoreSeason(1);
    EXPECT_EQ(ClaimDivision(), 4000);
}

TEST_F(ServerMatch, AwardsTrophiesByTheCatalogAndOnlyOnce) {
    const auto play = [&](int difficulty) {
        Start("Quick", difficulty);
        const Json owned = Finish()["UserInventory"]["Inventory"];
        // A new player's welcome gift and offers are there too.
        const std::set<std::string> trophies{"Goals5", "HardWin", "LowChampion", "TopChampion",
                                             "Master"};
        std::string ids;
        for (const Json& item : owned) {
            if (trophies.contains(item["ItemId"])) ids += item["ItemId"].get<std::string>() + " ";
        }
        return ids;
    };
    EXPECT_EQ(play(1), "");
    EXPECT_EQ(play(2), "HardWin ");
    EXPECT_EQ(play(0), "HardWin Goals5 ");
    const Json discard{{"ItemInstanceId", Instance("Goals5")["ItemInstanceId"]},
                       {"ConsumeCount", 1}};
    EXPECT_EQ(ErrorOf(ann.Ask("ConsumeItem", discard)), E::kNotAllowed);
    play(0);
    EXPECT_EQ(Balance("CA"), 2);
}

}  // namespace
}  // namespace dravelin
