// Two whole games, each in a process of its own, meet through the real server and play an online
// battle against each other through input events only.

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>

#include "platform/formats/json.h"
#include "platform/system/files.h"
#include "support/battle_side_process.h"
#include "support/delaying_proxy.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kStake = 50;
// The server admits 240 messages a second from one connection, and the side with the turn sends
// one a physics step: three times real time stays below that.
constexpr const char* kSpeed = "3";

// The relay starts each turn's clock a second of real time after the turn, which a game three times
// as fast spends three times over, and the quickest end here spends a side's clock after two turns:
// the relay takes the battle's clocks to run twenty times as fast as real time, so that here only a
// final score within a side's first five seconds of play is a give-up for its haste.
constexpr const char* kClockRate = "20";

constexpr auto kMenusLimit = 90s;
constexpr auto kMeetingLimit = 120s;
// Two turn budgets of 120.6 s at three times real time, and the turn changes between them.
constexpr auto kBattleLimit = 300s;

/// The shipped content, but with the online battles open from the first rank: the shipped lock
/// asks for the second, which a new player reaches only after a match of experience.
class OpenBattlesContent {
public:
    OpenBattlesContent() {
        const fs::path shipped = ContentPath("");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const fs::path name = entry.path().filename();
            if (name != "backend") fs::create_directory_symlink(entry.path(), folder_ / name);
        }
        fs::copy(shipped / "backend", folder_ / "backend", fs::copy_options::recursive);
        const fs::path titleData = folder_ / "backend/title_data.json";
        std::ifstream in(titleData);
        Json title = Json::parse(in);
        in.close();
        title["GameConfiguration"]["BattleLockRank"] = 1;
        std::ofstream(titleData) << title.dump();
    }

    const fs::path& Path() const { return folder_.Path(); }

private:
    TemporaryFolder folder_;
};

/// A server and two players on it, the second coming once the first searches, as two people who
/// do not press at the same moment.
class TwoGamesBattle : public testing::Test {
protected:
    TemporaryFolder logs, serverData;
    OpenBattlesContent content;
    ServerProcess server{
        serverData.Path(), content.Path(), {}, {"--battle-clock-rate", kClockRate}};
    std::optional<DelayingProxy> proxy;
    std::optional<BattleSideProcess> first, second;

    std::string Url() const { return proxy ? proxy->Url() : server.Url(); }

    void StartBoth(std::vector<std::string> firstArguments = {},
                   std::vector<std::string> secondArguments = {}, const char* speed = kSpeed) {
        for (auto* arguments : {&firstArguments, &secondArguments}) {
            arguments->insert(arguments->end(),
                              {"--stake", std::to_string(kStake), "--speed", speed});
        }
        first.emplace(Url(), 1, logs / "first.log", firstArguments);
        ASSERT_FALSE(first->Await("searching", kMenusLimit).is_null()) << first->Failure();
        second.emplace(Url(), 2, logs / "second.log", secondArguments);
    }

    /// Both reach the stage, or the test fails with the reason.
    void AwaitBoth(const std::string& stage, std::chrono::seconds limit) {
        for (BattleSideProcess* side : {&*first, &*second}) {
            ASSERT_FALSE(side->Await(stage, limit).is_null()) << side->Failure() << Other(*side);
        }
    }

    /// For a failure of one side: where the other one is, since the two meet or fail together.
    std::string Other(const BattleSideProcess& side) {
        std::optional<BattleSideProcess>& other = first && &side == &*first ? second : first;
        return other ? "\nThe other side:\n" + other->Now() : "";
    }

    /// From logging in to the result, with the stake paid on the way.
    void ExpectTheWholeRoad(BattleSideProcess& side, const BattleSideProcess& other) const {
        const Json login = side.Lines("loggedIn").at(0);
        const Json otherLogin = other.Lines("loggedIn").at(0);
        EXPECT_NE(side.Lines("found").at(0)["opponent"].get<std::string>().find(
                      otherLogin["player"].get<std::string>()),
                  std::string::npos)
            << "met the other game";
        EXPECT_EQ(side.Lines("paid").at(0)["balance"], login["balance"].get<int>() - kStake);
        EXPECT_GE(side.Lines("turn").size(), 2u) << "the turn went back and forth";
        EXPECT_EQ(side.Wait(30s), 0) << side.Failure();
    }

    /// The server's stake rules: a winner takes both stakes, a draw gives each its own back and a
    /// loser keeps nothing. A player who gives up loses, whatever the score, and the other wins;
    /// one who dropped out and gives up gets the stake back. Against a stake never paid there is
    /// nothing to win or lose. Trophies that the battle brought pay their coins besides.
    static int BalanceChange(const Json& result, bool otherPaid) {
        return StakeChange(result, otherPaid) + result.value("trophyCoins", 0);
    }

