#include "server/economy/stakes.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>

#include "realtime_fixture.h"
#include "server/relay/relay.h"
#include "server/relay/turn_clocks.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class Stakes : public Realtime {
protected:
    static Json Start(WireClient& player, int stake = 100) {
        return player.Run(
            "StartMatch",
            {{"GameMode", "Battle"}, {"Difficulty", 0}, {"Fee", stake}, {"Currency", "CN"}});
    }
    static Json Finish(WireClient& player, int own, int other, bool giveUp = false,
                       bool giveUpRemote = false) {
        return player.Run("FinishedMatch", {{"Score1", own},
                                            {"Score2", other},
                                            {"GiveUp", giveUp},
                                            {"GiveUpRemote", giveUpRemote},
                                            {"Stats1", 200},
                                            {"Stats2", 200},
                                            {"PriceMoney", 999999}});
    }
    /// The lines of the server's log.
    struct Log {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    /// Starts the server again, keeping what it logs from then on. Shared, since a connection
    /// that closes after the test may still tell it.
    std::shared_ptr<Log> RestartKeepingTheLog() {
        auto log = std::make_shared<Log>();
        options.log = [log](const std::string& line) {
            const std::lock_guard lock(log->mutex);
            log->lines.push_back(line);
        };
        Restart();
        return log;
    }
    /// What the connection sent before has reached the server: its pong comes after.
    static void Flush(SocketClient& client) {
        client.Send({{"op", "Ping"}, {"T", 1}});
        ASSERT_FALSE(client.NextOf("Pong").is_null());
    }
    /// What came to the connection before now is read.
    static void Drain(SocketClient& client) {
        client.Send({{"op", "Ping"}, {"T", 1}});
        for (Json next = client.Next(); !next.is_null() && next["op"] != "Pong";
             next = client.Next()) {
        }
    }
    /// Both sides' clocks run out as the relay runs them, the master's turn first, then the
    /// other's, and the turn is back with the master, who streams it: a final score from either
    /// then ends its match at its time. What each was sent of it is read.
    void PlayOutTheClocks(SocketClient& master, SocketClient& other) {
        const auto both = [&] {
            Drain(master);
            Drain(other);
        };
        for (SocketClient* side : {&master, &other}) {
            side->Send(RpcMessage("OnPlayerReady", "AllBuffered", Json::array()));
        }
        both();
        master.Send(RpcMessage("OnStartMatch", "AllBuffered", Json::array()));
        both();
        for (int turn = 0; turn < 2; ++turn) {
            Wait(server::kTurnTime + server::kStreamLead);
            master.Send(RpcMessage("OnChangeTurn", "AllViaServer", Json::array()));
            both();
        }
        master.Send(RpcMessage("ReceiveSyncData", "Others", {std::string(200, 'x')}));
        both();
    }
    static int Coins(WireClient& player) {
        return player.Ask("GetInventory")["VirtualCurrency"]["CN"];
    }
    /// The player's balance once it is no longer `before`, or `before` when no sweep changes it in
    /// a while: the server sweeps the battles that wait every few seconds.
    static int CoinsOnceSwept(WireClient& player, int before = 900) {
        const auto limit = std::chrono::steady_clock::now() + 15s;
        while (Coins(player) == before && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(100ms);
        }
        return Coins(player);
    }
    /// A report of any match sweeps the battles that wait, as the server does every few seconds.
    void Sweep() {
        ASSERT_EQ(ErrorOf(carl.Run("StartMatch", {{"GameMode", "Quick"},
                                                  {"Difficulty", 0},
                                                  {"Fee", 0},
                                                  {"Currency", "CN"},
                                                  {"Energy", 0}})),
                  Json());
        ASSERT_EQ(ErrorOf(Finish(carl, 0, 0)), Json());
    }

    /// The two meet in a room, and the first pays its stake; the second pays too when
    /// `otherPays`, and the first's connection drops, as the relay sees it, when `drops`. The
    /// connections stay open while the result is kept.
    [[nodiscard]] auto Meet(WireClient& first, WireClient& second, bool otherPays, bool drops,
                            const char* name) {
        auto connections = Pair(first, second);
        EXPECT_EQ(ErrorOf(Start(first)), Json()) << name;
        if (otherPays) {
            EXPECT_EQ(ErrorOf(Start(second)), Json()) << name;
        }
        if (drops) {
            connections.first->Kill();
            connections.second->NextOf("PlayerLeft");
        }
        return connections;
    }
};

