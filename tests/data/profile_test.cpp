/*
 * Checks how match results, account statistics and title data turn into the figures a player sees
 * or earns: possession, options, tuning values, ranks, prizes, XP and trophies. The possession
 * tests need only a MatchResult, while the others work on the profile and account of the DataTest
 * fixture, which several suites share under names of their own. A typical test hands in title data
 * as JSON text, sets fields of the profile and reads the getters. Settings, scores and title data
 * stay in place within a test, so later steps build on earlier ones.
 */
#include <array>
#include <cmath>

#include "data/data_fixture.h"
#include "economy/events/event_collection.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

using MatchOptions = DataTest;
using MatchTuning = DataTest;
using Ranks = DataTest;

// The smaller share is cut to a whole percent and the other side gets the rest: 1 against 5 is
// 16.67 percent, shown as 16 and 84. With no possession at all the table expects 0 and 100. In the
// last row, 30,000,000 times 100 does not fit a 32-bit int, so the sum needs a wider type or
// another order.
TEST(MatchResultPossession, WholePercentsWithTheMissingPointToTheLargerShare) {
    struct Case {
        int team1, team2, shown1, shown2;
    };
    for (auto c : {Case{333, 667, 33, 67},
                   {1, 2, 33, 67},
                   {2, 1, 67, 33},
                   {1, 5, 16, 84},
                   {7, 7, 50, 50},
                   {1, 0, 100, 0},
                   {0, 7, 0, 100},
                   {0, 0, 0, 100},
                   {30'000'000, 10'000'000, 75, 25}}) {
        MatchResult result;
        result.ballPossession = {0, c.team1, c.team2};
        EXPECT_EQ(result.PossessionInPercent(), (std::array{c.shown1, c.shown2}))
            << c.team1 << " against " << c.team2;
    }
}

TEST(MatchResultPossession, AlwaysAddsUpToAHundredAndStaysWithinAPointOfTheShare) {
    MatchResult result;
    for (int team1 = 0; team1 <= 60; ++team1) {
        for (int team2 = 0; team2 <= 60; ++team2) {
            result.ballPossession = {0, team1, team2};
            const auto [shown1, shown2] = result.PossessionInPercent();
            ASSERT_EQ(shown1 + shown2, 100) << team1 << " against " << team2;
            // Without possession there is no share to compare with, and the division below would
            // be 0 by 0. The sum of 100 is still checked for this pair.
            if (team1 + team2 == 0) continue;
            const double share1 = 100.0 * team1 / (team1 + team2);
            ASSERT_LT(std::abs(shown1 - share1), 1.0) << team1 << " against " << team2;
        }
    }
}

// Gives each test a user's team of 60 and an opponent of 70. The prize, XP and trophy tests rely
// on home being the selected team and on the difference of 10.
class Progression : public DataTest {
protected:
    Progression() {
        Profile().selectedTeam1 = &home;
        home.goal = 60;
        away.goal = 70;
    }
    static GameModeDefinition* Mode(GameMode mode) { return Profile().GetGameModeDefinition(mode); }

    // Both references are bound by these initializers before the constructor's body runs, so the
    // body can already use them.
    TeamDefinition& home = AddTeam();
    TeamDefinition& away = AddTeam();
};

// QuickGame stores values that are in range, League stores some that are not, and Season stores
// none. The last two must both load as Normal, 4 minutes and kits 0 and 0.
TEST_F(MatchOptions, AreKeptPerModeAndOutOfRangeOnesFallBack) {
    const auto load = [](GameMode mode) {
        Profile().LoadGameOptionsForGameMode(*Profile().GetGameModeDefinition(mode));
        return std::tuple(Profile().GetSelectedDifficultyStringRepresentation(),
                          Profile().GetAbsoluteMatchTime(), Profile().gameSettingTeamColors);
    };
    const auto store = [](GameMode mode, int difficulty, int time, std::array<int, 2> kits) {
        Profile().gameSettingDifficultyLevel = difficulty;
        Profile().gameSettingMatchTime = time;
        Profile().gameSettingTeamColors = kits;
        Profile().SaveGameOptionsForGameMode(*Profile().GetGameModeDefinition(mode));
    };
    store(GameMode::QuickGame, 3, 4, {5, 1});
    store(GameMode::League, 4, -1, {6, -1});
    Restart();
    const std::tuple defaults("Normal", 4.0f, std::array{0, 0});
    EXPECT_EQ(load(GameMode::QuickGame), std::tuple("Pro", 16.0f, std::array{5, 1}));
    // League is loaded straight after QuickGame, so values left over from that load, such as Pro
    // and 16 minutes, would show up here.
    EXPECT_EQ(load(GameMode::League), defaults);
    EXPECT_EQ(load(GameMode::Season), defaults);
}

// The limit starts at 5 and grows by 2 with each increase. The step from 11 has no effect, which
// is why 11 is expected twice.
TEST_F(MatchTuning, SlideFoulLimitGrowsToItsCapUntilTheNextMatch) {
    Profile().gameSettingMatchTime = 4;
    for (const int limit : {5, 7, 9, 11, 11}) {
        EXPECT_EQ(Profile().GetSlideFoulLimit(), limit);
        Profile().IncreaseSlideFoulLimit();
    }
    // The key TimeSetting4 belongs to the match time of 4 set above. After the reset its 2
    // replaces both the grown limit of 11 and the built-in 5.
    ReceiveTitleData({{"GameConfiguration", R"({"SlideFoulLimit": {"TimeSetting4": 2}})"}});
    Profile().ResetCloudSettings();
    EXPECT_EQ(Profile().GetSlideFoulLimit(), 2);
}

TEST_F(MatchTuning, ZeroInTitleDataKeepsTheBuiltInValue) {
    EXPECT_TRUE(Profile().GetForceFirstTutorial());
    EXPECT_EQ(Profile().ShowEnergyItems(), 5);
    ReceiveTitleData(
        {{"GameConfiguration",
          R"({"DefendTimeScale": {"Level2": 0, "Level3": 0.5}, "GameSpeedShift": {"Pro": 1}})"}});
    // Level2 is given as 0, so the scale stays 1. The speed shift names only Pro, so level 2 keeps
    // its default.
    Profile().gameSettingDifficultyLevel = 2;
    EXPECT_EQ(Profile().GetDefendTimeScale(), 1);
    EXPECT_EQ(Profile().GetGameSpeedShift(), Defs::kDefaultGameSpeedHard);
    EXPECT_EQ(Profile().GetSeasonIncreaseDifficultyScale(), 1);

    Profile().ResetCloudSettings();
    // Level 7 and time 99 lie beyond the tables. The numeric getters then use the highest entry,
    // here Level3 with 0.5, Pro with 1, and 16 minutes, while the name of the level becomes None.
    Profile().gameSettingDifficultyLevel = 7;
    Profile().gameSettingMatchTime = 99;
    EXPECT_EQ(Profile().GetDefendTimeScale(), 0.5f);
    EXPECT_EQ(Profile().GetGameSpeedShift(), 1);
    EXPECT_EQ(Profile().GetAbsoluteMatchTime(), 16);
    EXPECT_EQ(Profile().GetSelectedDifficultyStringRepresentation(), "None");
}

TEST_F(MatchTuning, BeginnersMeetFewerSpecialCharacters) {
    Profile().gameSettingDifficultyLevel = 2;
    // The pairs sit on both sides of each limit: none up to 5 games, one from 6, two from 10, and
    // from 13 the full 3 of this level.
    for (const auto& [games, amount] :
         {std::pair(5, 0), {6, 1}, {9, 1}, {10, 2}, {12, 2}, {13, 3}}) {
        Account().userProfile.userStatistics["GamesPlayed"] = games;
        EXPECT_EQ(Profile().GetRandomSpecialCharactersAmount(), amount) << games << " games";
    }
    // With the profile reset and the account logged out, the amounts below come out in full,
    // without the cut for few games.
    Account().userProfile.Reset();
    Account().loggedIn = false;
    // A 0 keeps the built-in amount, and a negative one fields none.
    ReceiveTitleData({{"GameConfiguration",
                       R"({"RandomSpecialCharactersAmount": {"Level0": 0, "Level1": -1,
                                                             "Level2": 40}})"}});
    // Level2 asks for 40 and is held to the size of a team. Level 3 has no entry and keeps its 3.
    for (const auto& [difficulty, amount] :
         {std::pair(0, 2), {1, 0}, {2, kPlayersPerTeam}, {3, 3}}) {
        Profile().gameSettingDifficultyLevel = difficulty;
        EXPECT_EQ(Profile().GetRandomSpecialCharactersAmount(), amount) << "level " << difficulty;
    }
}

