/*
 * Checks the rules by writing the game's state directly and letting the running match decide what
 * follows. Helpers send a ball out, stage a foul or push the clock past the end of a period; the
 * tests then step frames until a flag changes and read the restart, the score or the figure with
 * the ball. Figures 0 to 10 are team 1 and 11 to 21 team 2, the first of each being the keeper,
 * and per-team arrays are indexed by team number. Frame limits on the waits turn a match that
 * hangs into a failed test.
 */
#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/shootout.h"
#include "platform/canvas/text/text.h"
#include "platform/render/drawables/skinned_drawable.h"
#include "support/match_watch.h"

namespace dravelin {
namespace {

// Without human players the restarts are taken with no key press from the test.
constexpr MatchSetup kDemo{.humans = 0};

// Sends a loose ball from just inside a line, last touched by that figure.
void Launch(Game& game, int toucher, Vec3 from, Vec3 velocity) {
    // The keepers are out of the way.
    for (const int keeper : {0, 11}) PlaceFigure(game, keeper, {0, 0, -20});
    game.ball->Reset(from.x, from.y, from.z);
    // The previous position moves along with the ball, so that the jump to its new place does not
    // look like a path across a line.
    game.ball->pos3dPrev = from;
    game.ball->SetAcceleration(velocity.x, velocity.y, velocity.z);
    // Clears the last shot as well, so a test that wants the ball to count as a shot has to set it
    // after this call.
    game.hasBall = game.getBall = game.lastShot = kNobody;
    game.hadBall = toucher;
}

// Stages the foul by its result instead of a tackle. The foul flag holds the culprit's team, so
// the restart belongs to the other one.
void CommitFoul(Game& game, int culprit, Vec3 place) {
    PlaceFigure(game, culprit, place);
    game.foul = Game::TeamOf(culprit);
    game.foulStick = culprit;
    game.foulPos = place;
    game.timer = 0;
}

// Puts the clock six minutes past the period's length and waits for the end. A failed assertion in
// here leaves only this helper, and the calling test goes on.
void RunOutPeriod(GameDriver& driver, Game& game) {
    game.time = (Game::timeTable[game.period] + 6) * Game::kUnitsPerMinute;
    ASSERT_TRUE(driver.RunUntil([&] { return game.end != 0; }, 3000));
}

TEST(Shootout, EndsOnceTheTrailingTeamCannotCatchUp) {
    struct Case {
        int kick, home, away;
        bool over;
    };
    // The kick is the number taken so far, five for each team, with the home team first. After 5
    // kicks at 3-0 the visitors have three left and can still draw level; after 6 they have two
    // and cannot. At 2-3 after 9 the home team has used all five, while at 3-2 the visitors still
    // have one. After 11 the visitors have yet to answer.
    for (auto c : {Case{5, 3, 0, false},
                   {6, 3, 0, true},
                   {7, 1, 3, true},
                   {9, 3, 2, false},
                   {9, 2, 3, true},
                   {10, 4, 3, true},
                   {10, 4, 4, false},
                   {11, 5, 4, false}}) {
        EXPECT_EQ(IsShootoutWon(c.kick, c.home, c.away), c.over) << "kick " << c.kick;
    }
}

TEST(Shootout, TheForwardsAndThenTheMidfieldShootInTurn) {
    // Kick 0 is a penalty during play, and the first kick of a shoot-out before it is counted.
    const std::pair<int, int> kickAndSlot[] = {{0, 10}, {1, 10}, {2, 10},  {3, 9},   {4, 9},
                                               {9, 6},  {10, 6}, {11, 10}, {12, 10}, {21, 10}};
    for (const auto& [kick, slot] : kickAndSlot) {
        EXPECT_EQ(PenaltyTakerSlot(kick), slot) << "kick " << kick;
    }
}

TEST(Distance, SaturatesAndSurvivesAnyNumber) {
    // A bare game without a match is enough here, but its table has to be filled before the first
    // lookup.
    Game game;
    game.InitDistanceTable();
    // The exact root would be about 5.07; the result of 5 shows that the offsets are taken as 3
    // and 4.
    EXPECT_FLOAT_EQ(game.distance(0, 0, 3.05f, -4.05f), 5);
    // The z offset of 50 counts as about 44.9, since the root of 10 squared plus 44.9 squared is
    // 46. An x offset of 45 or more, even infinity or NaN, gives 63.5, the diagonal of a square
    // with sides of 44.9.
    EXPECT_NEAR(game.distance(0, 0, 10, 50), 46, 0.05f);
    for (const float far : {45.0f, 1e30f, INFINITY, NAN}) {
        EXPECT_NEAR(game.distance(0, 0, far, 0), 63.5f, 0.05f) << far;
    }
}

TEST(Lines, TheLastTouchAndThePlaceDecideTheRestartWhichIsThenTaken) {
    // Two rows can share a path and differ only in the toucher: out at x = +54, a ball last
    // touched by 9 of team 1 is a goal kick for team 2, and one touched by 13 of team 2 is a
    // corner for team 1. The fourth row passes between the posts, at z = 0, but too high for a
    // goal.
    struct Case {
        int toucher;
        Vec3 from, velocity;
        Out out;
        /// Where the restart puts the ball; an x of 0 stands for where it went out.
        Vec2 spot;
    };
    // In the first half team 1 attacks the goal at x = +54.
    const Case cases[] = {
        {9, {53, 1, 12}, {20, 0, 0}, Out::Goalkick2, {48, 7.2f}},
        {13, {53, 1, 12}, {20, 0, 0}, Out::Corner1, {53.4f, 29.4f}},
        {2, {-53, 1, -12}, {-20, 0, 0}, Out::Corner2, {-53.4f, -29.4f}},
        {9, {53, 5, 0}, {40, 3, 0}, Out::Goalkick2, {48, 7.2f}},
        {20, {-53, 1, 9}, {-20, 0, 0}, Out::Goalkick1, {-48, 7.2f}},
        {9, {10, 1, 29}, {0, 0, 20}, Out::Throwin2, {0, 34.2f}},
        {20, {10, 1, -29}, {0, 0, -20}, Out::Throwin1, {0, -34.2f}},
    };
    for (const Case& c : cases) {
        // The trace names the expected decision in the failure message, as the rows share the same
        // assertions.
        SCOPED_TRACE(static_cast<int>(c.out));
        GameDriver driver;
        Game& game = StartOpenPlay(driver, kDemo);
        Launch(game, c.toucher, c.from, c.velocity);
        ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.out_); }, 30));
        EXPECT_EQ(game.out_, c.out);
        ASSERT_TRUE(driver.RunUntil([&] { return game.isSpecial(); }));
        EXPECT_EQ(Game::TeamOf(game.hasBall), RestartingTeam(c.out));
        // A throw-in is taken where the ball went out, which is known only at run time, so its x
        // comes from the game.
        EXPECT_NEAR(game.ball->x(), c.spot.x ? c.spot.x : game.outPos.x, 0.1f);
        EXPECT_NEAR(game.ball->z(), c.spot.y, 0.1f);
        EXPECT_TRUE(driver.RunUntil([&] { return !game.isSpecial(); }, 1500));
    }
}

TEST(Lines, AShotOutOverBothLinesAtOnceIsAThrowInAndNothingElse) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    // It crosses the goal line and the touchline beside the corner flag in the same step.
    Launch(game, 9, {53.9f, 1, 30.25f}, {30, 0, 6});
    // Set after the launch, which clears it. The ball now counts as a shot by 9, and even so no
    // close-up of him may follow.
    game.lastShot = 9;
    ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.out_); }, 30));
    EXPECT_EQ(game.out_, Out::Throwin2);
    EXPECT_EQ(game.closeUpStick, kNobody);
    driver.RunSeconds(1);
    EXPECT_TRUE(driver.Shows("1. THROW-IN"));
}

TEST(Lines, ALobOutOverTheGoalLineIsNoShotOnGoalAndBringsNoCloseUp) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver);
    // Team 1 attacks the goal at x = +54, and this is farther out than a shot is taken from.
    GiveBall(game, 9, {10, 0, 12});
    driver.Press(Key::K, 6);
    // The ball has to leave the figure first; only then can it be moved to the goal line as the
    // same lob, still flying.
    ASSERT_TRUE(driver.RunUntil([&] { return game.hasBall == kNobody; }, 120));
    game.ball->Reset(53, 1, 12);
    game.ball->pos3dPrev = game.ball->Position();
    game.ball->SetAcceleration(20, 0, 0);
    ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.out_); }, 30));
    EXPECT_EQ(game.out_, Out::Goalkick2);
    // Leaves time for a message to appear, so that its absence means something.
    driver.RunSeconds(1.5f);
    EXPECT_FALSE(driver.Shows("ON GOAL"));
    EXPECT_EQ(game.pp->matchResults.shotsOnGoal[1], 0);
}