    static int StakeChange(const Json& result, bool otherPaid) {
        if (result["refund"].get<bool>() || !otherPaid) return 0;
        const int score = result["score"], against = result["opponentScore"];
        // The server saw the other side go, so the pot is this side's whatever the score.
        if (result["reason"] == "GiveUpOpponent") return kStake;
        const bool gaveUp = result["reason"] == "GiveUpLocal";
        if (gaveUp || score < against) return -kStake;
        return score > against ? kStake : 0;
    }

    static void ExpectTheStakesSettled(const Json& result, bool otherPaid = true) {
        EXPECT_EQ(result["balanceAfter"].get<int>() - result["balanceBefore"].get<int>(),
                  BalanceChange(result, otherPaid))
            << result.dump();
    }

    void ExpectAWholeBattle() {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_NO_FATAL_FAILURE(AwaitBoth("playing", kMeetingLimit));
        ASSERT_NO_FATAL_FAILURE(AwaitBoth("result", kBattleLimit));
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        RecordProperty("battleSeconds", std::to_string(seconds.count()));
        std::cout << "The battle took " << seconds.count() << " s\n";

        const auto [mine, theirs] = PlayedToTheEnd();
        for (const Json& result : {mine, theirs}) ExpectTheStakesSettled(result);
        EXPECT_EQ(mine["score"], theirs["opponentScore"]);
        EXPECT_EQ(mine["opponentScore"], theirs["score"]);
    }

    /// Both games went the whole road and ended the match at its end: their results, the first's
    /// and the second's.
    std::pair<Json, Json> PlayedToTheEnd() {
        ExpectTheWholeRoad(*first, *second);
        ExpectTheWholeRoad(*second, *first);
        const Json mine = first->Lines("result").at(0), theirs = second->Lines("result").at(0);
        std::cout << "First: " << mine.dump() << "\nSecond: " << theirs.dump() << "\n";
        for (const Json& result : {mine, theirs}) {
            EXPECT_EQ(result["reason"], "MatchEnd") << result.dump();
        }
        return {mine, theirs};
    }
};

TEST_F(TwoGamesBattle, PlayAWholeBattleAgreeOnTheScoreAndSettleTheStakes) {
    ASSERT_NO_FATAL_FAILURE(StartBoth());
    ExpectAWholeBattle();
}

TEST_F(TwoGamesBattle, PlayAWholeBattleOverASlowNetwork) {
    proxy.emplace(server.Url(), DelayingProxy::Delay{150ms, 50ms});
    ASSERT_NO_FATAL_FAILURE(StartBoth());
    ExpectAWholeBattle();
}

// A player who pays and then stalls, connected but sending nothing, would keep the other waiting
// until it quit and so gave up. The other stops waiting, and the server, which heard its report
// before it went, pays it the pot at the time-out; the staller, back too late, has lost. In real
// time, since the server tells by its own clock that the other's match ended on that silence.
TEST_F(TwoGamesBattle, AnOpponentWhoPaysAndThenStallsLosesTheStakeToTheSideThatWaited) {
    ASSERT_NO_FATAL_FAILURE(StartBoth({"--stall"}, {"--await-payout"}, "1"));
    ASSERT_FALSE(first->Await("stalling", kMeetingLimit).is_null())
        << first->Failure() << Other(*first);
    const Json result = second->Await("result", kBattleLimit);
    ASSERT_FALSE(result.is_null()) << second->Failure() << Other(*second);
    EXPECT_EQ(result["reason"], "GiveUpOpponent") << result.dump();
    EXPECT_TRUE(result["win"].get<bool>()) << result.dump();
    // Three minutes after its final score, all the time that the staller's match could still
    // have taken, and the server looks every five seconds.
    const Json payout = second->Await("payout", 270s);
    ASSERT_FALSE(payout.is_null()) << second->Failure();
    EXPECT_EQ(payout["balance"].get<int>() - result["balanceBefore"].get<int>(),
              kStake + result["trophyCoins"].get<int>())
        << payout.dump();

    first->Resume();
    const Json stalled = first->Await("result", kBattleLimit);
    ASSERT_FALSE(stalled.is_null()) << first->Failure();
    EXPECT_EQ(stalled["balanceAfter"].get<int>() - stalled["balanceBefore"].get<int>(),
              -kStake + stalled["trophyCoins"].get<int>())
        << stalled.dump();
}