TEST_F(Ranks, FollowTitleDataAndLeadToTheLeaguesTournament) {
    RankDefinition& ranks = Profile().rankDefinition;
    // A league ends before its rankTo: rank 2 is already Senior. Rank 3 has no further league to
    // move to and stays in Senior.
    ranks.leagues = {{.rankTo = 2, .name = "Rookie"}, {.rankTo = 3, .name = "Senior"}};
    ReceiveTitleData(
        {{"XP", "[0, 100, 200, 50]"}, {"Tournaments", R"({"LeagueSenior": {"ShortName": "S"}})"}});
    struct Case {
        int xp, rank, gained, required;
        double progress;
        const char* league;
    };
    // The XP list holds the cost of each step, not totals: rank 2 starts at 100 and rank 3 at 100
    // + 200 = 300. So 150 XP is 50 into a step of 200, or 0.25, and 900 is 600 past the last rank.
    // The closing 50, smaller than the entry before it, adds no rank.
    for (const auto c : {Case{0, 1, 0, 100, 0, "Rookie"},
                         {99, 1, 99, 100, 0.99, "Rookie"},
                         {150, 2, 50, 200, 0.25, "Senior"},
                         {900, 3, 600, 0, 1, "Senior"},
                         {-5, 0, -5, 0, 0, "Rookie"}}) {
        const RankInfo info = ranks.GetRankInfo(c.xp);
        EXPECT_EQ(std::tie(info.rank, info.xpRelativeToRank, info.xpRequiredForNextRank,
                           info.xpRequiredForNextRankPercent, info.league.name),
                  std::tie(c.rank, c.gained, c.required, c.progress, c.league));
    }
    // Title data holds a tournament for LeagueSenior only. The account finds it once its XP
    // reaches 100, the first value of rank 2.
    EXPECT_EQ(ranks.GetTournamentForLeague(), nullptr);
    Account().userProfile.userStatistics["XP"] = 100;
    EXPECT_EQ(ranks.GetTournamentForLeague()->ShortName, "S");

    // Title data without an XP entry leaves the ranks as they were. A list that begins with 500
    // must still give rank 1 to an account with no XP.
    ReceiveTitleData({});
    EXPECT_EQ(ranks.maxRank(), 3);
    ReceiveTitleData({{"XP", "[500]"}});
    EXPECT_EQ(ranks.xpToRank(0), 1);
}

TEST_F(Progression, PaysByDifficultyAndStrengthInWholeSteps) {
    // The first division gets its prize of 1001 and XP of 203 from the Divisions entry. The second
    // has no entry there and starts from the initial amounts of the Division rules.
    const auto* listed = &AddDivision({});
    const auto* unlisted = &AddDivision({.id = "Other"});
    // The user's team is 10 weaker, and of skill 60: both scales give 1.5.
    const std::string match = R"("FactorDifficulty": [0.5, 1, 2, 3], "MinStatsDifference": -20,
        "MaxStatsDifference": 20, "MinStatsDifferenceFactor": 1.75, "MaxStatsDifferenceFactor": 0.75)";
    const std::string season = R"("FactorDifficulty": [1, 2], "MinStats": 80, "MaxStats": 200,
        "MinStatsFactor": 1.5, "MaxStatsFactor": 1)";
    ReceiveTitleData(
        {{"Divisions", R"({"Test": {"Prize": 1001, "XP": 203}})"},
         {"PrizeCalculation", R"({"QuickGame": {"InitialPrizeMoney": 158.6, "Rounder": 50, )" +
                                  match + R"(}, "Division": {"InitialPrizeMoney": 333.9, )" +
                                  season + "}}"},
         {"XPCalculation", R"({"Online": {"InitialXP": 42}, "QuickGame": {"InitialXP": 79.6, )" +
                               match + R"(}, "Division": {"InitialXP": 101, )" + season + "}}"}});
    Profile().selectedBet = 70;
    EventConfiguration event;
    event.Prize = 900;
    event.XP = 33;

    struct Case {
        GameMode mode;
        const DivisionDefinition* division;
        int teams, difficulty, prize, xp;
    };
    using enum GameMode;
    int row = 0;
    // Initial amounts lose their fraction before the factors apply: 333.9 becomes 333, times 2 and
    // 1.5 is 999. Match prizes then drop to a multiple of 50 and XP to one of 5, so 158 * 1.5 =
    // 237 pays 200, and 79 * 1.5 = 118.5 gives 115. Difficulty -1 counts like 1, and 9 like the
    // last entry. Online pays twice the bet of 70.
    for (const auto c : {Case{QuickGame, nullptr, 2, 1, 200, 115},
                         {QuickGame, nullptr, 2, -1, 200, 115},
                         {League, listed, 2, 2, 450, 235},
                         {QuickGame, nullptr, 2, 9, 700, 355},
                         {QuickGame, nullptr, 1, 1, 0, 0},
                         {League, listed, 0, 1, 1001, 203},
                         {Season, listed, 1, 0, 1501, 300},
                         {Worldcup, unlisted, 1, 1, 999, 300},
                         {Online, nullptr, 2, 1, 140, 42},
                         {Event, nullptr, 2, 1, 900, 33}}) {
        // The number of teams picks the rule: two teams make a match, one alone is paid by the
        // season scale, and none gives the division's plain amounts.
        const auto* first = c.teams > 0 ? &home : nullptr;
        const auto* second = c.teams > 1 ? &away : nullptr;
        const auto* given = c.mode == Event ? &event : nullptr;
        SCOPED_TRACE(row++);
        EXPECT_EQ(
            Profile().GetPrize(Mode(c.mode), given, c.division, first, second, c.difficulty, false),
            c.prize);
        EXPECT_EQ(Profile().GetXP(Mode(c.mode), given, c.division, first, second, c.difficulty),
                  c.xp);
    }
    // With the last argument true, the online match pays the bet once instead of twice.
    EXPECT_EQ(Profile().GetPrize(Mode(Online), nullptr, nullptr, &home, &away, 1, true), 70);
    Profile().matchResults.didGiveUp = true;
    EXPECT_EQ(Profile().GetXP(Mode(QuickGame), nullptr, nullptr, &home, &away, 1), 0);
}