TEST(Lines, AGoalIsCreditedReplayedAndFollowedByTheOtherTeamsKickoff) {
    // Figure 9 scores for his own team and 13 puts the ball into his own goal. Both goals count
    // for team 1, but only 9 gets one on his personal record.
    for (const int scorer : {9, 13}) {
        GameDriver driver;
        Game& game = StartOpenPlay(driver, kDemo);
        Launch(game, scorer, {52, 1, 0}, {30, 0, 0});
        ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.replay); }));
        ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.kickoff); }));
        EXPECT_EQ(game.kickoff, Team::Team2);
        EXPECT_EQ(game.pp->matchResults.score, (std::array{0, 1, 0}));
        const bool ownGoal = scorer == 13;
        EXPECT_EQ(game.pp->matchResults.playerResult[scorer].score, ownGoal ? 0 : 1);
    }
}

TEST(Fouls, GiveAPenaltyOnlyInTheCulpritsOwnAreaAndTwoSendOff) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    const Stick& culprit = *game.stick[13];

    // Team 2 defends the goal at x = +54, so x = -45 is in the opponents' area and gives a free
    // kick and a first card. The same foul at x = +45 is in its own area, which gives a penalty,
    // and the second card sends him off.
    CommitFoul(game, 13, {-45, 0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return !IsSet(game.foul); }, 1500));
    EXPECT_EQ(game.freekick, Team::Team1);
    EXPECT_EQ(culprit.stat_cards, 1);
    // Play has to be running again before the next foul is staged, or it would fall into the free
    // kick.
    ASSERT_TRUE(driver.RunUntil([&] { return game.isGameRunning(); }, 1500));

    CommitFoul(game, 13, {45, 0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return !IsSet(game.foul); }, 1500));
    EXPECT_EQ(game.penalty, Team::Team1);
    EXPECT_FALSE(culprit.active);
    EXPECT_EQ(game.teamRedCards[2], 1);
    EXPECT_TRUE(driver.RunUntil([&] { return !IsSet(game.penalty); }, 1500));
}

TEST(Restarts, ATeamWithOneForwardLeftStillTakesThemAll) {
    // NotSet stands for the free kick, which comes from a foul by team 1 instead of a ball that
    // went out.
    for (const Out out : {Out::Throwin2, Out::Corner2, Out::Goalkick2, Out::NotSet}) {
        SCOPED_TRACE(static_cast<int>(out));
        GameDriver driver;
        Game& game = StartOpenPlay(driver, kDemo);
        // Leaves team 2 with its keeper, 11, and its last forward, 21. The keeper takes the goal
        // kick and the forward has to take everything else.
        for (Stick* figure : game.Slots(Team::Team2, 1, 9)) game.SendOff(*figure);
        game.out_ = out;
        game.outPos = {-20, 0, 31};
        if (!IsSet(out)) CommitFoul(game, 9, {0, 0, 10});

        ASSERT_TRUE(driver.RunUntil([&] { return !IsSet(game.out_) && !IsSet(game.foul); }, 1500));
        EXPECT_EQ(game.hasBall, out == Out::Goalkick2 ? 11 : 21);
        EXPECT_TRUE(driver.RunUntil([&] { return !game.isSpecial(); }, 1800));
    }
}

