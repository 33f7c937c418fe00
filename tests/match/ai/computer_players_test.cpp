/*
 * Stages one decision of a computer-steered figure at a time, on a match with no humans, and
 * checks the fields it leaves behind. A test clears the pitch with Field, or with Attack when
 * somebody is to have the ball, sets by hand the timers and counts that matter, then mostly calls
 * a single step of Game directly instead of letting the match run. The rows of a table share one
 * Game, so each must be staged afresh. Rules that involve luck go through Share, which repeats the
 * staging with the step.
 */
#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/rules/ground.h"
#include "support/staged_match.h"

namespace dravelin {
namespace {

// A figure and its spot on the ground: x runs from goal to goal, z across the pitch. Team 2
// follows team 1 by 11, so 20 is its counterpart of 9, and 0 and 11 are the keepers.
struct Placed {
    int who;
    float x, z;
};

// The first half, so team 1 (figures 0 to 10) attacks towards +x. Nobody is steered.
struct ComputerPlayers : testing::Test {
    // Only those figures take part, beside the keepers on their lines. The ball is nobody's.
    void Field(const std::vector<Placed>& figures) {
        // Everyone goes back to his base position and out of play first, so nobody placed by an
        // earlier row stays in the way. This has to come before the placing below, which it would
        // undo.
        for (Stick* figure : game.stick) {
            figure->resetStats();
            figure->active = IsKeeper(*figure);
            figure->runDir = Vec2(0);
            figure->curSpeed = figure->defend = figure->interceptCnt = 0;
            PlaceFigure(game, figure->KI, figure->basePos);
        }
        for (const Placed& placed : figures) {
            game.stick[placed.who]->active = true;
            PlaceFigure(game, placed.who, OnGround(placed.x, placed.z));
        }
        // This clears who has the ball but does not move it; a test follows up with GiveBall or
        // Launch.
        game.hasBall = game.hadBall = game.getBall = kNobody;
    }

    // The same, and the first of them has held the ball for that long.
    Stick& Attack(const std::vector<Placed>& figures, float seconds) {
        Field(figures);
        const Placed& carrier = figures.front();
        GiveBall(game, carrier.who, OnGround(carrier.x, carrier.z));
        // Set after GiveBall, so that these times stand whatever the giving did to them.
        game.timeBall = ball.flyTime = seconds;
        game.evalRun = 0;
        return *game.HasBall();
    }

    void Launch(Vec3 from, Vec3 velocity) {
        ball.Reset(from.x, from.y, from.z);
        ball.SetAcceleration(velocity.x, velocity.y, velocity.z);
        // Speed counts along the ground only: {40, 12, 0} gives 40, whatever its climb.
        ball.speed = glm::length(OnGround(velocity));
    }

    // How often a trial that depends on luck comes out true, from 0 to 1.
    static float Share(const std::function<bool()>& trial) {
        constexpr int kTrials = 400;
        int hits = 0;
        for (int i = 0; i < kTrials; ++i) hits += trial();
        // Comparing the result with exactly 1 or 0 demands that all 400 trials agree, as a single
        // stray one already gives 0.9975.
        return static_cast<float>(hits) / kTrials;
    }