TEST_F(Stakes, CountsABattleLikeAMatchByWhatTheServerMakesOfTheReport) {
    struct Case {
        const char* name;
        int goals, goalsAgainst;
        bool givesUp, drops, otherPays;
        int games, goalsCounted, wins, loses, xp, wonCoins;
    };
    // The title data's 200 experience of a battle, capped at 150 for a beginner.
    const Case cases[] = {
        {"a win", 2, 1, false, false, true, 1, 2, 1, 0, 150, 200},
        {"a draw", 1, 1, false, false, true, 1, 1, 0, 0, 150, 0},
        {"a loss", 0, 1, false, false, true, 1, 0, 0, 1, 150, 0},
        {"a give-up", 3, 1, true, false, true, 1, 0, 0, 1, 0, 0},
        {"a refunded drop", 3, 1, true, true, true, 1, 0, 0, 1, 0, 0},
        {"a void battle", 2, 1, false, false, false, 0, 0, 0, 0, 0, 0},
        {"too many goals", 500, 1, false, false, true, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        WireClient first = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient second = LoggedIn(fmt::format("{}-bob", c.name));
        const auto connections = Meet(first, second, c.otherPays, c.drops, c.name);
        // The other side reports first, so that this report settles the battle.
        if (c.otherPays) Finish(second, c.goalsAgainst, c.goals);
        const Json result = Finish(first, c.goals, c.goalsAgainst, c.givesUp);
        EXPECT_EQ(Statistic(first, "GamesPlayed"), c.games) << c.name;
        EXPECT_EQ(Statistic(first, "Goals"), c.goalsCounted) << c.name;
        EXPECT_EQ(Statistic(first, "Wins"), c.wins) << c.name;
        EXPECT_EQ(Statistic(first, "Loses"), c.loses) << c.name;
        EXPECT_EQ(Statistic(first, "XP"), c.xp) << c.name;
        EXPECT_EQ(Statistic(first, "WonCoinsTotal"), c.wonCoins) << c.name;
        if (ErrorOf(result).is_null()) {
            EXPECT_EQ(result["UserStatistics"], Info(first)["PlayerStatistics"]) << c.name;
        }
    }
}

TEST_F(Stakes, TellsAReportWhatTheBattlePaidOnceItIsSettled) {
    struct Case {
        const char* name;
        bool otherPays, drops, otherFirst, givesUp;
        Json battle;
    };
    const auto paid = [](const char* outcome, int coins) {
        return Json{{"Outcome", outcome}, {"PaidOut", coins}};
    };
    const Case cases[] = {
        {"a win", true, false, true, false, paid("Won", 200)},
        // A dropped side's refund waits for the other side's report or the time-out.
        {"a drop, before the other's report", true, true, false, true, Json()},
        {"a drop, after the other's win", true, true, true, true, paid("Lost", 0)},
        {"no stake against it", false, false, false, false, paid("Void", 100)},
        {"before the other's report", true, false, false, false, Json()},
    };
    for (const Case& c : cases) {
        WireClient first = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient second = LoggedIn(fmt::format("{}-bob", c.name));
        const auto connections = Meet(first, second, c.otherPays, c.drops, c.name);
        if (c.otherFirst) Finish(second, 1, 2);
        const Json result = Finish(first, 2, 1, c.givesUp);
        EXPECT_EQ(result.value("Battle", Json()), c.battle) << c.name;
    }
}

TEST_F(Stakes, SettlesByOneRuleWhoeverReportsFirstAndPaysNoMoreThanTheStakes) {
    struct Report {
        int goals = 0, goalsAgainst = 0;
        bool giveUp = false, giveUpRemote = false;
    };
    struct Case {
        const char* name;
        // In order: `F` both games send their final scores, Ann 0 and Bob 1, as at a normal end,
        // `Q` Ann's time is over and Bob quits, which sends his score too, `L` Bob leaves the
        // room, `D` his connection drops, `B` he reports the end, `A` Ann reports it. `G` both
        // send final scores that say nothing. `S` and `T` are `F` with Ann sending a second final
        // score, one that the games cannot read and one that they can; in `M` his is unreadable.
        // `O` Ann sends a final score of 9 on a view that no game reads, `W` Bob alone sends his,
        // `X` Bob alone quits, staying in the room,
        // `E` Ann alone sends hers of 2, which reaches Bob only if he is still there. `P` 170 s
        // pass, less than Ann's time with its stoppages may last after his.
        const char* steps;
        Report ann, bob;
        int annCoins, bobCoins, annWins, annLoses;
    };
    // Both start with 1000 coins and stake 100.
    const Case cases[] = {
        {"an honest win, the winner first", "AB", {2, 1}, {1, 2}, 1100, 900, 1, 0},
        {"an honest win, the loser first", "BA", {2, 1}, {1, 2}, 1100, 900, 1, 0},
        {"both claim a draw", "BA", {1, 1}, {1, 1}, 1000, 1000, 0, 0},
        {"both claim a win", "AB", {2, 1}, {2, 1}, 1000, 1000, 0, 0},
        {"a forged win against the final scores", "FAB", {9, 0}, {1, 0}, 900, 1100, 0, 1},
        {"the final scores settle the first report", "FA", {0, 1}, {}, 900, 1100, 0, 1},
        {"final scores that are no numbers", "GAB", {2, 1}, {1, 2}, 1100, 900, 1, 0},
        {"a second final score that no game reads", "SAB", {9, 1}, {1, 0}, 900, 1100, 0, 1},
        {"a second final score that the games ignore", "TAB", {5, 1}, {1, 0}, 900, 1100, 0, 1},
        {"left after a final score that no game reads",
         "MLAB",
         {0, 0, false, true},
         {1, 0},
         1100,
         900,
         1,
         0},
        {"a final score off the games' view", "OFAB", {0, 1}, {1, 0}, 900, 1100, 0, 1},
        // Ann may still have time to play, which his going must not take from her.
        {"left after his own final score", "WLAB", {0, 1, false, true}, {1, 0}, 1100, 900, 1, 0},
        {"dropped after his own final score", "WDAB", {0, 1, false, true}, {1, 0}, 1100, 900, 1, 0},
        // Bob is behind when his time is over: he tells his own score, claims a win and goes, and
        // her game, which sees him go, ends and tells hers.
        {"told his own, claimed a win and left",
         "WBLEA",
         {2, 1, false, true},
         {3, 0},
         1100,
         900,
         1,
         0},
        {"left so during her last play", "WPBLEA", {2, 1, false, true}, {3, 0}, 1100, 900, 1, 0},
        {"one report alone waits", "A", {3, 0}, {}, 900, 900, 0, 0},
        {"a claim that the other gave up, with no leave",
         "AB",
         {0, 1, false, true},
         {1, 0},
         900,
         1100,
         0,
         1},
        {"gave up by his own report", "BA", {0, 1, false, true}, {1, 0, true}, 1100, 900, 1, 0},
        {"both gave up, the first losing", "AB", {0, 0, true}, {0, 0, true}, 900, 1100, 0, 1},
        {"left, the stayer at 0:0", "LAB", {0, 0, false, true}, {0, 0, true}, 1100, 900, 1, 0},
        {"left, the stayer behind", "LAB", {0, 1, false, true}, {1, 0, true}, 1100, 900, 1, 0},
        // A report ends no match: a side that goes before its own final score gives up.
        {"left once he reported", "BLA", {0, 1, false, true}, {1, 0}, 1100, 900, 1, 0},
        {"quit once he reported a lead", "BXEA", {2, 3, false, true}, {3, 2}, 1100, 900, 1, 0},
        {"the leaver claims a win first", "LBA", {0, 0, false, true}, {2, 0}, 1100, 900, 1, 0},
        {"the leaver claims a win last", "LAB", {0, 0, false, true}, {2, 0}, 1100, 900, 1, 0},
        {"dropped: a report decides", "D", {}, {}, 900, 900, 0, 0},
        {"dropped, the stayer first", "DAB", {0, 1, false, true}, {1, 0, true}, 1100, 900, 1, 0},
        // A refund waits for the other side's report, and the win that it confirms comes first.
        {"dropped and asks for a refund",
         "DBA",
         {0, 1, false, true},
         {1, 0, true},
         1100,
         900,
         1,
         0},
        {"dropped and claims a win", "DBA", {0, 3, false, true}, {3, 0}, 1100, 900, 1, 0},
        {"left after a normal end", "FLAB", {0, 1}, {1, 0}, 900, 1100, 0, 1},
        {"dropped after a normal end", "FDAB", {0, 1}, {1, 0}, 900, 1100, 0, 1},
        {"quit once the stayer had finished",
         "QLAB",
         {0, 1, false, true},
         {1, 0, true},
         1100,
         900,
         1,
         0},
    };
    for (const Case& c : cases) {
        const std::string address = fmt::format("127.0.0.{}", 2 + (&c - cases) / 20);
        WireClient stayer = LoggedIn(fmt::format("{}-ann", c.name), address);
        WireClient leaver = LoggedIn(fmt::format("{}-bob", c.name), address);
        auto [bobs, anns] = Pair(leaver, stayer);
        ASSERT_EQ(ErrorOf(Start(stayer)), Json()) << c.name;
        ASSERT_EQ(ErrorOf(Start(leaver)), Json()) << c.name;
        PlayOutTheClocks(*bobs, *anns);
        for (const char step : std::string_view(c.steps)) {
            const auto call = [&c](SocketClient& from, SocketClient& to, const char* method,
                                   const Json& args) {
                from.Send(RpcMessage(method, "Others", args));
                ASSERT_FALSE(to.NextOf("Rpc").is_null()) << c.name;
            };
            const bool sendsFinalScores =
                std::string_view("FQSTM").find(step) != std::string_view::npos;
            if (sendsFinalScores) call(*anns, *bobs, "OnFinalScore", {0, 1, 0, 0, 0});
            if (step == 'S') call(*anns, *bobs, "OnFinalScore", {9});
            if (step == 'O') {
                anns->Send(RpcMessage("OnFinalScore", "Others", {9, 0, 0, 0, 0}, /*view=*/5));
                ASSERT_FALSE(bobs->NextOf("Rpc").is_null()) << c.name;
            }
            if (step == 'W') call(*bobs, *anns, "OnFinalScore", {1, 0, 0, 0, 0});
            if (step == 'E') {
                anns->Send(RpcMessage("OnFinalScore", "Others", {2, 0, 0, 0, 0}));
                Flush(*anns);
            }
            if (step == 'P') Wait(170s);
            if (step == 'T') call(*anns, *bobs, "OnFinalScore", {5, 0, 0, 0, 0});
            if (step == 'Q' || step == 'X') call(*bobs, *anns, "OnLeaveGame", Json::array());
            if (step == 'M') call(*bobs, *anns, "OnFinalScore", {"one", 0, 0, 0, 0});
            if (sendsFinalScores && step != 'M') {
                call(*bobs, *anns, "OnFinalScore", {1, 0, 0, 0, 0});
            }
            if (step == 'G') {
                call(*anns, *bobs, "OnFinalScore", {"nine", 0, 0, 0, 0});
                call(*bobs, *anns, "OnFinalScore", {Json::array({1}), 0, 0, 0, 0});
            }
            if (step == 'L') bobs->Send({{"op", "Leave"}});
            if (step == 'D') bobs->Kill();
            if (step == 'L' || step == 'D') {
                ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null()) << c.name;
            }
            const auto report = [](WireClient& player, const Report& r) {
                Finish(player, r.goals, r.goalsAgainst, r.giveUp, r.giveUpRemote);
            };
            if (step == 'B') report(leaver, c.bob);
            if (step == 'A') report(stayer, c.ann);
        }
        EXPECT_EQ(Coins(stayer), c.annCoins) << c.name;
        EXPECT_EQ(Coins(leaver), c.bobCoins) << c.name;
        EXPECT_LE(Coins(stayer) + Coins(leaver), 2000) << c.name;
        EXPECT_EQ(Statistic(stayer, "Wins"), c.annWins) << c.name;
        EXPECT_EQ(Statistic(stayer, "Loses"), c.annLoses) << c.name;
    }
}