TEST(Restarts, NeverHandAHumanAFigureThatWasSentOff) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver);
    // Slots 1 and 4 to 6 stay on beside the keeper, so the restarts below find their usual takers
    // gone.
    for (const int slot : {2, 3, 7, 8, 9, 10}) game.SendOff(*game.stick[slot]);
    const auto steersOnlyActive = [&] {
        // Nobody is a valid entry, for a player who steers no figure at the moment.
        return std::ranges::all_of(
            game.hasCtrl, [&](int who) { return who == kNobody || game.stick[who]->active; });
    };
    EXPECT_TRUE(steersOnlyActive());

    // A goal by team 2 gives team 1, the human's, the kickoff, so the human has to be handed the
    // figure on the ball.
    game.goal = Team::Team2;
    game.PrepareKickoff();
    EXPECT_EQ(game.kickoff, Team::Team1);
    EXPECT_TRUE(game.HasBall()->active);
    EXPECT_EQ(game.hasCtrl[0], game.hasBall);
    EXPECT_TRUE(steersOnlyActive());

    // The defence of the corner falls to whoever is left beside the named centre-back.
    game.out_ = Out::Corner2;
    game.outPos = {-54.5f, 0, -20};
    game.PrepareCorner();
    EXPECT_EQ(Game::TeamOf(game.hasBall), Team::Team2);
    // Team 2 takes this corner, so the human defends it and must still be given someone to steer.
    EXPECT_NE(game.hasCtrl[0], kNobody);
    EXPECT_TRUE(steersOnlyActive());
}

TEST(Restarts, TheLastFieldPlayerTakesAPenaltyEvenIfHeHadTheBall) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    // Only the keeper, 11, and figure 12 are left, so there is nobody else to choose for the
    // penalty.
    for (Stick* figure : game.Slots(Team::Team2, 2)) game.SendOff(*figure);
    GiveBall(game, 12, {-40, 0, 0});
    // The flag names the team that fouled, so the penalty goes to team 2.
    game.foul = Team::Team1;
    game.PreparePenalty();
    EXPECT_EQ(game.hasBall, 12);
}

TEST(Restarts, AThrowThatNeverComesInIsGivenToTheOtherTeam) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    game.out_ = Out::Throwin1;
    game.outPos = {0, 0, 31};
    ASSERT_TRUE(driver.RunUntil([&] { return game.throwin == Out::ThrowinDone; }, 1500));
    // Once thrown, the ball is put back behind the touchline, as if it had never come in; the
    // throw then passes from team 1 to team 2.
    game.ball->Reset(10, 1, 34);
    EXPECT_TRUE(driver.RunUntil([&] { return game.out_ == Out::Throwin2; }));
}

// The shoot-out's kicks have a score of their own beside the match score, which the display
// keeps showing until the winner's one goal joins it.
TEST(Periods, ALevelCupTieGoesThroughExtraTimeToAShootoutThatCountsOneGoal) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    // Periods 1 and 2 are the halves, 3 and 4 extra time. The teams change ends each time, so the
    // side is -1 in odd periods and 1 in even ones.
    for (int period = 1; period <= 4; ++period) {
        ASSERT_TRUE(driver.RunUntil([&] { return game.period == period && game.start; }, 3000));
        EXPECT_EQ(game.side, period % 2 ? -1 : 1);
        // Set anew in each period, so that goals scored in play cannot decide the tie before the
        // shoot-out.
        game.Score(Team::Team1) = game.Score(Team::Team2) = 2;
        RunOutPeriod(driver, game);
        // The clock was pushed six minutes over the length, yet at the end it has to agree with
        // the added time.
        EXPECT_EQ(game.time, (Game::timeTable[period] + game.timeAdd) * Game::kUnitsPerMinute);
    }
    ASSERT_TRUE(driver.RunUntil([&] { return game.shootout != 0; }, 1200));
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            // Checked at every poll while the kicks go on, until two of them have gone in: the
            // match score must stay at 2-2 all that while.
            EXPECT_EQ(game.Score(Team::Team1) + game.Score(Team::Team2), 4);
            EXPECT_EQ(game.hud->labelScore->GetText(), "2 - 2");
            return game.shootoutGoals[1] + game.shootoutGoals[2] >= 2;
        },
        9000));
    ASSERT_TRUE(WatchMatch(driver, game).finished);
    // The period goes on counting during the shoot-out, which cannot be decided before its sixth
    // kick, at 3-0.
    EXPECT_GE(game.period, kShootoutPeriod + 5);
    EXPECT_EQ(game.Score(game.won), 3);
    EXPECT_EQ(game.Score(Opponent(game.won)), 2);
    EXPECT_EQ(game.pp->matchResults.shootoutGoals, game.shootoutGoals)
        << "the record keeps the kicks, so that the result can tell how the tie was decided";
}

// A loose ball keeps the half going past its end, before or after the added time is drawn.
TEST(Periods, TheClockNeverGoesBackWhenTheWhistleWaitedForALooseBall) {
    struct Case {
        int added;
        float minutes;
    };
    // The first case is past the end with no added time drawn yet, the second with two minutes
    // already drawn.
    for (const Case c : {Case{0, 49.5f}, {2, 47.5f}}) {
        SCOPED_TRACE(c.minutes);
        GameDriver driver;
        Game& game = StartOpenPlay(driver, kDemo);
        game.timeAdd = c.added;
        game.time = c.minutes * Game::kUnitsPerMinute;
        float last = game.time;
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                // Compares with the reading of the poll before, so even a single step back is
                // caught.
                EXPECT_GE(game.time, last);
                last = game.time;
                return game.end != 0;
            },
            3000));
        EXPECT_GE(game.time, (Game::timeTable[1] + game.timeAdd) * Game::kUnitsPerMinute);
        EXPECT_EQ(game.hud->labelTime->GetText(), FormatMatchClock(game.time, game.timeAdd));
    }
}

TEST(Periods, AHumanWhoOnlyPressesToGoOnPlaysThroughAShootoutToTheFinalWhistle) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.matchTime = 0});
    bool sawShootout = false;
    // A press is counted as two frames, and the limit ends the loop if the match never does.
    for (int frame = 0; game.endMatch < 4 && frame < 30000; frame += 2) {
        // The table of period lengths ends with the fourth period.
        if (game.period <= 4 && game.start && !game.end) {
            const float nearlyUp = (Game::timeTable[game.period] - 0.5f) * Game::kUnitsPerMinute;
            // Jumps to the last half minute of the period; the maximum keeps a clock that is
            // already later from being set back.
            game.time = std::max(game.time, nearlyUp);
            // Levels the score in periods 2 and 4, where a lead would end the match before the
            // shoot-out.
            if (game.period % 2 == 0) game.Score(Team::Team2) = game.Score(Team::Team1);
        }
        sawShootout |= game.shootout != 0;
        // Pass, shoot, skip and go on: the one button that a player may tap through it all.
        driver.Press(Key::J);
    }
    EXPECT_EQ(game.endMatch, 4);
    EXPECT_TRUE(sawShootout);
    // The shoot-out adds a single goal to a level score, so the difference has to be one.
    EXPECT_EQ(std::abs(game.Score(Team::Team1) - game.Score(Team::Team2)), 1);
}

TEST(Periods, AThrowInOrAGoalCutShortByTheWhistleLeavesNothingBehind) {
    for (const bool goal : {false, true}) {
        GameDriver driver;
        Game& game = StartOpenPlay(driver, kDemo);
        if (goal) {
            game.goal = Team::Team2;
        } else {
            game.out_ = Out::Throwin1;
            game.outPos = {0, 0, 31};
            // Waits until the thrower has the ball in his hands, the state that the whistle must
            // clear.
            ASSERT_TRUE(driver.RunUntil([&] { return game.HasBall()->holdingBall; }));
        }
        RunOutPeriod(driver, game);
        ASSERT_TRUE(driver.RunUntil([&] { return game.period == 2; }, 700));
        // A goal by team 2 that was left over would give this kickoff to team 1.
        EXPECT_EQ(game.kickoff, Team::Team2);
        EXPECT_TRUE(std::ranges::none_of(game.stick, &Stick::holdingBall));
    }
}

TEST(Restarts, OneThatIsAbandonedInItsRunUpDoesNotBlockTheNext) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    // Leaves the button as a broken-off run-up would, since the next throw must not wait on it.
    game.lastButtonPushed = 1;
    game.out_ = Out::Throwin1;
    game.outPos = {0, 0, 31};
    EXPECT_TRUE(driver.RunUntil([&] { return game.throwin == Out::ThrowinDone; }, 1500));
}

TEST(Periods, TheInvaderComesOnAtHalfTimeOnlyWhenTheHomeTeamIsThreeAhead) {
    for (const int lead : {2, 3}) {
        GameDriver driver;
        Game& game = StartOpenPlay(driver, kDemo);
        game.Score(Team::Team1) = lead;
        RunOutPeriod(driver, game);
        // The first look comes at the end of the half and the second after play has resumed, by
        // when the invader must be gone again.
        EXPECT_EQ(game.flitzer->GetNode().IsActive(), lead == 3);
        ASSERT_TRUE(driver.RunUntil([&] { return game.period == 2; }, 700));
        EXPECT_FALSE(game.flitzer->GetNode().IsActive());
    }
}

TEST(Periods, TheSecondHalfKicksOffWithABannerSayingWhichWayThePlayerNowAttacks) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver);
    RunOutPeriod(driver, game);
    // With a human in the match, half-time waits for a key, so J is tapped until the second half
    // begins, sixty times at most.
    for (int tries = 0; tries < 60 && game.period == 1; ++tries) {
        driver.RunFrames(10);
        driver.Press(Key::J, 2);
    }
    ASSERT_EQ(game.period, 2);
    const PanelOverlay& banner = *game.hud->panelOverlay;
    EXPECT_TRUE(banner.Visible());
    EXPECT_EQ(banner.labelTextMain->GetText(), "SECOND HALF");
    // The screen's left is -x.
    ASSERT_LT(game.AttackSign(Team::Team1), 0);
    EXPECT_EQ(banner.labelTextSub->GetText(), "YOU NOW ATTACK TO THE LEFT");
}

TEST(WholeMatch, EveryKindRunsToItsEnd) {
    const std::pair<const char*, MatchSetup> kinds[] = {
        {"shoot-out", {.mode = GameMode::Shootout, .humans = 0}},
        {"tutorial", {.mode = GameMode::Tutorial, .difficulty = 0, .matchTime = 0, .humans = 0}},
        {"five a side", {.matchTime = 0, .humans = 0, .smallPitch = true}},
    };
    for (const auto& [name, setup] : kinds) {
        GameDriver driver;
        // An empty fault means that the watcher followed the match to its end and found nothing
        // wrong.
        EXPECT_EQ(WatchMatch(driver, StartMatch(driver, setup)).fault, "") << name;
    }
}

TEST(WholeMatch, OneSeedGivesOneMatchWhetherOrNotItIsDrawn) {
    const auto play = [](std::uint64_t seed, bool drawn) {
        GameDriver driver({.seed = seed});
        Game& game = StartOpenPlay(driver, {.matchTime = 0, .humans = 0});
        // Drawing a picture must not touch anything that the match depends on, such as its random
        // numbers, or the two runs with seed 5 would part.
        if (drawn) driver.Screenshot();
        const MatchWatch watch = WatchMatch(driver, game);
        EXPECT_EQ(watch.fault, "");
        return watch.stateHash;
    };
    const auto first = play(5, false);
    EXPECT_EQ(play(5, true), first);
    // Without this, a hash that ignored the match would pass as well.
    EXPECT_NE(play(6, false), first);
}

TEST(WholeMatch, NothingIsDecidedWhileItIsPaused) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, kDemo);
    driver.RunFrames(200);
    Time::SetScale(0);
    // One frame is run after the change of scale, so that the state is taken with the pause
    // already in force.
    driver.RunFrames();
    const MatchResult before = game.pp->matchResults;
    const Vec3 ball = game.ball->Position(), velocity = game.ball->Velocity();
    driver.RunFrames(600);
    EXPECT_EQ(game.pp->matchResults.ballPossession, before.ballPossession);
    EXPECT_EQ(game.ball->Position(), ball);
    EXPECT_EQ(game.ball->Velocity(), velocity);
}

TEST(Referee, WearsAColourThatNeitherTeamWears) {
    struct Case {
        const char *home, *away;
        // A pointer to a member, because the materials belong to the content that is loaded with
        // the match; it is applied to that content in the check.
        MaterialRef GameContent::*kit;
    };
    // The home side plays in its first kit and the visitors in their second.
    const Case cases[] = {
        {"GER", "BRA", &GameContent::refereeYellow}, {"BRA", "GER", &GameContent::refereePink},
        {"BRA", "UKR", &GameContent::refereeGray},   {"SCO", "CMR", &GameContent::refereePink},
        {"GER", "CMR", &GameContent::refereeGray},
    };
    for (const Case& c : cases) {
        GameDriver driver;
        const Game& game = StartMatch(driver, {.home = c.home, .away = c.away});
        EXPECT_EQ(game.referee->skinnedMeshRenderer->SharedMaterial(), game.pp->*c.kit)
            << c.home << " against " << c.away;
    }
}

TEST(Attributes, ComeFromDifficultyRatingsAndThePlayersLevel) {
    GameDriver driver;
    // The level has to be set before the match starts, since the attributes are worked out from
    // it.
    GameProfile::Instance()->playerLevel = 100;
    const Game& game = StartMatch(driver, {.difficulty = 1});
    EXPECT_FLOAT_EQ(game.calculatedDifficultyLevel, 2);

    // With a rating of 50 the attack is 0.25 + 0.3 = 0.55, and the speed is 0.4 * 0.55 + 0.6 =
    // 0.82.
    const float attack = 0.25f + game.pp->selectedTeam1->offense * 0.006f;
    EXPECT_NEAR(game.stick[9]->shootingAttribute, attack, 1e-5f);
    EXPECT_NEAR(game.stick[9]->speedAttribute, 0.4f * attack + 0.6f, 1e-5f);
    const auto defenders = game.Slots(Team::Team2, 1, 7);
    // Picks the first defender who is no special character, as the plain formula is expected only
    // of him. Defenders go by the defence rating, where 50 would give 0.75.
    const Stick* plain = *std::ranges::find(defenders, false, &Stick::isSpecialCharacter);
    EXPECT_NEAR(plain->passingAttribute, 0.45f + game.pp->selectedTeam2->defense * 0.006f, 1e-5f);
}

}  // namespace
}  // namespace dravelin