TEST_F(Progression, PaysNothingWithoutItsRules) {
    for (const char* rules : {"", "{}"}) {
        ReceiveTitleData({{"PrizeCalculation", rules}, {"XPCalculation", rules}});
        // Walks through each mode of the profile with neither event nor division, so both methods
        // have to cope with null for these as well as with rules that name no mode.
        for (const auto* mode : Profile().gameModeDefinitions) {
            EXPECT_EQ(Profile().GetXP(mode, nullptr, nullptr, &home, &away, 1), 0) << mode->name;
            EXPECT_EQ(Profile().GetPrize(mode, nullptr, nullptr, &home, &away, 1, false), 0)
                << mode->name;
        }
    }
}

TEST_F(Progression, AsksForATrophyWhenTheMatchCouldHaveWonIt) {
    using enum TrophyUnlock;
    struct Case {
        TrophyUnlock type;
        int goalsFor, goalsAgainst, rank;
        bool asked;
    };
    auto& trophy = AddItem<TrophyDefinition>("trophy");
    trophy.parameter = "5";
    // Goals count in a lost match too, but a draw is no win. Master needs a rank above 50,
    // whatever the score. WinsDaily is refused here despite the win, and is asked for below once
    // an event is selected.
    for (const auto c : {Case{GoalsOverall, 1, 4, 1, true},
                         {GoalsInGame, 0, 0, 1, false},
                         {WinsOverall, 2, 2, 1, false},
                         {WinsDaily, 1, 0, 1, false},
                         {WinDivision, 1, 0, 1, false},
                         {Master, 1, 0, 50, false},
                         {Master, 0, 1, 51, true},
                         {WinGame, 1, 0, 1, true}}) {
        trophy.type = c.type;
        Profile().matchResults.score = {0, c.goalsFor, c.goalsAgainst};
        EXPECT_EQ(Profile().IsTrophyUnlockable(trophy, c.rank), c.asked)
            << static_cast<int>(c.type);
    }

    // The score is still the 1:0 of the table's last row, so the checks below differ only in
    // event, difficulty, team and parameter.
    const auto asked = [&] { return Profile().IsTrophyUnlockable(trophy, 1); };
    trophy.type = WinsDaily;
    trophy.difficulty = TrophyDifficulty::Hard;
    Profile().selectedEventConfiguration = std::make_shared<EventConfiguration>();
    Profile().gameSettingDifficultyLevel = 1;
    EXPECT_FALSE(asked());
    Profile().gameSettingDifficultyLevel = 3;
    trophy.team = &away;
    EXPECT_FALSE(asked());
    trophy.team = &home;
    EXPECT_TRUE(asked());
    EXPECT_EQ(Profile().GetTrophyUnlockInfo(trophy).dump(), R"({"ItemId":"trophy","WinsDaily":5})");
    // The parameter is text that has to read as a number, as 5 did above. Otherwise the trophy is
    // not asked for, even with all other conditions met.
    trophy.parameter = "many";
    EXPECT_FALSE(asked());
}

TEST_F(Progression, MovesNewlyWonTrophiesToTheFrontAndCountsTheMissingOnes) {
    auto& list = Profile().trophyDefinitions;
    list.clear();
    for (const char* id : {"old", "locked", "new1", "master", "new2"}) {
        list.push_back(&AddItem<TrophyDefinition>(id));
    }
    // Sorting reorders the list itself, so this copy keeps the positions by which the checks name
    // the trophies.
    const auto before = list;
    // Given in the order old, new1, new2, the trophies come out reversed at the front, while
    // locked and master follow in their old order.
    for (const int won : {0, 2, 4}) Give(*list[won], "a");
    Profile().SortTrophiesUnlocked();
    EXPECT_THAT(list, ElementsAre(before[4], before[2], before[0], before[1], before[3]));

    // Two of the five trophies are missing, locked and the master itself. The master does not
    // count itself, so 1 is lacking.
    before[3]->type = TrophyUnlock::Master;
    EXPECT_EQ(Profile().GetTrophyUnlockInfo(*before[3])["Lack"], 1);
}

}  // namespace
}  // namespace dravelin
