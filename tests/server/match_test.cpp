/*
 * Plays matches against the test server as the player ann and checks what each one costs, pays and
 * records. A match is a pair of calls: Start opens it and takes energy and any fee, then Finish
 * reports a result and closes it, so a second Finish gets NoOpenMatch. Event matches need Prepare
 * first, and division prizes depend on a season stored by StoreSeason. The default report carries
 * inflated prize claims, so the expected balances show what the server works out for itself.
 */
#include <fstream>
#include <set>

#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class ServerMatch : public ServerTest {
protected:
    // The defaults open a free match at the lowest difficulty. A refusal is only visible in the
    // returned reply, so a test that ignores it must check the effect elsewhere, for example
    // through Balance.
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
        // This replaces whole top-level keys: a new Score1 leaves the other defaults alone, while
        // setting Trophies to 7 drops all six claimed items.
        report.update(changes);
        return ann.Run("FinishedMatch", report);
    }

    // Preparing charges nothing. The fee is taken by the Daily start that follows, which is
    // refused when no event was prepared or its fee differs.
    Json Prepare(const char* event, int fee) {
        return ann.Run("PrepareStartEvent", {{"Event", event}, {"Fee", fee}, {"Currency", "CN"}});
    }

    // The place stored here decides whether a division pays, not the rank claimed in a match
    // report. The text must come back exactly as sent, or the prize checks that follow would rest
    // on a different season.
    void StoreSeason(int place) {
        const Json season{
            {"IsRunning", true}, {"Difficulty", 0}, {"TeamNo", 1}, {"LastFinishingRank", place}};
        EXPECT_EQ(ErrorOf(ann.Run("UpdateDivision",
                                  {{"DivisionName", "Duel"}, {"DivisionData", season}})),
                  Json());
        EXPECT_EQ(Info(ann)["UserReadOnlyData"]["Division_Duel"]["Value"], season.dump());
    }

    /// A season match with that result, whose report does not end the season.
    void PlaySeasonMatch(int goals, int goalsAgainst) {
        // A player begins with 5 energy and each start takes one, so a season of eight matches
        // needs these pauses for energy to come back.
        Wait(100s);
        Start("League");
        Finish({{"Score1", goals}, {"Score2", goalsAgainst}});
    }

    /// The coins that a match with that result brings when its report claims the division.
    int ClaimDivision(const char* mode = "League", int goals = 0, int goalsAgainst = 0) {
        Wait(100s);
        const int before = Balance("CN");
        Start(mode);
        Finish({{"Score1", goals},
                {"Score2", goalsAgainst},
                {"DivisionFinished", true},
                {"DivisionFinishedRank", 1},
                {"DivisionID", "DivisionDuel"},
                {"DivisionFinishedPrize", 999999}});
        return Balance("CN") - before;
    }
};

TEST_F(ServerMatch, TheComputerStartsFromEachDifficultysLevelAndGrowsWithTheWins) {
    Json title = Json::parse(std::ifstream(options.contentFolder / "backend/title_data.json"));
    // One offset for each difficulty from 0 to 3, added to the player's own level: offset 20 gives
    // 21 for a new player at level 1. The restart makes the server read the changed content.
    title["GameConfiguration"]["StartingPlayerLevel"] = {0, 10, 20, 95};
    WriteContent("backend/title_data.json", title.dump());
    Restart();
    // The match opened by a probe is not finished. The next start replaces it, so asking for a
    // level adds no win.
    const auto level = [this](int difficulty) {
        return Start("Quick", difficulty)["PlayerLevel"].get<int>();
    };

    EXPECT_EQ(level(0), 1) << "a new player's rank";
    EXPECT_EQ(level(2), 21);
    for (int win = 0; win < 3; ++win) {
        Wait(100s);
        Start("Quick");
        EXPECT_EQ(ErrorOf(Finish()), Json());
    }
    EXPECT_GE(level(0), 1 + 3);
    EXPECT_EQ(level(2) - level(0), 20);
    EXPECT_EQ(level(3), 100) << "the level is bounded";
}

