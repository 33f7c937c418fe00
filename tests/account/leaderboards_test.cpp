/*
 * Checks how the account turns a board's answer into entries and how long it goes on using what it
 * has. One test lets the server rank players who really won coins; another puts prepared answers
 * in through the spy, so that odd rows can be tried. The caching and reset time tests count the
 * requests sent, which shows whether an answer came from memory. Callbacks write into local
 * variables, and these are read once Do has returned.
 */
#include <algorithm>

#include "account_fixture.h"
#include "platform/services/backend_address.h"
#include "support/board_steps.h"

// The account's boards: fetched with the page around the player, cached for a few seconds, and
// their reset times, against the real server.

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using Results = GameEnginePlayerAccountLeaderboardResults;

class Leaderboards : public AccountTest {
protected:
    Leaderboards() { LogInQuietly(); }

    // Empty when no results came; a failure is also reported with its message. Callers therefore
    // assert on the result before reading it. The success callback that Do offers stays unused,
    // because the results go into the local variable instead.
    std::optional<Results> Fetch(const std::string& statistic, bool useCached) {
        std::optional<Results> got;
        const Outcome outcome = Do([&](auto, auto onError) {
            Account().GetLeaderboardEntries(
                statistic, useCached, [&got](const Results& results) { got = results; }, onError);
        });
        if (outcome.failures > 0) ADD_FAILURE() << outcome.error.errorMessage;
        return got;
    }

    // Counts over the spy's whole list, so the numbers add up within a test until that list is
    // cleared.
    static int Sent(std::string_view name) {
        return static_cast<int>(std::ranges::count(Spy().Names(), name));
    }

    // One row as the server sends it, with places counted from 0. Leaving the name out stands for
    // a player without one.
    static Json Row(int position, int value, std::string id, std::string name = {}) {
        return {{"Position", position},
                {"StatValue", value},
                {"Profile", {{"BackendId", std::move(id)}, {"DisplayName", std::move(name)}}}};
    }
    // The top list becomes the entries, and the list around the player is where the own row comes
    // from.
    static Json Board(Json top, Json around) {
        return {
            {"Leaderboard", {{"Leaderboard", std::move(top)}}},
            {"Player", {{"Leaderboard", std::move(around)}, {"NextReset", "2026-01-01T00:00:00Z"}}},
            {"Location", ""}};
    }
};

TEST_F(Leaderboards, ShowRealPlayersInPlaceOrderWithTheOwnRowAndTheNextReset) {
    // Three winners, one of them without a name, and the local player make the four places
    // expected below. Kwame, the last one given here, comes out on top.
    PlayersWhoWinCoins(Engine::Get<BackendAddress>().url, {"Mira", "", "Kwame"});
    LocalPlayerWins(game);
    const std::optional<Results> board = Fetch("TournamentDaily", false);
    ASSERT_TRUE(board);
    std::vector<std::pair<int, std::string>> places;
    for (const auto& entry : board->entries)
        places.emplace_back(entry.position, entry.userDisplayName);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], std::pair(1, std::string("Kwame")));
    EXPECT_TRUE(places[1].second.starts_with("Guest_")) << "a player without a name";
    EXPECT_EQ(places[1].second, "Guest_" + board->entries[1].playerID);
    ASSERT_TRUE(board->playerEntry);
    EXPECT_EQ(board->playerEntry->playerID, User().userPlayerAccountID);
    EXPECT_GT(board->playerEntry->value, 0);
    EXPECT_TRUE(board->nextReset);
}

TEST_F(Leaderboards, LeaveOutRowsWithoutCoinsAndTakeTheOwnRowOnlyWhenItIsTheOneAboveZero) {
    struct Case {
        Json around;
        bool ownRow;
    };
    // Only the first case has exactly one row with a value above 0. In the third the player's row
    // has 9 coins too, but a second row beside it is enough to give no own row.
    const Case cases[] = {
        {Json::array({Row(4, 9, "me")}), true},
        {Json::array({Row(4, 0, "me")}), false},
        {Json::array({Row(3, 9, "other"), Row(4, 9, "me")}), false},
        {Json::array(), false},
    };
    for (const Case& c : cases) {
        Spy().Return(
            "GetCombinedLeaderboard",
            Board(Json::array({Row(0, 30, "a", "Ann"), Row(1, 0, "b", "Ben"), Row(2, 10, "c")}),
                  c.around));
        const std::optional<Results> board = Fetch("TournamentDaily", false);
        ASSERT_TRUE(board);
        ASSERT_EQ(board->entries.size(), 2u) << "Ben has no coins";
        EXPECT_EQ(board->entries[0].position, 1) << "the server counts from 0";
        EXPECT_EQ(board->entries[1].userDisplayName, "Guest_c");
        // Position 2 becomes place 3. Leaving Ben out does not move the rows below him up, so the
        // list shows places 1 and 3 with a gap.
        EXPECT_EQ(board->entries[1].position, 3);
        EXPECT_EQ(board->playerEntry.has_value(), c.ownRow) << c.around;
    }
}

TEST_F(Leaderboards, AreFetchedOnceWhileTheCachedCopyIsYoungerThanItsMaximumAge) {
    const int maxAge = Account().titleData.Network.LeaderboardMaxAge;
    // With an age of 0 the second fetch could not come from the cache, and the count below would
    // mean nothing.
    ASSERT_GT(maxAge, 0);
    Fetch("TournamentDaily", true);
    Fetch("TournamentDaily", true);
    EXPECT_EQ(Sent("GetCombinedLeaderboard"), 1);
    EXPECT_FALSE(Account().CacheExpired("TournamentDaily"));

    // One second more than the maximum, to be clearly past the limit.
    game.RunSeconds(static_cast<float>(maxAge) + 1);
    EXPECT_TRUE(Account().CacheExpired("TournamentDaily"));
    Fetch("TournamentDaily", true);
    EXPECT_EQ(Sent("GetCombinedLeaderboard"), 2);
    Fetch("TournamentDaily", false);
    EXPECT_EQ(Sent("GetCombinedLeaderboard"), 3) << "without the cache it always asks";
}

TEST_F(Leaderboards, APassedResetTimeAnswersAtOnceAndAgainWithTheServersNextOne) {
    const UtcTime passed = Engine::Get<Clock>().UtcNow() - 1h;
    // Put straight into the cache, so the test starts with an outdated time without waiting for a
    // real reset.
    Account().leaderboardCacheResetTime["TournamentDaily"] = passed;
    // A list, because one call can answer twice: first with the cached time, then with the
    // server's.
    std::vector<std::optional<UtcTime>> answers;
    Do([&](auto, auto onError) {
        Account().GetResetTime(
            "TournamentDaily",
            [&answers](const std::optional<UtcTime>& time) { answers.push_back(time); }, onError);
    });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], passed);
    ASSERT_TRUE(answers[1]);
    EXPECT_GT(*answers[1], Engine::Get<Clock>().UtcNow());
    // The second answer has also replaced the cached time, and the next part depends on that.
    EXPECT_EQ(Account().GetCachedResetTime("TournamentDaily"), answers[1]);

    // A time still to come is the whole answer.
    answers.clear();
    // Forgets the requests of the first part, so the count at the end covers the second call only.
    Spy().sent.clear();
    Do([&](auto, auto onError) {
        Account().GetResetTime(
            "TournamentDaily",
            [&answers](const std::optional<UtcTime>& time) { answers.push_back(time); }, onError);
    });
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Sent("GetLeaderboard"), 0);
}

}  // namespace
}  // namespace dravelin
