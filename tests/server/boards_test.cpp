/*
 * Plays event matches on the server and follows their scores onto the boards, through a reset and
 * into the prizes. A finished match adds its goals to the event's board and its coins to a weekly
 * or league board. When a board's period ends, the paid places get a prize item, which
 * ConsumeReward turns into coins. Wait moves the clock, and since a ticket does not last a full
 * day, the tests log in again after long waits. The last test checks the reset times alone,
 * without a server.
 */
#include "server/content/boards.h"

#include <gmock/gmock.h>

#include "server_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A daily cup that pays two places, a board that never resets, and a weekly board of coins won.
/// The fixture's clock stands at midnight on Monday, 2 June 2025.
class ServerBoards : public ServerTest {
protected:
    // The content is read when the server starts, so it is written before the restart. Only Coins
    // has an entry in boards.json; Cup exists because an event names it, and it resets with that
    // event's collection.
    ServerBoards() {
        WriteContent("backend/catalog.json",
                     R"({"Prize": {"BoardPrize": true, "Reward": {"Title": "#BOARD#: #PLACE#"}}})");
        WriteContent("backend/boards.json",
                     R"({"Coins": {"Reset": "Week", "CountsWonCoins": true}})");
        WriteContent("backend/title_data.json", kTitleData);
        Restart();
    }

    // These repeat the cup's fee and prize in kTitleData and must change together with them.
    static constexpr int kCupFee = 20, kCupPrize = 50;

    // The std::string makes this a comparison of letters, where two char pointers would be
    // compared by address. Events other than the cup are free.
    static Json Prepare(WireClient& player, const char* event = "cup") {
        return player.Run("PrepareStartEvent", {{"Event", event},
                                                {"Fee", event == std::string("cup") ? kCupFee : 0},
                                                {"Currency", "CN"}});
    }
    static Json Start(WireClient& player, const char* event = "cup") {
        return player.Run("StartMatch", {{"GameMode", "Daily"},
                                         {"Difficulty", 0},
                                         {"Fee", event == std::string("cup") ? kCupFee : 0},
                                         {"Currency", "CN"}});
    }
    static Json Finish(WireClient& player, int goals, int against) {
        return player.Run(
            "FinishedMatch",
            {{"Score1", goals}, {"Score2", against}, {"Stats1", 200}, {"Stats2", 200}});
    }
    // Prepares, starts and finishes, in the order that the server demands. A failed ASSERT leaves
    // only this helper; the test that called it goes on.
    static void Play(WireClient& player, int goals, int against, const char* event = "cup") {
        ASSERT_EQ(ErrorOf(Prepare(player, event)), Json());
        ASSERT_EQ(ErrorOf(Start(player, event)), Json());
        ASSERT_EQ(ErrorOf(Finish(player, goals, against)), Json());
    }

    static Json Board(WireClient& asker, const char* statistic = "Cup") {
        return asker.Run("GetCombinedLeaderboard", {{"StatisticName", statistic}});
    }

    static std::vector<Json> Prizes(WireClient& owner) {
        std::vector<Json> prizes;
        // Held in a variable so that it lives as long as the loop, which only refers to a part of
        // it.
        const Json inventory = owner.Ask("GetInventory");
        for (const Json& item : inventory["Inventory"]) {
            if (item["ItemId"] == "Prize") prizes.push_back(item);
        }
        return prizes;
    }
    /// As "DAILY CUP: 1ST".
    static std::vector<std::string> PrizeTitles(WireClient& owner) {
        std::vector<std::string> titles;
        // The title is JSON text inside a string, so parsing it takes the quotes away.
        for (Json prize : Prizes(owner)) {
            titles.push_back(Json::parse(prize["CustomData"]["Title"].get<std::string>()));
        }
        return titles;
    }
    static Json Finished(Json answer) {
        return Json::parse(answer["UserReadOnlyData"]["Data"]["FinishedEventsUniqueID"]["Value"]
                               .get<std::string>());
    }

    static Json Collections(WireClient& asker) {
        return Json::parse(asker.Run("GetEventCollections")["EventCollections"].get<std::string>());
    }

    // The cup resets each day and has two fixtures with the same teams swapped; the second
    // collection has no Reset, and neither does its board. The cup pays 100 and 60 coins for its
    // places, and the weekly board pays 7 for the first, under the header given in Rankings.
    static constexpr const char* kTitleData = R"({
      "XP": [0, 100, 150, 200],
      "EventCollections": [
        {"Name": "Daily Cup", "Reset": "Day", "EventConfigurations": [
          {"UniqueID": "cup", "Leaderboard": "Cup", "Fee": 20, "Prize": 50, "Prizes": [100, 60],
           "Fixtures": [{"TeamHome": "LOW", "TeamAway": "TOP"}, {"TeamHome": "TOP", "TeamAway": "LOW"}]}]},
        {"Name": "For Ever", "EventConfigurations": [{"UniqueID": "open", "Leaderboard": "Open"}]}],
      "Tournaments": {"WeeklyCoins": {"StatisticName": "Coins", "Ranks": [7]}},
      "Rankings": {"Statistics": [{"StatisticName": "Coins", "Header": "Coins this week"}]}
    })";
};