// The second side's time is spent early, and at the first's next turn change it stalls before it
// asks for the change, connected but running nothing, whatever the scores. The first stops waiting
// a minute later and sends its final score; the server takes the stall of a side whose match was
// over as its give-up, and the first shows the win that the server paid. In real time, since the
// server tells the stall by its own clock.
TEST_F(TwoGamesBattle, ASideThatFinishedAndThenHoldsUpTheOthersTurnChangeGivesUp) {
    ASSERT_NO_FATAL_FAILURE(
        StartBoth({}, {"--spend-clock-after-turns", "2", "--stall-once-finished"}, "1"));
    ASSERT_NO_FATAL_FAILURE(AwaitBoth("playing", kMeetingLimit));
    ASSERT_FALSE(second->Await("stalling", kBattleLimit).is_null())
        << second->Failure() << Other(*second);
    const Json result = first->Await("result", kBattleLimit);
    ASSERT_FALSE(result.is_null()) << first->Failure() << Other(*first);
    std::cout << "First: " << result.dump() << "\n";
    // A win that its own goals gave too needs no give-up to tell it.
    const bool ahead = result["score"].get<int>() > result["opponentScore"].get<int>();
    EXPECT_EQ(result["reason"], ahead ? "MatchEnd" : "GiveUpOpponent") << result.dump();
    EXPECT_TRUE(result["win"].get<bool>()) << result.dump();
    ExpectTheStakesSettled(result);

    second->Resume();
    const Json stalled = second->Await("result", kBattleLimit);
    ASSERT_FALSE(stalled.is_null()) << second->Failure();
    std::cout << "Second: " << stalled.dump() << "\n";
    EXPECT_EQ(stalled["balanceAfter"].get<int>() - stalled["balanceBefore"].get<int>(),
              -kStake + stalled["trophyCoins"].get<int>())
        << stalled.dump();
}

// The second side's time is spent early, and the first, the master, plays on alone over a slow
// link. Each of its turn changes waits a few seconds for the second's request, and together they
// take far more than the minute after which one wait on a silent side ends the match: the first
// still plays its whole clock. The changes draw its time out past the three minutes after the
// second's final score; the relay tells the second how long the first's time lasts, and the second
// waits that long before it leaves: the server takes that leave as the normal end, or the first's
// match is over before it, and both games show the result that the server settles, by the scores.
// In real time, since the server counts those minutes on its own clock.
TEST_F(TwoGamesBattle, ASideThatFinishedFirstWaitsOutTheOthersTimeAndBothGoByTheScores) {
    constexpr auto kLongBattleLimit = 600s;
    proxy.emplace(server.Url(), DelayingProxy::Delay{400ms, 50ms});
    ASSERT_NO_FATAL_FAILURE(StartBoth({}, {"--spend-clock-after-turns", "2"}, "1"));
    ASSERT_NO_FATAL_FAILURE(AwaitBoth("playing", kMeetingLimit));
    ASSERT_NO_FATAL_FAILURE(AwaitBoth("result", kLongBattleLimit));
    const auto [mine, theirs] = PlayedToTheEnd();
    // The second may have reported before the battle could be settled, and left: its pay-out
    // then comes with a balance that it no longer asks for. The first's report settles the
    // battle, and its answer holds the balance.
    ExpectTheStakesSettled(mine);
    EXPECT_EQ(theirs["score"], mine["opponentScore"]);
    // The second shows the first's goals as the stream had brought them when it left: one that
    // the first scores while the stream or the leave is still on the slow link, it never sees.
    EXPECT_LE(theirs["opponentScore"].get<int>(), mine["score"].get<int>());
    std::ifstream log(logs / "first.log");
    const std::string said{std::istreambuf_iterator<char>(log), {}};
    EXPECT_EQ(said.find("has not moved the battle on"), std::string::npos)
        << "the first stopped waiting on the second";
    const std::size_t end = said.find("at the end of its time, so the battle ends");
    if (end == std::string::npos) {
        std::cout << "The first played its clock to the end before the second left\n";
        return;
    }
    const std::size_t from = said.rfind('\n', end) + 1;
    std::cout << said.substr(from, said.find('\n', end) - from) << "\n";
}

/// Whoever is left once a game or the server has gone.
enum class Survivor {
    /// Keeps searching, and meets nobody who has gone.
    Searches,
    /// Wins the battle that the other gave up.
    Wins,
    /// Was met by a game that went before the stakes: searches again without paying, or, when
    /// the other went only once this side had asked for the stake, wins.
    SearchesAgainOrWins,
    /// Loses the battle that it gave up.
    GivesUp,
    /// Comes to a result that it could not tell the server, refunded as a dropped connection.
    LosesTheConnection,
};