TEST_F(ServerMatch, PaysWhatTheRulesSayWhateverIsClaimed) {
    struct Case {
        int difficulty;
        Json report;
        int coins, xp;
    };
    int player = 0;
    // The first entry names Case to fix the element type for the braced ones after it. Statistics
    // 1e30 apart still pay no more than 150, a draw or a loss keeps the 40 XP without coins, and
    // giving up earns neither.
    for (const Case& c : {Case{0, Json::object(), 100, 40},
                          {1, {{"Stats1", 230}}, 150, 40},
                          {0, {{"Stats1", -1e30}, {"Stats2", 1e30}}, 150, 40},
                          {0, {{"Score2", 2}}, 0, 40},
                          {0, {{"Score2", 3}}, 0, 40},
                          {0, {{"GiveUp", true}}, 0, 0}}) {
        // A new player for each case starts at 1000 coins and no XP, so payouts from earlier cases
        // do not add up.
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
    // The second start replaces the first match but costs energy again: 5 falls to 3, while
    // GamesPlayed ends at 1.
    Start("Quick");
    Restart();
    // A rejected report must leave the match open, or the proper Finish below would have nothing
    // to be paid for.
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
    // Uses up all 5 energy, so the player can afford the fee but not the start.
    ann.Run("AccountOffline", {{"Currency", "EN"}, {"Amount", 5}});
    Json result = Start("Daily", 0, 300);
    EXPECT_TRUE(result.contains("InsufficientEnergy") && !result.contains("InsufficientFunds"));
    EXPECT_EQ(Balance("CN"), 1000);

    Wait(100s);
    // Leaves 299 coins, one short of the fee, after the wait has brought back one energy. The
    // refusal must not take that one.
    ann.Run("AccountOffline", {{"Currency", "CN"}, {"Amount", 701}});
    result = Start("Daily", 0, 300);
    EXPECT_TRUE(result.contains("InsufficientFunds") && !result.contains("InsufficientEnergy"));
    EXPECT_EQ(Balance("EN"), 1);
    EXPECT_EQ(ErrorOf(Finish()), "NoOpenMatch");
}

TEST_F(ServerMatch, TakesNoEnergyWhileAPassRunsWhichABundleProlongs) {
    Buy(ann, "Pass", 10);
    Buy(ann, "PassPack", 10);
    // Both purchases together cover 120 seconds: the start at 119 is free, and the one a second
    // later takes energy.
    Wait(119s);
    Start("Quick");
    EXPECT_EQ(Balance("EN"), 5);
    Wait(1s);
    Start("Quick");
    EXPECT_EQ(Balance("EN"), 4);
}

TEST_F(ServerMatch, RefusesForgedFeesAndEvents) {
    // The complete reply is compared again at the end, so neither the refused calls nor the
    // successful Prepare may change anything in it.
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
    // The win brings 700 on top of the 700 that the fee left.
    EXPECT_EQ(Balance("CN"), 1400);
    EXPECT_EQ(Statistic("XP"), 150) << "the cap of the first rank";
    EXPECT_EQ(Statistic("Forged"), 0);
    Json row = ann.Ask("GetLeaderboard",
                       {{"StatisticName", "Derby"}, {"MaxResultsCount", 1}})["Leaderboard"][0];
    EXPECT_EQ(row["StatValue"], 2) << "the goals scored";
    EXPECT_EQ(row["Profile"]["BackendId"], ann.playerId);
    EXPECT_EQ(ErrorOf(Buy(ann, "Ace", 1)), Json()) << "rank 2 is reached";

    // Read after the purchase, so the later comparison shows only what the refused event calls
    // did.
    const int balance = Balance("CN");
    EXPECT_EQ(ErrorOf(Prepare("derby", 300)), "NotAllowed") << "won already";
    EXPECT_EQ(ErrorOf(Start("Daily", 0, 300)), "NotAllowed");
    EXPECT_EQ(Balance("CN"), balance);
}

// A paid event match that the player steps back from, to play another match first, is still
// theirs to play: its fee is not charged again.
TEST_F(ServerMatch, AnEventsPaidMatchOutlivesAnotherMatchStartedBeforeIt) {
    Prepare("derby", 300);
    Start("Daily", 0, 300);
    EXPECT_EQ(Balance("CN"), 700);
    // Pushes the paid event match aside. The Finish below closes the quick match, so derby does
    // not count as played and can be prepared again.
    Start("Quick");
    Finish();
    const int balance = Balance("CN");
    EXPECT_EQ(ErrorOf(Prepare("derby", 300)), Json());
    Start("Daily", 0, 300);
    EXPECT_EQ(Balance("CN"), balance) << "paid for already";
    EXPECT_EQ(Finish()["UserReadOnlyData"]["Data"]["FinishedEventsUniqueID"]["Value"],
              R"(["derby"])");
    EXPECT_EQ(ErrorOf(Prepare("derby", 300)), "NotAllowed") << "played";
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
    PlaySeasonMatch(0, 0);
    // A quick match cannot collect the prize, and trying does not use it up: the League claim
    // right after it still pays.
    EXPECT_EQ(ClaimDivision("Quick"), 0);
    EXPECT_EQ(ClaimDivision(), 4000);
    // Four matches at 40 XP each, whether or not their claim paid, plus 500 for the division make
    // 660.
    EXPECT_EQ(Statistic("XP"), 4 * 40 + 500);
    EXPECT_FALSE(Instance("LowChampion").is_null());
    EXPECT_TRUE(Instance("TopChampion").is_null());

    StoreSeason(1);
    EXPECT_EQ(ClaimDivision(), 0) << "the season that was paid is over";
    // With second place stored, two matches and a claimed rank of 1 still pay nothing.
    StoreSeason(2);
    PlaySeasonMatch(0, 0);
    EXPECT_EQ(ClaimDivision(), 0);
    StoreSeason(1);
    PlaySeasonMatch(0, 0);
    EXPECT_EQ(ClaimDivision(), 4000);
}

TEST_F(ServerMatch, PaysNoDivisionForASeasonThatItsReportedResultsLost) {
    StoreSeason(1);
    for (int match = 0; match < 7; ++match) PlaySeasonMatch(0, 1);
    EXPECT_EQ(ClaimDivision("League", 0, 1), 0) << "eight losses";
    // Rewriting the stored season wins nothing back, and the next season starts afresh.
    StoreSeason(2);
    StoreSeason(1);
    EXPECT_EQ(ClaimDivision(), 0) << "one match of the next season";
    // These two and the draw of the final claim give one loss, one win and one draw. The eight
    // losses of the season before no longer weigh in.
    PlaySeasonMatch(0, 1);
    PlaySeasonMatch(1, 0);
    EXPECT_EQ(ClaimDivision(), 4000) << "as many wins as losses, and a draw";
}

TEST_F(ServerMatch, AwardsTrophiesByTheCatalogAndOnlyOnce) {
    const auto play = [&](int difficulty) {
        Start("Quick", difficulty);
        // Copied, because the reply is a temporary that is gone before the loop runs. The ids keep
        // the inventory's order, on which the expected strings depend.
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
    // Three 2:1 wins add up to 2, 4 and then 6 goals, and Goals5 comes with the third. HardWin is
    // listed because it is still owned.
    EXPECT_EQ(play(0), "HardWin Goals5 ");
    const Json discard{{"ItemInstanceId", Instance("Goals5")["ItemInstanceId"]},
                       {"ConsumeCount", 1}};
    EXPECT_EQ(ErrorOf(ann.Ask("ConsumeItem", discard)), E::kNotAllowed);
    // A fourth win repeats the same claims, so a second award would have its chance to show before
    // CA is checked.
    play(0);
    EXPECT_EQ(Balance("CA"), 2);
}

}  // namespace
}  // namespace dravelin