TEST_F(Stakes, AReportThatTheOtherSideNeverAnswersIsVoidAfterItsTimeOut) {
    const auto connections = Meet(ann, bob, true, false, "time-out");
    const Json answer = Finish(ann, 3, 0);
    EXPECT_EQ(ErrorOf(answer), Json()) << "answered at once";
    EXPECT_EQ(answer["UserInventory"]["VirtualCurrency"]["CN"], 900) << "with the balance as it is";
    Wait(59s);
    EXPECT_EQ(Coins(ann), 900) << "still waiting for the other side";
    Wait(2s);
    // The server sweeps the overdue battles every few seconds, for the next balance asked for.
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (Coins(ann) == 900 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(Coins(ann), 1000);
    EXPECT_EQ(Coins(bob), 1000);
    EXPECT_EQ(ErrorOf(Finish(bob, 0, 3)), Json()) << "a late report";
    EXPECT_EQ(Coins(bob), 1000) << "the void battle pays nothing more";
    EXPECT_EQ(Statistic(ann, "Wins") + Statistic(bob, "Loses"), 0);
}

// Bob's time is over and he has sent his final score; Ann never sends hers.
TEST_F(Stakes, ASideThatWithholdsItsFinalScoreLosesAtTheTimeOut) {
    /// How Bob's game stops waiting for Ann's final score, reports and leaves.
    enum class Goes {
        kNot,
        /// After a minute without a call from her that moves the battle on, which ends his match:
        /// his report keeps his leave from giving up, though her time to finish is not over.
        kOnHerSilence,
        /// Once she has had all the time that she can have.
        kOnceSheHadAllHerTime,
    };
    struct Case {
        const char* name;
        /// Bob quits from the pause menu and reports a give-up, and Ann reports a win.
        bool bobQuits;
        Goes goes = Goes::kNot;
        /// Once Bob has gone, Ann tells her score after all.
        bool annScoresOnceBobHasGone = false;
        /// Bob reports a win and leaves before either has told a final score, and then Ann tells
        /// hers: his leave must not void it.
        bool bobGoesBeforeAnyScore = false;
    };
    // The sweep pays the side that told its final score once the report's time-out has passed and
    // the other has had all the time that its match could still take after that score.
    const auto CoinsAfterTheTimeOut = [&](WireClient& winner) {
        Wait(std::max<std::chrono::seconds>(server::kBattleReportTimeOut, server::kOwnEndGrace) +
             1s);
        return CoinsOnceSwept(winner);
    };
    for (const Case& c :
         {Case{"Ann stays silent", false}, Case{"Bob quits waiting", true},
          Case{"Bob stops waiting on her silence", false, Goes::kOnHerSilence},
          Case{"Bob leaves once Ann had all her time", false, Goes::kOnceSheHadAllHerTime},
          Case{"Ann scores once Bob has gone at the end", false, Goes::kOnceSheHadAllHerTime, true},
          Case{"Bob claims a win and goes before Ann scores", false, Goes::kNot, false, true}}) {
        WireClient anne = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient bobby = LoggedIn(fmt::format("{}-bob", c.name));
        auto [anns, bobs] = Meet(anne, bobby, true, false, c.name);
        // His game waits for her readiness, so his final score ends his match on her silence.
        if (c.goes != Goes::kOnHerSilence) PlayOutTheClocks(*anns, *bobs);
        if (c.bobGoesBeforeAnyScore) {
            EXPECT_EQ(ErrorOf(Finish(bobby, 3, 0)), Json()) << c.name;
            bobs->Send({{"op", "Leave"}});
            ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null()) << c.name;
            anns->Send(RpcMessage("OnFinalScore", "Others", {1, 0, 0, 0, 0}));
            Flush(*anns);
            EXPECT_EQ(ErrorOf(Finish(anne, 1, 0)), Json()) << c.name;
            EXPECT_EQ(CoinsAfterTheTimeOut(anne), 1100) << c.name;
            EXPECT_EQ(Coins(bobby), 900) << c.name;
            continue;
        }
        if (c.goes == Goes::kOnHerSilence) {
            // His game is ready and waits for hers.
            bobs->Send(RpcMessage("OnPlayerReady", "AllBuffered", Json::array()));
            ASSERT_FALSE(anns->NextOf("Rpc").is_null()) << c.name;
            Wait(60s);
        }
        bobs->Send(RpcMessage("OnFinalScore", "Others", {1, 0, 0, 0, 0}));
        ASSERT_FALSE(anns->NextOf("Rpc").is_null()) << c.name;
        if (c.bobQuits) {
            // A quit is a give-up, also once his own time is over.
            bobs->Send(RpcMessage("OnLeaveGame", "Others", Json::array()));
            bobs->Send({{"op", "Leave"}});
            ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null()) << c.name;
            EXPECT_EQ(ErrorOf(Finish(bobby, 0, 0, /*giveUp=*/true)), Json()) << c.name;
            EXPECT_EQ(ErrorOf(Finish(anne, 2, 1, false, /*giveUpRemote=*/true)), Json()) << c.name;
            EXPECT_EQ(Coins(anne), 1100) << c.name;
            EXPECT_EQ(Coins(bobby), 900) << c.name;
            continue;
        }
        if (c.goes == Goes::kOnceSheHadAllHerTime) Wait(server::kOwnEndGrace + 1s);
        const bool goes = c.goes != Goes::kNot;
        EXPECT_EQ(ErrorOf(Finish(bobby, 1, 0, false, /*giveUpRemote=*/goes)), Json()) << c.name;
        if (goes) {
            bobs->Send({{"op", "Leave"}});
            ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null()) << c.name;
        }
        // No game reads it, and Bob's own had waited long enough for it; nor is it her game's
        // answer to his leave, which comes a round trip after it.
        if (c.annScoresOnceBobHasGone) {
            Wait(server::kAnswerToTheEnd + 1s);
            anns->Send(RpcMessage("OnFinalScore", "Others", {5, 0, 0, 0, 0}));
        }
        EXPECT_EQ(Coins(bobby), 900) << c.name << ": waits for the time-out";
        EXPECT_EQ(CoinsAfterTheTimeOut(bobby), 1100) << c.name;
        EXPECT_EQ(Coins(anne), 900) << c.name;
    }
}

// Bob's time is over first: he tells his score, reports a win a minute later and stays, while Ann
// plays on through stoppages that may last as long as three minutes past his end. His report's
// time-out must not take her for one who withholds her score while her match may still go on.
TEST_F(Stakes, ASideWhoseMatchEndsFirstWinsNothingByReportingAndWaitingOutTheTimeOut) {
    for (const bool annReports : {true, false}) {
        const char* name = annReports ? "she reports" : "she never reports";
        WireClient anne = LoggedIn(fmt::format("{}-ann", name));
        WireClient bobby = LoggedIn(fmt::format("{}-bob", name));
        auto [anns, bobs] = Meet(anne, bobby, true, false, name);
        PlayOutTheClocks(*anns, *bobs);
        bobs->Send(RpcMessage("OnFinalScore", "Others", {1, 0, 0, 0, 0}));
        ASSERT_FALSE(anns->NextOf("Rpc").is_null()) << name;
        Wait(60s);
        EXPECT_EQ(ErrorOf(Finish(bobby, 3, 0)), Json()) << name;
        Wait(server::kBattleReportTimeOut + 1s);
        ASSERT_NO_FATAL_FAILURE(Sweep());
        EXPECT_EQ(Coins(bobby), 900) << name << ": her time may not be over yet";
        Wait(29s);
        anns->Send(RpcMessage("OnFinalScore", "Others", {2, 0, 0, 0, 0}));
        ASSERT_FALSE(bobs->NextOf("Rpc").is_null()) << name;
        Flush(*anns);
        if (annReports) {
            EXPECT_EQ(ErrorOf(Finish(anne, 2, 1)), Json()) << name;
        }
        EXPECT_EQ(CoinsOnceSwept(anne), 1100) << name;
        EXPECT_EQ(Coins(bobby), 900) << name;
        EXPECT_EQ(Statistic(bobby, "Wins"), 0) << name;
    }
}