TEST_F(ServerBoards, AResetPaysTheEndingPlacesOnceAndStartsTheBoardAgain) {
    WireClient bob = LoggedIn("bob"), cid = LoggedIn("cid"), dan = LoggedIn("dan");
    // Goals add up over the matches: Ann has 2 + 3 = 5 from two, Bob 3, Cid 1 and Dan none.
    Play(ann, 2, 2);
    Play(ann, 3, 0);
    Play(bob, 3, 0);
    Play(cid, 1, 1);
    Play(dan, 0, 2);

    // The goals scored, so that the most goals win; a player without one is left out.
    const Json board = Board(cid);
    ASSERT_EQ(board["Leaderboard"]["Leaderboard"].size(), 3u);
    for (int place = 0; place < 3; ++place) {
        const Json& row = board["Leaderboard"]["Leaderboard"][place];
        EXPECT_EQ(row["Position"], place);
        EXPECT_EQ(row["StatValue"], std::vector({5, 3, 1})[place]);
        EXPECT_EQ(row["Profile"]["BackendId"],
                  std::vector({ann.playerId, bob.playerId, cid.playerId})[place]);
    }
    EXPECT_EQ(board["Leaderboard"]["NextReset"], "2025-06-03T00:00:00Z");
    ASSERT_EQ(board["Player"]["Leaderboard"].size(), 1u);
    EXPECT_EQ(board["Player"]["Leaderboard"][0]["Profile"]["BackendId"], cid.playerId);
    // A place is counted from the nearer end of the board, which must come to the same.
    for (int place = 0; WireClient * player : {&ann, &bob, &cid}) {
        EXPECT_EQ(Board(*player)["Player"]["Leaderboard"][0]["Position"], place++);
    }
    const Json nobody = Board(dan)["Player"]["Leaderboard"];
    ASSERT_EQ(nobody.size(), 1u) << "one without a goal stands behind all who have one";
    EXPECT_EQ(nobody[0]["Position"], 3);
    EXPECT_EQ(nobody[0]["StatValue"], 0);

    // The newest match comes first, so row 0 is Ann's 3:0 and her 2:2 stands behind it.
    const Json history = ann.Run("GetEventHistory", {{"Event", "cup"}})["Games"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]["Score"], 3);
    EXPECT_EQ(history[0]["ID"], Collections(ann)[0]["EventConfigurations"][0]["TeamAway"]);
    // As a history row reads it: 2 a win, 1 a draw, 0 a loss.
    for (const auto& [player, result] : {std::pair{&ann, 2}, {&cid, 1}, {&dan, 0}}) {
        EXPECT_EQ(player->Run("GetEventHistory", {{"Event", "cup"}})["Games"][0]["Result"], result);
    }

    // The wait ends exactly at the reset and outlasts the tickets, hence the logins. The coins are
    // read after them, so that the collected prize is the one thing that changes the balance
    // below.
    Wait(24h);
    for (auto [player, device] : {std::pair{&ann, "ann"}, {&bob, "bob"}, {&cid, "cid"}}) {
        player->LogIn(device);
    }
    const int coins = Balance("CN");
    const auto annsPrizes = Prizes(ann);
    ASSERT_EQ(annsPrizes.size(), 1u);
    EXPECT_EQ(annsPrizes[0]["CustomData"]["Currency"], R"({"CN":100})");
    EXPECT_EQ(annsPrizes[0]["CustomData"]["Title"], R"("DAILY CUP: 1ST")");
    ASSERT_EQ(Prizes(bob).size(), 1u);
    EXPECT_EQ(Prizes(bob)[0]["CustomData"]["Currency"], R"({"CN":60})");
    EXPECT_TRUE(Prizes(cid).empty()) << "only two places pay";

    const Json after = Board(ann);
    EXPECT_TRUE(after["Leaderboard"]["Leaderboard"].empty());
    EXPECT_EQ(after["Leaderboard"]["NextReset"], "2025-06-04T00:00:00Z");
    EXPECT_TRUE(ann.Run("GetEventHistory", {{"Event", "cup"}})["Games"].empty());
    EXPECT_EQ(ann.Ask("GetReadOnlyData")["Data"]["FinishedEventsUniqueID"]["Value"], "[]")
        << "the cup can be won again";

    // Collecting takes the item away, so a second attempt finds nothing, and neither a restart nor
    // another hour brings the prize back.
    const Json collect{{"ItemInstanceID", annsPrizes[0]["ItemInstanceId"]}};
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", collect)), Json());
    EXPECT_EQ(Balance("CN"), coins + 100);
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", collect)), "NotFound");
    Restart();
    Wait(1h);
    EXPECT_TRUE(Prizes(ann).empty()) << "a place is paid once";
    EXPECT_EQ(Balance("CN"), coins + 100);
}

// Boards are read beside the transactions, which alone reset them.
TEST_F(ServerBoards, TheFirstToAskAfterTheResetTimeSeesTheBoardReset) {
    Play(ann, 2, 0);
    // Logging in half-way keeps the ticket alive past midnight. The board is then the first
    // request after the reset, with no login before it that could have brought the reset about.
    Wait(12h);
    ann.LogIn("ann");
    Wait(12h);
    const Json board = Board(ann);
    EXPECT_TRUE(board["Leaderboard"]["Leaderboard"].empty());
    EXPECT_EQ(board["Leaderboard"]["NextReset"], "2025-06-04T00:00:00Z");
    EXPECT_EQ(Prizes(ann).size(), 1u);
}

TEST_F(ServerBoards, ABoardThatResetWhileTheServerWasDownPaysOnceWhenItStarts) {
    Play(ann, 2, 0);
    server.reset();
    // Three resets pass, on 3, 4 and 5 June, but only the first of them ends a board with a score
    // on it, so one prize is due.
    Wait(72h);
    Restart();
    ann.LogIn("ann");
    ASSERT_EQ(Prizes(ann).size(), 1u);
    EXPECT_EQ(Board(ann)["Leaderboard"]["NextReset"], "2025-06-06T00:00:00Z");
    Restart();
    EXPECT_EQ(Prizes(ann).size(), 1u);

    // The win's coins count on the weekly board, which the next Monday ends.
    EXPECT_EQ(Board(ann, "Coins")["Player"]["Leaderboard"][0]["StatValue"], 50);
    EXPECT_EQ(Board(ann, "Coins")["Leaderboard"]["NextReset"], "2025-06-09T00:00:00Z");
    // This leads from 5 to 10 June, past Monday the 9th, when the weekly board ends and pays its 7
    // coins.
    Wait(5 * 24h);
    ann.LogIn("ann");
    const auto prizes = Prizes(ann);
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[1]["CustomData"]["Currency"], R"({"CN":7})");
    EXPECT_EQ(prizes[1]["CustomData"]["Title"], R"("COINS THIS WEEK: 1ST")");
}

TEST_F(ServerBoards, AnEventsFeePaysForOneMatchWhosePlaceIsPaidOnceAfterTheReset) {
    // A ticket from noon lasts beyond midnight, so the reset further down can be crossed without
    // another login.
    Wait(12h);
    ann.LogIn("ann");
    const int coins = Balance("CN"), energy = Balance("EN");
    ASSERT_EQ(ErrorOf(Prepare(ann)), Json());
    ASSERT_EQ(ErrorOf(Start(ann)), Json());
    EXPECT_EQ(Balance("CN"), coins - kCupFee);
    // Stepping back from the kick-off and starting again, with or without preparing again, is
    // still the one match.
    EXPECT_EQ(ErrorOf(Start(ann)), Json());
    EXPECT_EQ(ErrorOf(Prepare(ann)), Json());
    EXPECT_EQ(ErrorOf(Start(ann)), Json());
    EXPECT_EQ(Balance("CN"), coins - kCupFee);
    EXPECT_EQ(Balance("EN"), energy - 1);
    ASSERT_EQ(ErrorOf(Finish(ann, 2, 0)), Json());
    EXPECT_EQ(Balance("CN"), coins - kCupFee + kCupPrize);
    EXPECT_EQ(ErrorOf(Start(ann)), "NotAllowed") << "a played match needs a new preparation";
    EXPECT_EQ(ErrorOf(Finish(ann, 2, 0)), "NoOpenMatch");
    EXPECT_EQ(Balance("CN"), coins - kCupFee + kCupPrize);

    const Json own = Board(ann)["Player"]["Leaderboard"][0];
    EXPECT_EQ(own["Position"], 0);
    EXPECT_EQ(own["StatValue"], 2);
    EXPECT_EQ(Finished(ann.Run("GetEventCollections")), Json::array({"cup"}));

    // The game asks for the collections again once the cup has reset, and learns from that
    // answer that the cup may be played again.
    Wait(13h);
    EXPECT_EQ(Finished(ann.Run("GetEventCollections")), Json::array());
    const auto prizes = Prizes(ann);
    ASSERT_EQ(prizes.size(), 1u);
    const Json collect{{"ItemInstanceID", prizes[0]["ItemInstanceId"]}};
    const int before = Balance("CN");
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", collect)), Json());
    EXPECT_EQ(ErrorOf(ann.Run("ConsumeReward", collect)), "NotFound");
    EXPECT_EQ(Balance("CN"), before + 100);

    // Playing the cup on the new day takes the fee and gives the prize as before: 100 from the
    // place, - 20 and + 50.
    Play(ann, 1, 0);
    EXPECT_EQ(Balance("CN"), before + 100 - kCupFee + kCupPrize);
    EXPECT_EQ(Finished(ann.Run("GetEventCollections")), Json::array({"cup"}));
}

TEST_F(ServerBoards, ALeagueBoardCountsTheCoinsOfItsOwnPlayersAndPaysOnceAWeek) {
    Json title = Json::parse(kTitleData);
    title["Tournaments"]["LeagueRookie"] = {{"StatisticName", "Rookies"}, {"Ranks", {40}}};
    title["Tournaments"]["LeagueTalented"] = {{"StatisticName", "Talents"}, {"Ranks", {90}}};
    // 100 XP is the first step of the XP table, so one win in this event reaches the next rank and
    // its league. The win in the cup leaves Ann where she is.
    title["EventCollections"][1]["EventConfigurations"][0].update({{"Prize", 30}, {"XP", 100}});
    WriteContent("backend/title_data.json", title.dump());
    WriteContent("backend/boards.json",
                 R"({"Rookies": {"Reset": "Week"}, "Talents": {"Reset": "Week"}})");
    Restart();
    WireClient bob = LoggedIn("bob");
    Play(ann, 1, 0);
    // Bob's win takes him into the next league, whose board the coins of that win go to.
    Play(bob, 1, 0, "open");

    const auto players = [](const Json& board) {
        std::vector<std::pair<std::string, int>> rows;
        for (const Json& row : board["Leaderboard"]["Leaderboard"]) {
            rows.emplace_back(row["Profile"]["BackendId"].get<std::string>(),
                              row["StatValue"].get<int>());
        }
        return rows;
    };
    using Rows = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(players(Board(ann, "Rookies")), Rows({{ann.playerId, kCupPrize}}));
    EXPECT_EQ(players(Board(ann, "Talents")), Rows({{bob.playerId, 30}}));
    EXPECT_EQ(Board(ann, "Rookies")["Leaderboard"]["NextReset"], "2025-06-09T00:00:00Z");

    // It is now Sunday, 8 June: the cup has reset and paid, while the week of the leagues is still
    // open.
    Wait(6 * 24h);
    ann.LogIn("ann");
    EXPECT_EQ(PrizeTitles(ann), std::vector<std::string>({"DAILY CUP: 1ST"}));
    // The server is down when the week ends.
    server.reset();
    // 25 hours lead to one o'clock on Monday, so the week ends with no server running and is paid
    // for when one starts.
    Wait(25h);
    Restart();
    // The restarted server may have another address, which ann carries; Bob's client has to be
    // given it.
    bob.url = ann.url;
    ann.LogIn("ann");
    bob.LogIn("bob");
    EXPECT_EQ(PrizeTitles(ann), std::vector<std::string>({"DAILY CUP: 1ST", "ROOKIES: 1ST"}));
    EXPECT_EQ(PrizeTitles(bob), std::vector<std::string>({"TALENTS: 1ST"}));
    EXPECT_EQ(Json::parse(Prizes(bob)[0]["CustomData"]["Currency"].get<std::string>()),
              Json({{"CN", 90}}));
    EXPECT_TRUE(players(Board(ann, "Rookies")).empty());
    EXPECT_EQ(Board(ann, "Rookies")["Leaderboard"]["NextReset"], "2025-06-16T00:00:00Z");
    Restart();
    bob.url = ann.url;
    Wait(1h);
    EXPECT_EQ(PrizeTitles(ann).size(), 2u) << "a week is paid once";
    EXPECT_EQ(PrizeTitles(bob).size(), 1u);
}

TEST_F(ServerBoards, AnswersOnlyForKnownBoardsAndSensiblePages) {
    const Json before = Info(ann);
    // Page sizes of 0 and 101 are refused, as are a name or a size of the wrong type and a missing
    // name. Ann's state is compared before and after, since a refused question must change
    // nothing.
    const std::pair<Json, const char*> cases[] = {
        {{{"StatisticName", "Nowhere"}}, "NotFound"},
        {{{"StatisticName", "Cup"}, {"MaxResultsCount", 0}}, "InvalidArgument"},
        {{{"StatisticName", "Cup"}, {"MaxResultsCount", 101}}, "InvalidArgument"},
        {{{"StatisticName", "Cup"}, {"MaxResultsCount", "ten"}}, "InvalidArgument"},
        {{{"StatisticName", 7}}, "InvalidArgument"},
        {Json::object(), "InvalidArgument"},
    };
    for (const auto& [arguments, error] : cases) {
        EXPECT_EQ(ErrorOf(ann.Run("GetCombinedLeaderboard", arguments)), error) << arguments;
    }
    EXPECT_EQ(ErrorOf(ann.Run("GetEventHistory", {{"Event", "nothing"}})), "NotFound");
    EXPECT_EQ(Info(ann), before);

    // A board that never resets leaves NextReset out, and it still has a row for a player who has
    // not scored on it.
    const Json never = Board(ann, "Open");
    EXPECT_FALSE(never["Leaderboard"].contains("NextReset"));
    EXPECT_EQ(never["Player"]["Leaderboard"].size(), 1u);
}