struct Ending {
    const char* name;
    /// What goes: the first game or the server, killed, or nothing but the first's own will.
    enum class Who { First, Server, Nobody } who;
    /// When: at this stage of the first game, or of the second.
    const char* stage;
    bool stageOfSecond = false;
    std::vector<std::string> firstArguments;
    Survivor second;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class TwoGamesBattleEnding : public TwoGamesBattle, public testing::WithParamInterface<Ending> {
protected:
    /// A result, with the stakes as the server settled them.
    void ExpectResult(BattleSideProcess& side, const char* reason) {
        const Json result = side.Await("result", kBattleLimit);
        ASSERT_FALSE(result.is_null()) << side.Failure();
        EXPECT_EQ(result["reason"], reason) << result.dump();
        BattleSideProcess& other = &side == &*first ? *second : *first;
        // Its lines may not have been read yet; one that has gone says no more.
        ExpectTheStakesSettled(result, !other.Await("paid", 2s).is_null());
    }

    void ExpectTheSurvivor(BattleSideProcess& side, Survivor survivor) {
        switch (survivor) {
            case Survivor::Searches:
                EXPECT_TRUE(side.Await("found", 15s).is_null()) << "met a game that had gone";
                EXPECT_EQ(side.Lines("error").size(), 0u) << side.Failure();
                return;
            case Survivor::Wins: return ExpectResult(side, "GiveUpOpponent");
            case Survivor::SearchesAgainOrWins: {
                const Json next =
                    side.Await(std::vector<std::string>{"searchingAgain", "result"}, kBattleLimit);
                ASSERT_FALSE(next.is_null()) << side.Failure();
                if (next["stage"] == "result") return ExpectResult(side, "GiveUpOpponent");
                EXPECT_TRUE(side.Await("paid", 15s).is_null()) << "paid for a game that had gone";
                EXPECT_EQ(side.Lines("found").size(), 1u) << "met a game that had gone";
                EXPECT_EQ(side.Lines("error").size(), 0u) << side.Failure();
                return;
            }
            case Survivor::GivesUp: return ExpectResult(side, "GiveUpLocal");
            case Survivor::LosesTheConnection: {
                const Json result = side.Await("result", kBattleLimit);
                ASSERT_FALSE(result.is_null()) << side.Failure();
                EXPECT_EQ(result["reason"], "GiveUpLocal") << result.dump();
                EXPECT_TRUE(result["balanceAfter"].is_null()) << "the server has gone";
                return;
            }
        }
    }
};

TEST_P(TwoGamesBattleEnding, LeavesWhoeverIsLeftWithAResultOrStillSearching) {
    const Ending& ending = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartBoth(ending.firstArguments));
    const auto start = std::chrono::steady_clock::now();
    BattleSideProcess& watched = ending.stageOfSecond ? *second : *first;
    ASSERT_FALSE(watched.Await(ending.stage, kMeetingLimit).is_null())
        << watched.Failure() << Other(watched);
    switch (ending.who) {
        case Ending::Who::First: first->Kill(); break;
        case Ending::Who::Server:
            server.Kill();
            ASSERT_NO_FATAL_FAILURE(ExpectTheSurvivor(*first, Survivor::LosesTheConnection));
            break;
        case Ending::Who::Nobody:
            ASSERT_NO_FATAL_FAILURE(ExpectTheSurvivor(*first, Survivor::GivesUp));
            break;
    }
    ExpectTheSurvivor(*second, ending.second);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    std::cout << "From the stage to the end: " << seconds.count() << " s\n";
}

const Ending kEndings[] = {
    // Before the second searches, so that it cannot have met the first yet.
    {"KilledWhileSearching", Ending::Who::First, "loggedIn", true, {}, Survivor::Searches},
    {"KilledOnceItFoundTheOther",
     Ending::Who::First,
     "found",
     false,
     {},
     Survivor::SearchesAgainOrWins},
    {"KilledMidBattle", Ending::Who::First, "turn", false, {}, Survivor::Wins},
    {"ServerKilledMidBattle", Ending::Who::Server, "turn", false, {}, Survivor::LosesTheConnection},
    {"QuitsThroughThePauseMenu",
     Ending::Who::Nobody,
     "playing",
     false,
     {"--give-up-after-turns", "2"},
     Survivor::Wins},
};

INSTANTIATE_TEST_SUITE_P(When, TwoGamesBattleEnding, testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravelin
