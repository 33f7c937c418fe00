/*
 * Drives whole seasons and checks fixtures, tables, knockout brackets, result texts, video locks
 * and stored records. Begin has to come first in a test of the fixture: it makes a division and
 * picks the user's team from it, and the other helpers work on that pair. Play then moves the
 * division's stored stats on round by round, and the tests read those stats or write to them to
 * jump to a situation. A second Begin turns the helpers over to the new division.
 */
#include <set>

#include <fmt/format.h>

#include "data/data_fixture.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

constexpr Team kWin = Team::Team1;
constexpr Team kLoss = Team::Team2;
constexpr Team kDraw = Team::NotSet;

class Season : public DataTest {
protected:
    void Begin(const Format& format, int userIndex = 0) {
        division = &AddDivision(format);
        user = division->teams[userIndex];
    }
    // Plays one round per result, seen from the user's side: a win is scored 3:1, a draw 1:1 and a
    // loss 1:2. The opponent is looked up for every result, because simuRound moves the season on.
    void Play(std::initializer_list<Team> results) {
        for (const Team result : results) {
            Seasons().simuRound(*division, *user, Opponent(), result, result == kWin ? 3 : 1,
                                result == kLoss ? 2 : 1);
        }
    }
    TeamDefinition* Opponent() { return Seasons().getOpponent(*division, *user); }
    DivisionStats& Stats() { return Seasons().storage.Division(*division); }
    std::string Result() {
        std::string text;
        Seasons().GetSeasonResult(*division, text);
        return text;
    }
    /// The ties of two columns by the teams' places in the division, as "1-8 4-5 2-7 3-6".
    std::string Pairings(int left, int right) {
        std::vector<std::string> ties;
        // Turns team numbers into places counted from 1: if the first team has number 40, the
        // offset is 39 and team 47 prints as 8.
        const int offset = division->teams[0]->no - 1;
        for (const BracketCell cell : BracketTies(division->KoTeams)) {
            const DivisionKOStats& tie = Stats().KO(cell.x, cell.y);
            if (cell.x != left && cell.x != right) continue;
            ties.push_back(fmt::format("{}-{}", tie.T1 - offset, tie.T2 - offset));
        }
        return fmt::format("{}", fmt::join(ties, " "));
    }

    DivisionDefinition* division = nullptr;
    TeamDefinition* user = nullptr;
};

TEST(RoundTable, KeepsTheOrderThatStoredSeasonsRelyOn) {
    // A row is a round, and the entry at a team's index is its opponent. In the first row 0 meets
    // 3 and 1 meets 2. With five teams, -1 marks the one that rests, so the first row rests team
    // 0.
    EXPECT_EQ(MakeRoundTable(4), (RoundTable{{3, 2, 1, 0}, {2, 3, 0, 1}, {1, 0, 3, 2}}));
    EXPECT_EQ(MakeRoundTable(5), (RoundTable{{-1, 4, 3, 2, 1},
                                             {3, -1, 4, 0, 2},
                                             {1, 0, -1, 4, 3},
                                             {4, 2, 1, -1, 0},
                                             {2, 3, 0, 1, -1}}));
}

TEST_F(Season, LeagueOf2To32TeamsPairsEveryTwoOncePerCycle) {
    for (int count = 2; count <= 32; ++count) {
        SCOPED_TRACE(count);
        const int cycle = count % 2 == 0 ? count - 1 : count;
        Begin({.teams = count, .rounds = cycle, .id = std::to_string(count)});
        for (const TeamDefinition* team : division->teams) {
            std::set<const TeamDefinition*> met;
            for (Stats().Round = 1; Stats().Round <= cycle; ++Stats().Round) {
                const TeamDefinition* opponent = Seasons().getOpponent(*division, *team);
                // A bye comes back as null and goes into the set like an opponent, so a repeated
                // opponent and a second bye both fail here. With as many different entries as
                // rounds, each other team must have been met.
                ASSERT_TRUE(met.insert(opponent).second && opponent != team);
                ASSERT_TRUE(!opponent || Seasons().getOpponent(*division, *opponent) == team);
            }
            EXPECT_EQ(met.contains(nullptr), count % 2 == 1);
        }
    }
}

TEST_F(Season, SecondCycleRepeatsThePairingsWithHomeAndAwayReversed) {
    Begin({.teams = 18, .rounds = 34});
    bool home = true, finals = false;
    const TeamDefinition* first = Seasons().getOpponent(*division, *user, home, finals);
    EXPECT_FALSE(home);
    // A cycle of 18 teams has 17 rounds, so round 18 is the first of the second cycle.
    Stats().Round = 18;
    EXPECT_EQ(Seasons().getOpponent(*division, *user, home, finals), first);
    EXPECT_TRUE(home);
}

TEST_F(Season, PassesTheUsersByesAndEndsWithTheTable) {
    Begin({.teams = 5, .rounds = 5}, 1);
    Play({kWin});
    EXPECT_EQ(Stats().Round, 3);
    // The user at index 1 rested in round 2, so draw, loss and win fill rounds 3 to 5. The last
    // win comes after the season's end and must change nothing, which leaves 4 games and 2 * 3 + 1
    // = 7 points.
    Play({kDraw, kLoss, kWin, kWin});
    EXPECT_TRUE(Seasons().isSeasonFinished(*division));
    const DivisionTeamStats& row = Stats().Team(*user);
    EXPECT_EQ(std::tie(row.G, row.W, row.D, row.L, row.P), std::tuple(4, 2, 1, 1, 7));
    EXPECT_EQ(Stats().LastFinishingRank, row.R);
    for (const auto& [id, other] : Stats().Teams) EXPECT_EQ(other.G, 4) << id;
}

TEST_F(Season, TableOrdersByPointsThenTheUserThenAsADictionary) {
    Begin({.teams = 5, .rounds = 5}, 4);
    const TeamList teams = division->teams;
    teams[0]->SetNameTeam("Zebra");
    teams[1]->SetNameTeam("Ångström");
    teams[2]->SetNameTeam("bees");
    // RP 4 against the present first place gives the relative rank 4 - 1 = 3 below. The user's RP
    // is still 0, and then the relative rank is 0 and not 0 - 2.
    Stats().Team(*teams[3]) = {.P = 1, .RP = 4};
    // Byte order would put the three names as Zebra, bees, Ångström, the exact reverse of what is
    // expected.
    EXPECT_THAT(Seasons().sortSeason(*division, *user),
                ElementsAre(teams[3], user, teams[1], teams[2], teams[0]));
    EXPECT_EQ(teams[3]->rankRelative, 3);
    EXPECT_EQ(user->rankRelative, 0);
}

TEST_F(Season, StrongTeamsWinSimulatedGamesAndFeebleOnesDraw) {
    // 300 rounds are 100 cycles of 3, so each pair meets 100 times. The strong team gets 100 wins
    // from the losing user and needs more than 180 from its other 200 games.
    Begin({.teams = 4, .rounds = 300});
    const TeamList teams = division->teams;
    teams[1]->winFactor = 1000;
    teams[2]->winFactor = teams[3]->winFactor = 15;
    while (!Seasons().isSeasonFinished(*division)) Play({kLoss});
    EXPECT_GT(Stats().Team(*teams[1]).W, 280);
    EXPECT_EQ(Stats().Team(*teams[2]).W, 100) << "only those against the user";
}

TEST_F(Season, CupSeedsTheUserFirstAndTheOthersByName) {
    Begin({.teams = 17, .koTeams = 16});
    EXPECT_TRUE(Seasons().isKOPhase(*division, *user));
    EXPECT_EQ(Pairings(0, 6), "1-16 8-9 4-13 5-12 2-15 7-10 3-14 6-11");
    // The user at place 8 becomes seed 1, and places 1 to 7 become seeds 2 to 8. The seed ties
    // 1-8, 4-5, 2-7 and 3-6 therefore read as 8-7, 3-4, 1-6 and 2-5.
    Begin({.teams = 8, .koTeams = 8, .id = "Small"}, 7);
    EXPECT_EQ(Opponent(), division->teams[6]);
    EXPECT_EQ(Pairings(1, 5), "8-7 3-4 1-6 2-5");
}