// Bob's match is over first and Ann plays on, but each of her turn changes still needs him: as the
// watcher he asks for it once he has played the end of her turn, and one of them answers as the
// master client. Her clock stands while she waits, so all that a change takes past the watcher's
// second is added to her time, whoever takes it, and only calls that the other game acts on move a
// change on.
TEST_F(Stakes, WhatTheOthersTurnChangesTakeLengthensHerTimeToFinish) {
    struct Case {
        const char* name;
        /// Bob is the master client, unless Ann is.
        bool annIsMaster;
        // Steps, apart: `o` the battle starts and Bob holds the turn until his clock, as the
        // relay runs it, has run out, `F` Bob sends his final score of 0, `f` one of 2, `T` Ann
        // ends a turn, a
        // state of its stream and its end marker twice, as a game repeats it until the change, `m`
        // one more of her markers, `p` a state of hers alone, `b` Bob streams a state of his own
        // turn, `M` his marker ends it, `r` Bob asks for the turn change, `R` Ann does, `a` he
        // answers it, `A` she does, `y` and `z` Bob asks and answers with calls whose arguments no
        // game reads, `X` Ann streams a state and a marker that no game plays, `s` both say that
        // they are ready and the master starts, `k` Ann tells him that her clock holds 10 s, `W`
        // Bob waits until a second past the time to finish that the relay last told him and what a
        // change under way may still add to it, `=` and a number: that time is that many seconds,
        // `B` he reports a win of 1:0 that he never had, `L` he leaves at the end, `G` he leaves
        // before it, as Ann hears, `S` Ann sends her final score of 1, `N` she reports 1:0, `x` a
        // sweep that pays nobody yet; a number is that many seconds.
        std::string steps;
        int annCoins, bobCoins;
        /// The relay drops her final score, and the log says why.
        bool dropped;
    };
    const auto repeated = [](int times, const std::string& steps) {
        std::string all;
        for (int i = 0; i < times; ++i) all += steps;
        return all;
    };
    // Both start with 1000 coins and stake 100. Bob's 180 s after his own end are over at `B`,
    // unless he waits.
    const Case cases[] = {
        {"he holds each answer 50 s", false, "o F " + repeated(3, "T 1 r 50 a 5 ") + "12 B G 5 S N",
         1100, 900, false},
        // As master he holds each change, then leaves on time with her clock unplayed: he gives
        // up, though she never scores.
        {"he holds each answer 50 s and leaves on time", false,
         "o F " + repeated(3, "T 1 r 50 a 5 ") + "12 B G 65", 1100, 900, false},
        {"he waits out her time and she never scores", false,
         "o F " + repeated(3, "T 1 r 50 a 5 ") + "W B L 65", 900, 1100, false},
        {"his answer never comes", false, "o F T 1 r 60 B 170 x G S N", 1100, 900, false},
        // No more than 90 s of one turn change counts: her time ends at about 270 s.
        {"he holds one answer 150 s", false, "o F T 1 r 150 a 120 B L 15 S N 61", 900, 1100, true},
        {"quick answers", false, "o F " + repeated(20, "T 1 r a m 7 ") + "20 B L 15 S N 61", 900,
         1100, true},
        // Her game sends its score only once it hears of his leave at the end.
        {"she answers his leave at the end a round trip later", false,
         "o F " + repeated(20, "T 1 r a m 7 ") + "20 B L 1 S N", 1100, 900, false},
        // Her own stalls lengthen her time only by what her link may take of each answer.
        {"she is master and holds her own answers", true,
         "o F " + repeated(3, "T 1 r 50 A 5 ") + "12 B G 5 S N", 1100, 900, false},
        // Over a slow link her own changes take 2.5 s each at the relay, of which he takes 1.5 s.
        {"her changes take 2.5 s each over a slow link", true,
         "o F " + repeated(24, "T 1.5 r 1 A 5 ") + "7 B G 1 S N", 1100, 900, false},
        {"he waits the time that he was told over a slow link", true,
         "o F " + repeated(24, "T 1.5 r 1 A 5 ") + "W B L 1 S N", 1100, 900, false},
        {"he takes 1.9 s of each change", false,
         "o F " + repeated(25, "T 1.9 r a 5.1 ") + "8 B G 2 S N", 1100, 900, false},
        {"her markers that no game plays", false,
         "o F " + repeated(3, "X 49 T 1 r a 6 ") + "12 B L 15 S N 61", 900, 1100, true},
        {"her requests that the change does not await", false,
         "o F " + repeated(3, "T 1 r a R 50 T 1 r a 4 ") + "12 B L 15 S N 61", 900, 1100, true},
        // However many changes he holds, each lengthens her time: a bound in all would let him
        // hold the rest unseen.
        {"he holds eight answers 50 s each", false,
         "o F " + repeated(8, "T 1 r 50 a 5 ") + "B G 5 S N", 1100, 900, false},
        // She stalls her own answers as long as a game could, then he leaves once the time that
        // he was told is over: her time ends with 180 s and what her changes took while he
        // stayed, of each answer what her link may take.
        {"she is master and stalls until he has left", true,
         "o F " + repeated(2, "T 1 r 89 A 1 ") + "W B L 200 S N 61", 900, 1100, true},
        {"he ends each wait with an answer that no game reads", false,
         "o F " + repeated(3, "T 1 z 50 r a 5 ") + "12 B G 5 S N", 1100, 900, false},
        {"she is master and he asks with a call that no game reads", true,
         "o F " + repeated(3, "T 1 y 50 r A 5 ") + "12 B G 5 S N", 1100, 900, false},
        {"she is master and he holds his request", true,
         "o F " + repeated(3, "T 50 r A 6 ") + "12 B G 5 S N", 1100, 900, false},
        // She holds her own answers a minute each: each lengthens his wait by no more than her
        // link may take, and he leaves at the end while she holds the last. Her score counts
        // only as an answer to that leave.
        {"she is master and holds each answer 60 s", true,
         "o F " + repeated(3, "T 1 r 60 A 5 ") + "=195 T 1 r W B L 15 S N 61", 900, 1100, true},
        {"she answers his leave while she holds her answer", true,
         "o F " + repeated(3, "T 1 r 60 A 5 ") + "T 1 r W B L 1 S N", 1100, 900, false},
        // His match ends in his own turn, on his own silence: his report does not keep his early
        // leave from giving up.
        {"he falls silent in his own turn, then reports and leaves", false, "s b 57 F B G 65", 1100,
         900, false},
        // Her turn streams on past her clock and the minute that his game then waits for it,
        // which ends his match: his report keeps his leave from giving up, as on her silence, and
        // she has withheld her score once her time to finish is over.
        {"she streams her turn past her clock", false,
         "s b M R a " + repeated(18, "p 10 ") + "F B G 185", 900, 1100, false},
        {"she streams her turn within her clock", false,
         "s b M R a " + repeated(7, "p 10 ") + "F B G 65", 1100, 900, false},
        // Her game's word about her clock shortens it as his game runs it.
        {"she streams her turn past the clock that she told", false,
         "s b M R k a " + repeated(7, "p 10 ") + "F B G 185", 900, 1100, false},
        // Before his own match is over he holds his requests in her turn changes, which his game
        // would count on her clock: the relay counts no more of them than a game takes.
        {"he holds his requests to run her clock down", false,
         "s b M R a " + repeated(3, "p 5 T 50 r a b M R a ") + "p 10 p 10 F B G 65", 1100, 900,
         false},
        // A marker of her turn reaches the relay after he has begun his, and his time ends in it.
        // She is slow to ask for the change, which is not his doing.
        {"she is slow to ask once his time ends in his turn", false,
         "o T 1 r a b m F 30 R 1 a 150 B L 15 S N 61", 900, 1100, true},
        // He is ahead on the scores, and holds one of her turn changes until her game stops
        // waiting and sends her final score: that stall is his give-up.
        {"ahead, he never asks for her turn change", false, "o f T 60 S N", 1100, 900, false},
        {"ahead, he is master and holds his answer", false, "o f T 1 r 60 S N", 1100, 900, false},
        {"ahead, his time ends in his turn and he never ends it", false, "s b f 60 S N", 1100, 900,
         false},
        // A wait shorter than a game's, as over a slow link, or her final score at once after a
        // turn of her own, through which he had nothing to send: the scores decide. She plays
        // her clock out first, so her final score is no quit.
        {"ahead, he holds her turn change 50 s", false, "o M 1 R a 121 f T 50 S N", 900, 1100,
         false},
        {"ahead, he watches her long last turn", false, "o M 1 R a 63 f 58 T S N", 900, 1100,
         false},
        {"ahead, he holds her changes within the minute", false,
         "o M 1 R a 121 f " + repeated(3, "T 1 r 50 a 5 ") + "S N", 900, 1100, false},
    };
    const auto log = RestartKeepingTheLog();
    carl.url = ann.url;
    const Json state = Json::array({std::string(200, 'x')});
    const Json marker = {40,      {0, 0, 0}, {0, 0, 0}, nullptr, nullptr, nullptr,
                         nullptr, nullptr,   "",        1.0,     5.0};
    // Markers that the games drop: an unknown reason, a ball that is no vector, a sound that is no
    // name.
    std::vector<Json> unplayed(3, marker);
    unplayed[0][0] = 5;
    unplayed[1][1] = "x";
    unplayed[2][8] = 7;
    std::size_t unplayedSent = 0;
    for (const Case& c : cases) {
        const std::string address = fmt::format("127.0.1.{}", 2 + (&c - cases));
        WireClient anne = LoggedIn(fmt::format("{}-ann", c.name), address);
        WireClient bobby = LoggedIn(fmt::format("{}-bob", c.name), address);
        auto [master, other] = c.annIsMaster ? Pair(anne, bobby) : Pair(bobby, anne);
        SocketClient& anns = c.annIsMaster ? *master : *other;
        SocketClient& bobs = c.annIsMaster ? *other : *master;
        ASSERT_EQ(ErrorOf(Start(anne)), Json()) << c.name;
        ASSERT_EQ(ErrorOf(Start(bobby)), Json()) << c.name;
        // What the relay last told Bob of her time to finish, which his flushes read.
        Json told;
        UtcTime finishedAt{};
        const auto flush = [&](SocketClient& client) {
            client.Send({{"op", "Ping"}, {"T", 1}});
            for (Json next = client.Next(); !next.is_null(); next = client.Next()) {
                if (next["op"] == "TimeToFinish" && &client == &bobs) told = next;
                if (next["op"] == "Pong") return;
            }
            ADD_FAILURE() << c.name << ": no pong";
        };
        // Each call has reached the relay before the clock moves on.
        const auto call = [&](SocketClient& from, const char* method, const char* target,
                              const Json& args) {
            from.Send(RpcMessage(method, target, args));
            flush(from);
        };
        std::istringstream steps(c.steps);
        for (std::string step; steps >> step;) {
            if (std::isdigit(static_cast<unsigned char>(step[0]))) {
                Wait(std::chrono::microseconds(std::llround(std::stod(step) * 1e6)));
            } else if (step == "o") {
                call(anns, "OnPlayerReady", "AllBuffered", Json::array());
                call(bobs, "OnPlayerReady", "AllBuffered", Json::array());
                call(c.annIsMaster ? anns : bobs, "OnStartMatch", "AllBuffered", Json::array());
                if (c.annIsMaster) call(anns, "OnChangeTurn", "AllViaServer", Json::array());
                Wait(server::kTurnTime + server::kStreamLead);
                call(bobs, "ReceiveSyncData", "Others", state);
            } else if (step == "F" || step == "f") {
                call(bobs, "OnFinalScore", "Others", {step == "F" ? 0 : 2, 0, 0, 0, 0});
                finishedAt = now.load();
            } else if (step == "T") {
                for (const Json* args : {&state, &marker, &marker}) {
                    anns.Send(RpcMessage("ReceiveSyncData", "Others", *args));
                }
                flush(anns);
            } else if (step == "W") {
                flush(bobs);
                ASSERT_TRUE(told["Seconds"].is_number()) << c.name << ": " << told.dump();
                // As the game waits, which takes a change to count as long as it can where the
                // relay does not say.
                const double more = told["Counting"] != true ? 0 : told.value("AtMost", 89.0);
                const auto until =
                    finishedAt + std::chrono::microseconds(std::llround(
                                     (told["Seconds"].get<double>() + more + 1) * 1e6));
                Wait(std::chrono::duration_cast<std::chrono::microseconds>(until - now.load()));
            } else if (step[0] == '=') {
                flush(bobs);
                EXPECT_NEAR(told.value("Seconds", 0.0), std::stod(step.substr(1)), 0.01)
                    << c.name << ": " << told.dump();
                EXPECT_EQ(told["Counting"], false) << c.name;
            } else if (step == "X") {
                call(anns, "ReceiveSyncData", "Others", state);
                call(anns, "ReceiveSyncData", "Others", unplayed[unplayedSent++ % unplayed.size()]);
            } else if (step == "m") {
                call(anns, "ReceiveSyncData", "Others", marker);
            } else if (step == "b") {
                call(bobs, "ReceiveSyncData", "Others", state);
            } else if (step == "M") {
                call(bobs, "ReceiveSyncData", "Others", marker);
            } else if (step == "p") {
                call(anns, "ReceiveSyncData", "Others", state);
            } else if (step == "s") {
                call(anns, "OnPlayerReady", "AllBuffered", Json::array());
                call(bobs, "OnPlayerReady", "AllBuffered", Json::array());
                call(c.annIsMaster ? anns : bobs, "OnStartMatch", "AllBuffered", Json::array());
            } else if (step == "k") {
                call(anns, "OnSendTimerAndScore", "Others", {600, 0});
            } else if (step == "r" || step == "R") {
                call(step == "r" ? bobs : anns, "OnRequestTurnChange", "AllViaServer",
                     Json::array());
            } else if (step == "a" || step == "A") {
                call(step == "a" ? bobs : anns, "OnChangeTurn", "AllViaServer", Json::array());
            } else if (step == "y" || step == "z") {
                call(bobs, step == "y" ? "OnRequestTurnChange" : "OnChangeTurn", "AllViaServer",
                     Json::array({0}));
            } else if (step == "B") {
                EXPECT_EQ(ErrorOf(Finish(bobby, 1, 0)), Json()) << c.name;
            } else if (step == "L" || step == "G") {
                bobs.Send({{"op", "Leave"}});
                const Json left = anns.NextOf("PlayerLeft");
                ASSERT_FALSE(left.is_null()) << c.name;
                EXPECT_EQ(left.value("AtTheEnd", Json()), Json(step == "L")) << c.name;
            } else if (step == "S") {
                call(anns, "OnFinalScore", "Others", {1, 0, 0, 0, 0});
            } else if (step == "N") {
                EXPECT_EQ(ErrorOf(Finish(anne, 1, 0)), Json()) << c.name;
            } else if (step == "x") {
                ASSERT_NO_FATAL_FAILURE(Sweep());
                EXPECT_EQ(Coins(bobby), 900) << c.name << ": her time may not be over yet";
                EXPECT_EQ(Coins(anne), 900) << c.name << ": her time may not be over yet";
            }
        }
        ASSERT_NO_FATAL_FAILURE(Sweep());
        WireClient& winner = c.annCoins > c.bobCoins ? anne : bobby;
        EXPECT_EQ(CoinsOnceSwept(winner), std::max(c.annCoins, c.bobCoins)) << c.name;
        EXPECT_EQ(Coins(anne), c.annCoins) << c.name;
        EXPECT_EQ(Coins(bobby), c.bobCoins) << c.name;
        const std::lock_guard lock(log->mutex);
        const auto says = [&](const std::string& line) {
            return line.find(fmt::format("the final score of {} counts for nothing",
                                         anne.playerId)) != std::string::npos &&
                   line.find(bobby.playerId) != std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(log->lines, says), c.dropped ? 1 : 0)
            << c.name << "\n"
            << fmt::format("{}", fmt::join(log->lines, "\n"));
    }
}

TEST_F(Stakes, ALoserWhoDropsOutHasNoMoreBackThanOneWhoLeaves) {
    struct Case {
        const char* name;
        bool drops;
        int bobCoins;
    };
    // Bob stakes 250 against Ann's 100, and loses it all however he goes.
    for (const Case& c : {Case{"leaves", false, 750}, Case{"drops out", true, 750}}) {
        WireClient anne = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient bobby = LoggedIn(fmt::format("{}-bob", c.name));
        auto [bobs, anns] = Pair(bobby, anne, /*hostBet=*/250);
        ASSERT_EQ(ErrorOf(Start(bobby, 250)), Json()) << c.name;
        ASSERT_EQ(ErrorOf(Start(anne)), Json()) << c.name;
        c.drops ? bobs->Kill() : bobs->Send({{"op", "Leave"}});
        ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null()) << c.name;
        Finish(anne, 0, 0, false, /*giveUpRemote=*/true);
        Finish(bobby, 0, 0, /*giveUp=*/true);
        EXPECT_EQ(Coins(anne), 1100) << c.name;
        EXPECT_EQ(Coins(bobby), c.bobCoins) << c.name;
    }
}

// A game sends its final score once its own clock has run out, or sooner only once the other side
// has gone, quit or stalled. One that comes with much of the sender's clock unplayed, as the relay
// runs it, while the other plays on, is the sender's give-up, whatever it claims and however long
// the sender then stays; a clock that the sender says is spent does not make it so.
TEST_F(Stakes, AFinalScoreBeforeTheSendersClockHasRunIsItsGiveUp) {
    struct Case {
        const char* name;
        /// Ann's own turn lasts that long before her claim of 9 goals.
        std::chrono::seconds played;
        /// She tells Bob that her clock holds nothing.
        bool saysItIsSpent;
        int annCoins, bobCoins;
    };
    const Case cases[] = {
        {"at once", 0s, false, 900, 1100},
        {"saying that her clock is spent", 0s, true, 900, 1100},
        {"with more than the leeway left", 100s, false, 900, 1100},
        {"at the end of her time", 120s, false, 1100, 900},
    };
    for (const Case& c : cases) {
        WireClient anne = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient bobby = LoggedIn(fmt::format("{}-bob", c.name));
        auto [anns, bobs] = Meet(anne, bobby, true, false, c.name);
        for (SocketClient* side : {&*anns, &*bobs}) {
            side->Send(RpcMessage("OnPlayerReady", "AllBuffered", Json::array()));
            Drain(*side);
        }
        anns->Send(RpcMessage("OnStartMatch", "AllBuffered", Json::array()));
        Drain(*anns);
        Wait(c.played + server::kStreamLead);
        if (c.saysItIsSpent) anns->Send(RpcMessage("OnSendTimerAndScore", "Others", {0, 9}));
        anns->Send(RpcMessage("ReceiveSyncData", "Others", {std::string(200, 'x')}));
        anns->Send(RpcMessage("OnFinalScore", "Others", {9, 0, 0, 0, 0}));
        Drain(*anns);
        // Bob's game plays its own clock out, and both report as the games do.
        PlayOutTheClocks(*anns, *bobs);
        bobs->Send(RpcMessage("OnFinalScore", "Others", {5, 0, 0, 0, 0}));
        Drain(*bobs);
        EXPECT_EQ(ErrorOf(Finish(anne, 9, 5)), Json()) << c.name;
        EXPECT_EQ(ErrorOf(Finish(bobby, 5, 9)), Json()) << c.name;
        EXPECT_EQ(Coins(anne), c.annCoins) << c.name;
        EXPECT_EQ(Coins(bobby), c.bobCoins) << c.name;
    }
}

// Bob says that he gives up but stays in the room; Ann's game ends the match, and its result screen
// leaves the room before it reports.
TEST_F(Stakes, OneWhoSaysHeGivesUpHasGivenUpThoughHeStays) {
    auto [anns, bobs] = Meet(ann, bob, true, false, "quits and stays");
    bobs->Send(RpcMessage("OnLeaveGame", "Others", Json::array()));
    ASSERT_FALSE(anns->NextOf("Rpc").is_null());
    anns->Send({{"op", "Leave"}});
    ASSERT_FALSE(bobs->NextOf("PlayerLeft").is_null());
    EXPECT_EQ(ErrorOf(Finish(ann, 0, 0, false, /*giveUpRemote=*/true)), Json());
    EXPECT_EQ(Coins(ann), 1100);
    EXPECT_EQ(Coins(bob), 900);
}

// Ann sends Bob's slow link more than it can take: she is the one cut, and it is her give-up.
TEST_F(Stakes, AFlooderIsCutItselfAndLosesRatherThanDrowningTheOthersLink) {
    auto slow = Connect(bob, kVersion, {.stalls = true});
    auto fast = Online(ann);
    for (SocketClient* client : {slow.get(), fast.get()}) {
        client->Send({{"op", "SetPlayer"}, {"Name", "x"}, {"Properties", {{"Bet", 100}}}});
    }
    slow->Send({{"op", "JoinOrCreate"}, {"Room", "Duel"}, {"MaxPlayers", 2}});
    std::this_thread::sleep_for(200ms);
    fast->Send({{"op", "JoinOrCreate"}, {"Room", "Duel"}, {"MaxPlayers", 2}});
    ASSERT_EQ(fast->NextOf("Joined")["Actor"], 2);
    ASSERT_EQ(ErrorOf(Start(bob)), Json());
    ASSERT_EQ(ErrorOf(Start(ann)), Json());
    const Json big = Json::array({std::string(60'000, 'x')});
    for (int i = 0; i < 40; ++i) fast->Send(RpcMessage("ReceiveSyncData", "Others", big));
    EXPECT_EQ(fast->NextOf("Error")["Code"], 2004);
    EXPECT_TRUE(fast->Ends());
    EXPECT_FALSE(slow->Ends(500ms)) << "the reader stays";
    Finish(ann, 0, 0, false, /*giveUpRemote=*/true);
    Finish(bob, 0, 0, false, /*giveUpRemote=*/true);
    EXPECT_EQ(Coins(ann), 900);
    EXPECT_EQ(Coins(bob), 1100);
}

// Bob's link stalls while Ann sends him states, each within what one connection may send, until
// his link is cut for what waits unsent to him: the cut is the give-up of the side whose frames
// went past what a game streams, and else the reader's, so that a reader cannot stop reading to
// have an honest sender blamed, nor a sender drown a link that carries a game's stream.
TEST_F(Stakes, ALinkCutForWhatWaitsUnsentIsTheGiveUpOfTheSideThatSentPastAGamesStream) {
    struct Case {
        const char* name;
        std::size_t bytes;
        int burst, annCoins, bobCoins;
        bool annReportsFirst = false;
    };
    // Two calls a second: of 60 KB, three times a game's stream, and of 20 KB, as a game's. A
    // report that claims a win first does not end her match.
    for (const Case c : {Case{"past a game's stream", 60'000, 4, 900, 1100},
                         {"past it, after a report", 60'000, 4, 900, 1100, true},
                         {"as a game streams", 20'000, 1, 1100, 900}}) {
        WireClient anne = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient bobby = LoggedIn(fmt::format("{}-bob", c.name));
        auto slow = Connect(bobby, kVersion, {.stalls = true, .narrow = true});
        auto fast = Online(anne);
        for (SocketClient* client : {slow.get(), fast.get()}) {
            client->Send({{"op", "SetPlayer"}, {"Name", "x"}, {"Properties", {{"Bet", 100}}}});
        }
        const Json duel{{"op", "JoinOrCreate"}, {"Room", c.name}, {"MaxPlayers", 2}};
        slow->Send(duel);
        std::this_thread::sleep_for(200ms);
        fast->Send(duel);
        ASSERT_EQ(fast->NextOf("Joined")["Actor"], 2) << c.name;
        ASSERT_EQ(ErrorOf(Start(bobby)), Json()) << c.name;
        ASSERT_EQ(ErrorOf(Start(anne)), Json()) << c.name;
        if (c.annReportsFirst) Finish(anne, 3, 0);
        const Json state = Json::array({std::string(c.bytes, 'x')});
        Json left;
        for (int round = 0; round < 60 && left.is_null(); ++round) {
            for (int i = 0; i < (round == 0 ? c.burst : 1); ++i) {
                fast->Send(RpcMessage("ReceiveSyncData", "Others", state));
            }
            slow->Send({{"op", "Ping"}, {"T", round}});
            left = fast->NextOf("PlayerLeft", 500ms);
        }
        ASSERT_EQ(left["Dropped"], true) << c.name << ": Bob's link is cut";
        if (!c.annReportsFirst) {
            EXPECT_EQ(ErrorOf(Finish(anne, 0, 0, false, /*giveUpRemote=*/true)), Json()) << c.name;
        }
        EXPECT_EQ(Coins(anne), c.annCoins) << c.name;
        EXPECT_EQ(Coins(bobby), c.bobCoins) << c.name;
    }
}

// Ann plays her clock out, sends her final score and reports a loss, and then fills Bob's slow link
// until it is cut while he still plays: that cut is her give-up as her leave would be.
TEST_F(Stakes, AFinishedSideThatFillsTheOthersLinkGivesUp) {
    auto fast = Online(ann);
    auto slow = Connect(bob, kVersion, {.stalls = true, .narrow = true});
    for (SocketClient* client : {fast.get(), slow.get()}) {
        client->Send({{"op", "SetPlayer"}, {"Name", "x"}, {"Properties", {{"Bet", 100}}}});
    }
    const Json duel{{"op", "JoinOrCreate"}, {"Room", "flood"}, {"MaxPlayers", 2}};
    fast->Send(duel);
    ASSERT_EQ(fast->NextOf("Joined")["Actor"], 1);
    slow->Send(duel);
    ASSERT_FALSE(fast->NextOf("PlayerJoined").is_null());
    ASSERT_EQ(ErrorOf(Start(ann)), Json());
    ASSERT_EQ(ErrorOf(Start(bob)), Json());
    const auto call = [&](SocketClient& from, const char* method, const char* target,
                          const Json& args) { from.Send(RpcMessage(method, target, args)); };
    call(*fast, "OnPlayerReady", "AllBuffered", Json::array());
    call(*slow, "OnPlayerReady", "AllBuffered", Json::array());
    call(*fast, "OnStartMatch", "AllBuffered", Json::array());
    std::this_thread::sleep_for(200ms);
    Wait(server::kTurnTime + server::kStreamLead);
    call(*fast, "ReceiveSyncData", "Others", Json::array({1}));
    call(*fast, "OnFinalScore", "Others", {0, 0, 0, 0, 0});
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ErrorOf(Finish(ann, 0, 1)), Json());
    const Json state = Json::array({std::string(60'000, 'x')});
    Json left;
    for (int round = 0; round < 60 && left.is_null(); ++round) {
        for (int i = 0; i < (round == 0 ? 4 : 1); ++i) {
            fast->Send(RpcMessage("ReceiveSyncData", "Others", state));
        }
        slow->Send({{"op", "Ping"}, {"T", round}});
        left = fast->NextOf("PlayerLeft", 500ms);
    }
    ASSERT_EQ(left["Dropped"], true) << "Bob's link is cut";
    // Past the time-out and Bob's time to finish, after which her final score would win.
    Wait(200s);
    ASSERT_NO_FATAL_FAILURE(Sweep());
    EXPECT_EQ(Coins(ann), 900);
    EXPECT_EQ(Coins(bob), 1100);
}

TEST_F(Stakes, ADroppedSideIsRefundedOnlyWhenTheOtherHasNotReportedInTime) {
    const auto connections = Meet(bob, ann, true, /*drops=*/true, "refund");
    EXPECT_EQ(ErrorOf(Finish(bob, 1, 0, /*giveUp=*/true)), Json());
    EXPECT_EQ(Coins(bob), 900) << "waits for the other side";
    Wait(61s);
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (Coins(bob) == 900 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(Coins(bob), 1000) << "refunded";
    EXPECT_EQ(Coins(ann), 1000) << "what the refund leaves of the stakes";
    EXPECT_EQ(ErrorOf(Finish(ann, 0, 0, false, /*giveUpRemote=*/true)), Json()) << "a late report";
    EXPECT_EQ(Coins(ann), 1000);
}

// Bob's connection drops and neither game reports, as when Ann's has crashed meanwhile: the drop
// that the relay saw settles the battle at the time-out after it, as a report would.
TEST_F(Stakes, ADropThatNeitherSideReportsIsSettledAtTheTimeOutAfterIt) {
    const auto connections = Meet(bob, ann, true, /*drops=*/true, "no report");
    Wait(59s);
    Sweep();
    EXPECT_EQ(Coins(ann), 900) << "within the time-out";
    Wait(2s);
    EXPECT_EQ(CoinsOnceSwept(ann), 1100);
    EXPECT_EQ(Coins(bob), 900);
    EXPECT_EQ(Statistic(ann, "Wins") + Statistic(bob, "Loses"), 0) << "neither reported a match";
}

// A game that lost its connection may report its give-up before the relay has seen the drop.
TEST_F(Stakes, AGiveUpForALostConnectionSettlesAlikeBeforeAndAfterTheRelaySeesTheDrop) {
    struct Case {
        const char* name;
        // In order: `D` Bob's connection drops, `B` he reports his give-up for it, `A` Ann
        // reports that he gave up, `W` a while passes, `T` the time-out passes.
        const char* steps;
        int annCoins, bobCoins;
    };
    // Both start with 1000 coins and stake 100.
    const Case cases[] = {
        {"the drop first, the other silent", "DBT", 1000, 1000},
        {"the report first, the other silent", "BDT", 1000, 1000},
        {"the report first, the other reports", "BDA", 1100, 900},
        {"the other reports before the drop is seen", "BAD", 1100, 900},
        {"no drop seen in a while", "BW", 1100, 900},
    };
    for (const Case& c : cases) {
        WireClient stayer = LoggedIn(fmt::format("{}-ann", c.name));
        WireClient leaver = LoggedIn(fmt::format("{}-bob", c.name));
        auto [bobs, anns] = Pair(leaver, stayer);
        ASSERT_EQ(ErrorOf(Start(stayer)), Json()) << c.name;
        ASSERT_EQ(ErrorOf(Start(leaver)), Json()) << c.name;
        for (const char step : std::string_view(c.steps)) {
            if (step == 'D') {
                bobs->Kill();
                ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null()) << c.name;
            }
            if (step == 'B') {
                const Json answer = leaver.Run("FinishedMatch", {{"Score1", 0},
                                                                 {"Score2", 1},
                                                                 {"GiveUp", true},
                                                                 {"Dropped", true},
                                                                 {"Stats1", 200},
                                                                 {"Stats2", 200}});
                EXPECT_EQ(ErrorOf(answer), Json()) << c.name;
            }
            if (step == 'A') Finish(stayer, 1, 0, false, /*giveUpRemote=*/true);
            if (step == 'W') Wait(13s);
            if (step == 'T') Wait(61s);
        }
        // The server sweeps the battles that wait every few seconds.
        const auto limit = std::chrono::steady_clock::now() + 15s;
        while (Coins(stayer) + Coins(leaver) < 2000 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(Coins(stayer), c.annCoins) << c.name;
        EXPECT_EQ(Coins(leaver), c.bobCoins) << c.name;
    }
}

TEST_F(Stakes, ChargesOnlyAPairedPlayerOnceAndOnlyThePublishedStake) {
    EXPECT_EQ(ErrorOf(Start(ann)), "NotAllowed") << "nobody met";
    EXPECT_EQ(Coins(ann), 1000);
    {
        auto [host, finder] = Pair(ann, bob, /*hostBet=*/50);
        EXPECT_EQ(ErrorOf(Start(ann)), "NotAllowed") << "a stake that title data does not allow";
        EXPECT_EQ(ErrorOf(Start(bob)), Json());
        EXPECT_EQ(ErrorOf(Start(bob)), "NotAllowed") << "paid already";
        EXPECT_EQ(Coins(bob), 900);
        EXPECT_EQ(Coins(ann), 1000);
    }
    {
        auto [host, finder] = Pair(carl, dave);
        host->Send({{"op", "SetPlayer"}, {"Properties", {{"Bet", 50}}}});
        EXPECT_EQ(ErrorOf(Start(carl, 100)), Json()) << "the stake published when the room filled";
        EXPECT_EQ(Finish(carl, 5, 0)["Error"], Json());
        EXPECT_EQ(Coins(carl), 1000) << "dave never paid, so the battle is void";
    }
}

TEST_F(Stakes, AStopOfTheServerSettlesWhatItHadSeenAndVoidsTheRest) {
    // Both start with 1000 coins and stake 100. Abe and Bea are in the middle of their battle,
    // Cal has reported his win over Dot, who has not reported yet, Eve's opponent Fay dropped
    // out before the end, and Gus and Hal had told each other their final scores.
    WireClient abe = LoggedIn("stop-abe"), bea = LoggedIn("stop-bea");
    WireClient cal = LoggedIn("stop-cal"), dot = LoggedIn("stop-dot");
    WireClient eve = LoggedIn("stop-eve"), fay = LoggedIn("stop-fay");
    WireClient gus = LoggedIn("stop-gus"), hal = LoggedIn("stop-hal");
    {
        const auto abeAndBea = Meet(abe, bea, true, false, "cut off");
        const auto calAndDot = Meet(cal, dot, true, false, "won");
        Finish(cal, 2, 1);
        const auto [guss, hals] = Meet(gus, hal, true, false, "finished");
        PlayOutTheClocks(*guss, *hals);
        guss->Send(RpcMessage("OnFinalScore", "Others", {2, 0, 0, 0, 0}));
        hals->Send(RpcMessage("OnFinalScore", "Others", {1, 0, 0, 0, 0}));
        ASSERT_FALSE(hals->NextOf("Rpc").is_null());
        ASSERT_FALSE(guss->NextOf("Rpc").is_null());
        const auto eveAndFay = Meet(fay, eve, true, /*drops=*/true, "given up");
        EXPECT_EQ(Coins(eve), 900) << "a report of either side decides";
        Restart();
    }
    for (WireClient* player : {&abe, &bea, &cal, &dot, &eve, &fay, &gus, &hal}) {
        player->url = ann.url;
    }
    EXPECT_EQ(Coins(gus), 1100);
    EXPECT_EQ(Coins(hal), 900);
    EXPECT_EQ(Coins(abe), 1000);
    EXPECT_EQ(Coins(bea), 1000);
    EXPECT_EQ(Finish(abe, 3, 0)["Error"], Json()) << "a late report";
    EXPECT_EQ(Coins(abe), 1000) << "the void battle pays nothing more";
    EXPECT_EQ(Statistic(abe, "Wins"), 0);

    EXPECT_EQ(Coins(cal), 1000) << "one report alone wins nothing";
    EXPECT_EQ(Coins(dot), 1000);
    Finish(dot, 1, 2);
    EXPECT_EQ(Coins(dot), 1000);

    EXPECT_EQ(Coins(eve), 1100);
    Finish(eve, 0, 0, false, /*giveUpRemote=*/true);
    EXPECT_EQ(Coins(eve), 1100);
    EXPECT_EQ(Statistic(eve, "Wins"), 1);
}

TEST_F(Stakes, LogsThePairingTheStakesADropAndWhatEachSideIsPaid) {
    const auto log = RestartKeepingTheLog();
    WireClient stayer = LoggedIn("log-ann"), leaver = LoggedIn("log-bob");
    auto [bobs, anns] = Pair(leaver, stayer);
    ASSERT_EQ(ErrorOf(Start(stayer)), Json());
    ASSERT_EQ(ErrorOf(Start(leaver)), Json());
    bobs->Kill();
    ASSERT_FALSE(anns->NextOf("PlayerLeft").is_null());
    Finish(stayer, 0, 1, false, /*giveUpRemote=*/true);
    Finish(leaver, 1, 0, /*giveUp=*/true);
    anns->Send({{"op", "Leave"}});
    ASSERT_FALSE(anns->NextOf("Left").is_null());
    // A leave once the side has reported gives nothing up where its match ended on the other's
    // stall, and the log says so.
    WireClient reporter = LoggedIn("log-cid"), other = LoggedIn("log-dee");
    {
        auto [reporters, others] = Pair(reporter, other);
        ASSERT_EQ(ErrorOf(Start(reporter)), Json());
        ASSERT_EQ(ErrorOf(Start(other)), Json());
        reporters->Send(RpcMessage("OnPlayerReady", "AllBuffered", Json::array()));
        ASSERT_FALSE(others->NextOf("Rpc").is_null());
        Wait(56s);
        reporters->Send(RpcMessage("OnFinalScore", "Others", {2, 0, 0, 0, 0}));
        ASSERT_FALSE(others->NextOf("Rpc").is_null());
        Finish(reporter, 2, 0);
        reporters->Send({{"op", "Leave"}});
        ASSERT_FALSE(others->NextOf("PlayerLeft").is_null());
        Coins(reporter);
    }

    const std::lock_guard lock(log->mutex);
    const std::string reporterLeft =
        fmt::format(": {} left after its report, which gives nothing up", reporter.playerId);
    EXPECT_EQ(std::ranges::count_if(log->lines,
                                    [&](const auto& line) { return line.ends_with(reporterLeft); }),
              1)
        << fmt::format("{}", fmt::join(log->lines, "\n"));
    std::erase_if(log->lines, [&](const auto& line) {
        return line.find(reporter.playerId) != std::string::npos ||
               line.find(other.playerId) != std::string::npos;
    });
    ASSERT_EQ(log->lines.size(), 8u) << fmt::format("{}", fmt::join(log->lines, "\n"));
    const std::string battle = log->lines[0].substr(0, log->lines[0].find(':'));
    const std::string ann = stayer.playerId, bob = leaver.playerId;
    const std::string expected[] = {
        fmt::format("{}: {} (stake 100) and {} (stake 100) meet", battle, bob, ann),
        fmt::format("{}: {} pays the stake of 100", battle, ann),
        fmt::format("{}: {} pays the stake of 100", battle, bob),
        fmt::format("{}: {} dropped out before the end", battle, bob),
        // The stayer's report settles: what the win leaves of the stakes is the other's refund.
        fmt::format("{}: {} reports 0:1, the other having given up", battle, ann),
        fmt::format("{}: {} loses and is paid 0 coins", battle, bob),
        fmt::format("{}: {} wins and is paid 200 coins", battle, ann),
        // A side that gives up scores nothing.
        fmt::format("{}: {} reports 0:0, giving up", battle, bob),
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(log->lines[i], expected[i]);
    }
    EXPECT_TRUE(battle.starts_with("Battle ")) << battle;
}

}  // namespace
}  // namespace dravelin