TEST_F(ServerBoards, EventCollectionsResetInTheFutureAndChangeTheirGamesEachDay) {
    // It is one in the afternoon, so the next reset is less than a whole day away.
    Wait(13h);
    Json today = Collections(ann);
    EXPECT_EQ(today[0]["ResetNext"], "2025-06-03T00:00:00Z");
    EXPECT_FALSE(today[1].contains("ResetNext")) << "a collection that never resets";
    const Json& game = today[0]["EventConfigurations"][0];
    // The game gets the teams of the day; the list that they are taken from is not sent along.
    EXPECT_FALSE(game.contains("Fixtures"));
    const Json titleData =
        Json::parse(ann.Ask("GetTitleData")["Data"]["EventCollections"].get<std::string>());
    EXPECT_EQ(titleData, today);

    // The two fixtures take turns: the second day differs from the first, and the third is like
    // the first again. The later answers do not replace today, because game refers into it.
    Wait(24h);
    ann.LogIn("ann");
    const Json tomorrow = Collections(ann);
    EXPECT_EQ(tomorrow[0]["ResetNext"], "2025-06-04T00:00:00Z");
    EXPECT_NE(tomorrow[0]["EventConfigurations"][0]["TeamHome"], game["TeamHome"]);
    Wait(24h);
    ann.LogIn("ann");
    EXPECT_EQ(Collections(ann)[0]["EventConfigurations"][0]["TeamHome"], game["TeamHome"]);
}

TEST_F(ServerBoards, ContentWithAnUnsafeIdOrAnUnplayableEventStopsTheServer) {
    // Each change is laid over the collection that never resets and spoils it in one way. The
    // second name differs from the cup's collection only in case, which still counts as the same
    // name. The teams of a fixture must be known ones.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Name": "Daily/Cup"})", "is no plain id"},
        {R"({"Name": "daily cup"})", "there twice"},
        {R"({"Reset": "Hourly"})", "unknown Reset Hourly"},
        {R"({"Reset": "Day", "EventConfigurations": [{"UniqueID": "other"}]})",
         "other resets, so it needs a Leaderboard"},
        {R"({"EventConfigurations": [{"UniqueID": "other", "Minutes": 9}]})",
         "Minutes out of range"},
        {R"({"EventConfigurations": [{"UniqueID": "other", "Difficulty": -1}]})", "Difficulty"},
        {R"({"EventConfigurations": [{"UniqueID": "other", "Fixtures": [{"TeamHome": "LOW", "TeamAway": "XYZ"}]}]})",
         "unknown team \"XYZ\""},
    };
    for (const auto& [change, reason] : cases) {
        Json title = Json::parse(kTitleData);
        title["EventCollections"][1].update(Json::parse(change));
        WriteContent("backend/title_data.json", title.dump());
        // The restart is wrapped in a function because ThrowsMessage has to call it itself to
        // catch the exception. The reason need only be a part of the message.
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr(reason))) << change;
    }
}

TEST(BoardPeriods, ResetAtTheNextMidnightWeekOrMonthStrictlyAfter) {
    using namespace std::chrono;
    using server::Period;
    const auto at = [](year_month_day day, hours hour = 0h) {
        return UtcTime(sys_days(day) + hour);
    };
    struct Case {
        Period period;
        UtcTime time;
        std::optional<UtcTime> next;
    };
    // The next reset lies strictly after the given time: midnight on Monday, 2 June gives 9 June
    // and not itself, and 1 February gives 1 March. Sunday, 8 June at 23:00 is one hour short of
    // that same 9 June. The two December times check the step into the next year, and a board that
    // never resets has no next time.
    const Case cases[] = {
        {Period::Day, at(2025y / 6 / 2), at(2025y / 6 / 3)},
        {Period::Day, at(2025y / 12 / 31, 23h), at(2026y / 1 / 1)},
        {Period::Week, at(2025y / 6 / 2), at(2025y / 6 / 9)},
        {Period::Week, at(2025y / 6 / 8, 23h), at(2025y / 6 / 9)},
        {Period::Week, at(2025y / 6 / 4, 12h), at(2025y / 6 / 9)},
        {Period::Month, at(2025y / 12 / 15), at(2026y / 1 / 1)},
        {Period::Month, at(2025y / 2 / 1), at(2025y / 3 / 1)},
        {Period::Never, at(2025y / 6 / 2), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(server::NextReset(c.period, c.time), c.next)
            << static_cast<int>(c.period) << " " << c.time.time_since_epoch().count();
    }
}

}  // namespace
}  // namespace dravelin