TEST_F(Season, GroupsSeedTheBracketWithTheirBestThirdsOnceEach) {
    Begin({.teams = 32, .rounds = 3, .koTeams = 16, .id = "DivisionWorldcup"});
    Seasons().initKO_WM(*division, *user);
    EXPECT_EQ(Pairings(0, 6), "1-6 9-14 17-22 25-30 5-2 13-10 21-18 29-26");

    // The thirds are teams 3, 7, ... 23. The user is group D's, level with A's and C's.
    Begin({.teams = 24, .rounds = 3, .koTeams = 16, .id = "DivisionEM"}, 14);
    for (int index = 0; index < 24; ++index) {
        Stats().Team(*division->teams[index]).P = std::array{9, 6, 3, 0}[index % 4];
    }
    Stats().Team(*division->teams[22]).P = 4;
    Seasons().initKO_EM(*division, *user);
    // Team 23 gets in with 4 points, and the user's 15 goes ahead of those level on 3. Teams 3 and
    // 11 take the other two ties, while 7 and 19 stay out.
    EXPECT_EQ(Pairings(0, 6), "2-10 13-23 5-15 21-18 9-3 17-14 1-11 6-22");
}

TEST_F(Season, BestOfThreeWaitsForTheUsersTieAndCountsADrawAsLost) {
    Begin({.teams = 8, .koTeams = 8, .bestOf = 3});
    Play({kWin});
    EXPECT_THAT(Seasons().loadSeasonKOscores(*division, 5, 1),
                testing::MatchesRegex("[0-3]:[0-3]"));
    // The draw is booked as a game won by the other side, which makes it 1:1, so the next round's
    // tie has no team yet.
    Play({kDraw});
    EXPECT_EQ(Seasons().loadSeasonKO(*division, 2, 0).team1, nullptr);
    Play({kWin});
    EXPECT_EQ(Stats().KO(1, 0), (DivisionKOStats{user->no, user->no + 7, 2, 1, "3:1 1:1 3:1"}));
    EXPECT_EQ(Seasons().loadSeasonKO(*division, 2, 0).team1, user);
    EXPECT_EQ(Seasons().loadSeasonKOscores(*division, 4, 0), "");

    // Puts the user second in the tie, so its 3:1 wins must be stored from the first team's side,
    // as 1:3. Two wins decide a tie of three games.
    Seasons().saveSeasonKO(*division, 2, 0, {Opponent(), user});
    Play({kWin, kWin});
    EXPECT_EQ(Seasons().loadSeasonKOscores(*division, 2, 0), "1:3 1:3");
    bool home = false, finals = false;
    EXPECT_NE(Seasons().getOpponent(*division, *user, home, finals), nullptr);
    EXPECT_TRUE(home && finals);
}

TEST_F(Season, TellsHowFarTheUserCame) {
    struct Case {
        Format format;
        int wins;
        int rank;
        std::string text;
    };
    const std::string well = "CONGRATULATIONS ... ";
    const Format cup{16, 0, 16};
    const Format world{32, 3, 16, 1, "DivisionWorldcup"};
    for (const auto& c :
         {Case{cup, 0, 999, well + "KO ROUND REACHED: ROUND OF LAST 16"},
          {cup, 1, 999, well + "KO ROUND REACHED: QUARTERFINALS"},
          {cup, 2, 3, well + "YOU WON THIRD PLACE"},
          {cup, 3, 2, well + "YOU WON SECOND PLACE"},
          {cup, 4, 1, well + "YOU ARE THE WINNER"},
          {{8, 0, 8}, 0, 999, well + "KO ROUND REACHED: QUARTERFINALS"},
          {{4, 3}, 0, 4, "YOUR RANK: 4"},
          {{10, 9, 8}, 0, 10, "SORRY, NOT QUALIFIED FOR KO ROUNDS ... YOUR RANK: 10"},
          {world, 0, 4, "SORRY, NOT QUALIFIED FOR KO ROUNDS"},
          {world, 7, 1, well + "YOU ARE THE WINNER"},
          {{24, 3, 16, 1, "DivisionEM"}, 6, 2, well + "YOU WON SECOND PLACE"}}) {
        Begin(c.format);
        Seasons().ResetSeason(*division);
        // The first games are won and the rest lost. The world cup takes 3 group games and 4 ties,
        // so 7 wins bring the title. The limit of 20 only stops a season that would not end.
        for (int game = 0; game < 20 && !Seasons().isSeasonFinished(*division); ++game) {
            Play({game < c.wins ? kWin : kLoss});
        }
        EXPECT_EQ(Result(), c.text);
        EXPECT_EQ(Stats().LastFinishingRank, c.rank) << c.text;
    }
}

TEST_F(Season, ThirdOfAGroupIsNoPlaceOnThePodium) {
    Begin({32, 3, 16, 1, "DivisionWorldcup"});
    Stats().LastFinishingRank = 3;
    EXPECT_EQ(Result(), "SORRY, NOT QUALIFIED FOR KO ROUNDS");
}

TEST_F(Season, IsLockedUntilItsVideosAreWatchedAndAgainAfterAReset) {
    Begin({});
    EXPECT_FALSE(Seasons().isSeasonLocked(*division));
    ReceiveTitleData({{"Divisions", R"({"Test": {"VideoLockCount": 2}})"}});
    Seasons().WatchedVideo(*division);
    EXPECT_TRUE(Seasons().isSeasonLocked(*division));
    Seasons().WatchedVideo(*division);
    EXPECT_FALSE(Seasons().isSeasonLocked(*division));
    // A reset takes back the watched videos, so both are due again, but a season that is running
    // stays open all the same.
    Seasons().ResetSeason(*division);
    EXPECT_EQ(Seasons().getUnlockString(*division), "2 LEFT");
    Seasons().SetSeasonRunning(*division, true);
    EXPECT_FALSE(Seasons().isSeasonLocked(*division));
}

TEST_F(Season, IsSentUnderItsFieldNamesAndOnlyWithALogin) {
    Begin({});
    Stats().Team(*user).P = 3;
    Stats().KO(3, 0).Scores = "1:0";
    Seasons().SaveDivision(*division);
    Account().loggedIn = false;
    Seasons().SaveDivision(*division);
    ASSERT_EQ(Account().calls.size(), 1u);
    EXPECT_EQ(Account().calls[0].function, "UpdateDivision");
    EXPECT_EQ(Account().calls[0].arguments,
              Json::parse(R"({"DivisionName": "Test", "DivisionData": {
        "IsRunning": false, "Difficulty": 1, "TeamNo": 0, "Round": 1, "LastFinishingRankKO": 0,
        "LastFinishingRank": 0, "QualifiedKO": 0,
        "Teams": {"T01": {"W": 0, "L": 0, "D": 0, "P": 3, "G": 0, "R": 0, "RP": 0}},
        "Ko": {"3.0": {"T1": 0, "T2": 0, "W1": 0, "W2": 0, "Scores": "1:0"}}}})"));
}

TEST_F(Season, AnUnsoundStoredRecordIsSkippedAndCostsNoOtherSeason) {
    const auto& broken = AddDivision({.rounds = 3, .id = "Broken"});
    Begin({.rounds = 3});
    for (const char* record : {"{", "[]", R"({"Teams": 4})", R"({"Round": -3})",
                               R"({"Round": 1e30})", R"({"IsRunning": true, "TeamNo": 5000})"}) {
        const LogCapture log;
        // Gives the broken season a value other than the default, so the comparison below shows
        // that it was reset and not just left alone.
        Seasons().SetSeasonDifficulty(broken, 3);
        Account().OnUserDataReceived(
            {{"DivisionConfiguration_Broken", {"nonsense"}},
             {"DivisionConfiguration_Gone", {"{}"}}},
            {{"Division_Broken", {record}},
             {"Division_Test",
              {R"({"Round": 2, "Difficulty": 12, "Ko": {"3.0": {"Scores": null}}})"}}});
        // One error is for the nonsense configuration and one for the record. The unknown division
        // and the null Scores of the other season add none.
        EXPECT_EQ(log.errors.size(), 2u) << record;
        EXPECT_EQ(Seasons().storage.Division(broken), DivisionStats()) << record;
        EXPECT_EQ(std::pair(Stats().Round, Stats().Difficulty), std::pair(2, 1));
    }
}

}  // namespace
}  // namespace dravelin