    // Members are built in this order: the match is staged on the driver, and the ball is taken
    // from the match.
    GameDriver driver;
    Game& game = StageMatch(driver, {.humans = 0});
    Ball& ball = *game.ball;
};

TEST_F(ComputerPlayers, ChooseTheirReceiver) {
    struct Case {
        const char* rule;
        std::vector<Placed> figures;
        int receiver;
        bool goesLong = false;
        bool cross = false;
    };
    // Neighbouring rows enclose the limits. In "farthest in range" the mate 40 ahead gets the ball
    // and the one 50 ahead does not. A passer at z 20 crosses, to the mate at z -5 rather than 9;
    // from z 17 he plays the ordinary pass to the nearest mate, 9.
    const Case cases[] = {
        {"nearest ahead", {{6, 0, 0}, {5, -5, 0}, {8, 20, 0}, {9, 10, 0}}, 9},
        {"nearest ahead, team 2", {{17, 0, 0}, {16, 5, 0}, {19, -20, 0}, {20, -10, 0}}, 20},
        {"not too near", {{6, 0, 0}, {8, 4, 0}, {9, 10, 0}}, 9},
        {"lower slot in a tie", {{6, 0, 0}, {8, 10, 5}, {9, 10, -5}}, 8},
        {"not from midfield to a defender", {{6, 0, 0}, {2, 6, 0}, {9, 20, 0}}, 9},
        {"from a forward to anyone", {{9, 0, 0}, {2, 6, 0}, {8, 20, 0}}, 2, true},
        {"farthest in range", {{6, -20, 0}, {5, -10, 0}, {2, 20, 0}, {9, 30, 0}}, 2, true},
        {"back, skipping no line", {{2, 0, 0}, {9, -5, 0}, {6, -15, 0}}, 6},
        {"never the keeper", {{2, -45, 0}}, kNobody},
        {"most central",
         {{8, 30, 20}, {2, 45, 0}, {6, 35, 0}, {9, 40, 9}, {10, 45, -5}},
         10,
         false,
         true},
        {"no cross from the middle", {{8, 30, 17}, {9, 40, 9}, {10, 45, -5}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Stick& passer = Attack(c.figures, 1);
        passer.passingAttribute = c.goesLong ? 2 : 0;
        game.DoShotPass(passer.KI, Game::PASS_);
        EXPECT_EQ(game.hasBall, kNobody);
        // The ball is on its way: nobody has it, and getBall names the one who is to receive it.
        EXPECT_EQ(game.getBall, c.receiver);
        EXPECT_EQ(game.header, c.cross);
    }
}

TEST_F(ComputerPlayers, ShootPassOrKeepTheBall) {
    struct Case {
        const char* rule;
        std::vector<Placed> figures;
        float held;
        int decision;
    };
    // After four seconds no carrier looks for a new way any more.
    const Case cases[] = {
        {"in range", {{9, 37, 17}}, 4, Game::SHOT_},
        {"in range, team 2", {{20, -37, 0}}, 4, Game::SHOT_},
        {"not yet settled", {{9, 37, 0}}, 0.1f, 0},
        {"out of range", {{9, 20, 0}}, 4, 0},
        {"no angle", {{9, 52, 8}}, 4, 0},
        {"keeper off his line", {{9, 0, 0}, {11, 44, 0}}, 4, Game::SHOT_},
        {"a mate ahead", {{6, 0, 0}, {9, 1, 20}}, 4, Game::PASS_},
        {"a mate behind", {{6, 0, 0}, {9, -1, 20}}, 4, 0},
        {"by the corner flag", {{8, 43, 19}}, 4, Game::PASS_},
        {"a keeper waits", {{0, -50, 0}}, 1.4f, 0},
    };
    for (const Case& c : cases) {
        const auto decides = [&] {
            // Staged anew in each trial, so that a decision cannot lean on what the trial before
            // left. A result of 0 means that he keeps the ball.
            return game.RunWithBall(Attack(c.figures, c.held).KI) == c.decision;
        };
        EXPECT_EQ(Share(decides), 1) << c.rule;
    }
}

// A close-up and its "SHOT ON GOAL" banner follow the shooter; only a ball that has left his foot
// or his head makes him one, and then the statistics count the shot too.
TEST_F(ComputerPlayers, OnlyABallThatLeavesTheFootOrHeadNamesAShooter) {
    const auto& shots = game.pp->matchResults.shotsOnGoal;

    Field({{9, 40, 0}});
    // The ball is 6 short of him at speed 30, about 0.2 seconds away, so he jumps before he can
    // meet it.
    Launch({34, 4.5f, 0}, {30, 0, 0});
    game.header = true;
    game.getBall = 9;
    game.RunReceive(9);
    ASSERT_EQ(game.stick[9]->kick, 2) << "he goes up for the cross";
    EXPECT_EQ(game.lastShot, kNobody) << "a header that has not met the ball";

    Stick& striker = Attack({{9, 37, 0}}, 4);
    const int before = shots[1];
    game.DoShotPass(9, Game::SHOT_);
    ASSERT_EQ(striker.kick, 1);
    EXPECT_EQ(game.lastShot, kNobody) << "a kick still winding up";
    // Moves the kick on by hand; the call with 0 then carries on the shot already begun instead of
    // ordering another.
    striker.timer = 0.2f;
    game.DoShotPass(9, 0);
    EXPECT_EQ(game.lastShot, 9);
    EXPECT_EQ(shots[1], before + 1);
}

TEST_F(ComputerPlayers, DribbleTheMostDirectWayThatIsFree) {
    struct Case {
        const char* rule;
        std::vector<Placed> figures;
        Vec2 target;
    };
    const Case cases[] = {
        {"straight on", {{9, 0, 0}}, {18, 0}},
        {"straight on, team 2", {{20, 0, 0}}, {-18, 0}},
        {"round an opponent", {{9, 0, 0}, {13, 8, 1}}, {13.2f, -9}},
        {"a defender holds back", {{2, 13, 0}}, {23.2f, 12.6f}},
        {"towards the goal", {{9, 35, 10}}, {50.6f, 1.6f}},
        {"a step aside", {{9, 0, 0}, {13, 0, 2}}, {18, -8}},
    };
    game.calculatedDifficultyLevel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // With a holding time of -1 he neither shoots nor passes, even at 35, so what counts is
        // the way he picks in runTo.
        Stick& carrier = Attack(c.figures, -1);
        EXPECT_EQ(game.RunWithBall(carrier.KI), 0);
        EXPECT_NEAR(carrier.runTo.x, c.target.x, 0.01f);
        EXPECT_NEAR(carrier.runTo.z, c.target.y, 0.01f);
    }
}

TEST_F(ComputerPlayers, AForwardPushedOutOfHisZoneGetsTheWholePushFromItsEdge) {
    // His zone ends at 30, and an attack pushes him on by 12 to 18.
    Attack({{6, 0, 0}, {9, 20, 0}, {12, 53, 0}}, 1);
    ball.SetX(0);
    game.stick[9]->timerEvalRun = 1;
    game.RunNoBall(9);
    // From the edge, 30 + 12 = 42 to 30 + 18 = 48. Counted from where he stands, at 20, the push
    // would end between 32 and 38.
    EXPECT_NEAR(game.stick[9]->runTo.x, 45, 3);
}

TEST_F(ComputerPlayers, ASlideIsAFoulByItsPlaceAndTheTeamsRecord) {
    struct Case {
        const char* rule;
        Placed slider;
        bool reachesLimit;
        bool foul;
        int redCards = 0;
        Out out = Out::NotSet;
    };
    const Case cases[] = {
        {"own area", {13, 40, 0}, false, true},
        {"own area, team 1", {2, -40, 0}, false, true},
        {"the other area", {13, -40, 0}, false, false},
        {"beside the own area", {13, 40, 21}, true, false},
        {"midfield, under the limit", {13, 20, 0}, false, false},
        {"midfield, at the limit", {13, 20, 0}, true, true},
        {"a keeper", {11, 40, 0}, true, false},
        {"booked, one mate sent off", {13, 0, 0}, true, true, 1},
        {"booked, two mates sent off", {13, 0, 0}, true, false, 2},
        {"the ball is out", {13, 0, 31}, true, false, 0, Out::Throwin2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Stick& slider = *game.stick[c.slider.who];
        const int team = Index(slider.team);
        const int victim = Game::FigureOf(Opponent(slider.team), 9);
        // The victim carries the ball on the slider's very spot, so the slide is sure to reach
        // him.
        Attack({{victim, c.slider.x, c.slider.z}, c.slider}, 1);
        const int limit = game.pp->GetSlideFoulLimit();
        // The slide under test adds one: from limit - 1 it reaches the limit, from limit - 2 it
        // stays one below.
        game.teamSlides[team] = limit - (c.reachesLimit ? 1 : 2);
        game.teamRedCards[team] = c.redCards;
        game.foul = Team::NotSet;
        game.out_ = c.out;
        slider.stat_cards = 1;
        slider.doSlide();

        game.Intercept(slider.KI);
        // He goes down and loses the ball in each row, foul or not; a foul also sets the team's
        // count back to 0.
        EXPECT_TRUE(game.stick[victim]->faint);
        EXPECT_EQ(game.hasBall, kNobody);
        EXPECT_EQ(game.foul, c.foul ? slider.team : Team::NotSet);
        EXPECT_EQ(game.teamSlides[team] == 0, c.foul);
    }
}

TEST_F(ComputerPlayers, AKeeperCatchesParriesOrMissesByHeightAndSpeed) {
    struct Case {
        float height, speed;
        float touched, caught;
    };
    game.stick[11]->goaltendingAttribute = 0.8f;
    // Touched but not caught is a parry: at speed 40 he holds about 0.4 of the balls, at height 4
    // none, and at 4.4 he does not reach them.
    for (auto c : {Case{1, 30, 1, 1}, {1, 40, 1, 0.4f}, {4, 30, 1, 0}, {4.4f, 30, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", speed " << c.speed);
        const auto shoot = [&] {
            Field({});
            Launch({52, c.height, 0}, {c.speed, 0, 0});
            game.getBall = 11;
            game.goalieDelay = 1;
            game.RunReceive(11);
        };
        EXPECT_EQ(Share([&] { return shoot(), game.getBall == kNobody; }), c.touched);
        // 400 trials at 0.4 scatter by about 0.025, so 0.08 leaves room for more than three times
        // that.
        EXPECT_NEAR(Share([&] { return shoot(), game.hasBall == 11; }), c.caught, 0.08f);
    }
}

TEST_F(ComputerPlayers, AKeeperDivesOnceHeHasReactedAndTheBallIsNear) {
    struct Case {
        float from, delay;
        bool runs, dives;
    };
    for (auto c : {Case{45, 0, true, true}, {45, 0.2f, false, false}, {30, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", delay " << c.delay);
        Field({});
        Launch({c.from, 1, 4}, {40, 12, 0});
        game.getBall = 11;
        game.goalieDelay = c.delay;
        game.RunReceive(11);
        // The ball flies straight along z 4, so a keeper who has reacted runs to 4, while one
        // still waiting keeps 0.
        EXPECT_EQ(game.stick[11]->runTo.z, c.runs ? 4 : 0);
        EXPECT_EQ(game.stick[11]->goaljump != 0, c.dives);
    }
}

TEST_F(ComputerPlayers, OneWhoStandsOverAStillBallTakesIt) {
    for (const int expected : {kNobody, 9}) {
        // The game is off while the ball settles and on again once getBall is set, so he meets a
        // ball already at rest, whether he was expected to take it or nobody was.
        game.SetEnabled(false);
        Field({{9, 10, 0}});
        Launch({10, Game::BALL_R, 0}, Vec3(0));
        driver.RunSeconds(0.5f);
        game.stick[9]->distanceToBall = 0;
        game.getBall = expected;
        game.SetEnabled(true);
        EXPECT_TRUE(driver.RunUntil([&] { return game.hasBall == 9; }, 120)) << expected;
    }
}

}  // namespace
}  // namespace dravelin
