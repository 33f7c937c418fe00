// A person plays the match with nothing but the events of a device.

#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "platform/canvas/graphics/image.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

// NameOf finds a test's name by its place in the list given to INSTANTIATE_TEST_SUITE_P, so that
// list, the names and this order have to stay in step.
enum class Hands { Touch, Gamepad, Keyboard };

constexpr int kStriker = 9;
constexpr int kRival = 17;

/// Team 1 attacks towards +x.
class Playing : public testing::TestWithParam<Hands> {
protected:
    // The x of `way` leads along the pitch's x and its y along the pitch's z. The way holds until
    // the next call, so a test lets go of the stick with a zero. By touch the first call puts
    // finger 0 down and later ones only move it: (1, 0) is the right edge of the stick's base and
    // (0, 0) its centre, where the finger still rests.
    void Steer(Vec2 way) {
        if (GetParam() == Hands::Gamepad) return driver.SetLeftStick(pad, way);
        if (GetParam() == Hands::Touch) {
            const Rect base = game.joypad->joyBack->ScreenRect();
            const Vec2 at = base.Center() + way * base.Size() / 2.0f;
            return std::exchange(steering, true) ? driver.FingerMove(at) : driver.FingerDown(at);
        }
        // All four keys are sent at each call, so a key of the former way is released without a
        // step of its own. For (0, -1) only S exceeds 0.5 and goes down, while D, A and W go up.
        for (const auto& [key, along] :
             {std::pair{Key::D, way.x}, {Key::A, -way.x}, {Key::W, way.y}, {Key::S, -way.y}}) {
            driver.Send(KeyEvent{key, along > 0.5f});
        }
    }

    // Buttons count from 1, hence the index one lower. By touch the number also serves as the
    // finger's, which keeps fingers 1 to 3 apart from finger 0 on the stick.
    void Hold(int button, bool down) {
        const Joypad& joypad = *game.joypad;
        const int i = button - 1;
        if (GetParam() == Hands::Keyboard) {
            driver.Send(KeyEvent{std::array{Key::J, Key::K, Key::L}[i], down});
        } else if (GetParam() == Hands::Gamepad) {
            using enum GamepadButton;
            driver.Send(GamepadButtonEvent{pad, std::array{South, East, RightShoulder}[i], down});
        } else {
            const Image* drawn =
                std::array{joypad.button1go, joypad.button2go, joypad.button3go}[i];
            const Vec2 at = drawn->GetRect().ScreenRect().Center();
            down ? driver.FingerDown(at, button) : driver.FingerUp(at, button);
        }
    }

    // Six frames are short enough to count as a tap where a hold means something else, as in the
    // switching test below. The two frames after the release give the match time to act on it.
    void Press(int button, int frames = 6) {
        Hold(button, true);
        driver.RunFrames(frames);
        Hold(button, false);
        driver.RunFrames(2);
    }

    /// Everybody waits out of the way, until a test places them.
    void ClearThePitch() {
        // They line up a metre apart along one side, so figure 9 waits at x = -36, z = 27, away
        // from the places where the tests play.
        for (int who = 0; who < Game::sticks; ++who) PlaceFigure(game, who, {-45 + who, 0, 27});
    }

    const MatchResult& Result() const { return game.pp->matchResults; }

    GameDriver driver;
    // Members are set up in the order they are declared: the driver has to exist before a pad is
    // plugged in, and the pad is there before the match starts.
    int pad = GetParam() == Hands::Gamepad ? driver.PlugGamepad() : -1;
    Game& game = StartOpenPlay(driver);
    bool steering = false;
};

// Each run starts afresh from the centre spot, so the place reached after a second is also the
// distance covered.
TEST_P(Playing, RunsWhereTheStickPointsAndFasterWithSprint) {
    const Stick& striker = *game.stick[kStriker];
    const auto run = [&](Vec2 way) {
        ClearThePitch();
        GiveBall(game, kStriker, {0, 0, 0});
        Steer(way);
        driver.RunSeconds(1);
        return Vec2(striker.pos3d.x, striker.pos3d.z);
    };
    // A diagonal runs as fast as a straight line.
    for (const Vec2& way : {Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(1, 1),
                            Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 reached = run(way);
        // The dot product is the distance made along the wanted way: ending at (3, 3) for the way
        // (1, 1) gives about 4.2 and passes. The next check compares directions alone, and 0.9
        // allows some 25 degrees of drift.
        EXPECT_GT(glm::dot(reached, glm::normalize(way)), 4) << way.x << ", " << way.y;
        EXPECT_GT(glm::dot(glm::normalize(reached), glm::normalize(way)), 0.9f);
    }
    const float jogged = run({1, 0}).x;
    // The button stays down through the second run, which repeats the first one's way so that only
    // the sprint differs. Sprinting also draws on the figure's reserve, which therefore ends below
    // 1.
    Hold(kSpeedButton, true);
    EXPECT_GT(run({1, 0}).x, 1.1f * jogged);
    EXPECT_LT(striker.sprint, 1);
}

// The two mates stand equally far off on opposite sides, so nothing but the stick's direction can
// choose between them. A stick at (0, -1) points to z = -14, where 10 stands. Control goes over
// while the ball is still on its way, and the ball itself has 180 frames to arrive.
TEST_P(Playing, PassesAlongTheStickAndTakesOverTheReceiver) {
    ClearThePitch();
    PlaceFigure(game, 8, {0, 0, 14});
    PlaceFigure(game, 10, {0, 0, -14});
    GiveBall(game, kStriker, {0, 0, 0});
    Steer({0, -1});
    Press(kPassButton);
    EXPECT_EQ(game.hasCtrl[0], 10);
    // Let go before the ball arrives, or the way that aimed the pass would go on to steer the
    // receiver.
    Steer({0, 0});
    EXPECT_TRUE(driver.RunUntil([&] { return game.hasBall == 10; }, 180));
}

// The stick aimed the pass back; held on, it would run the keeper out of his area.
TEST_P(Playing, AKeeperGivenTheBallWaitsForTheStickToBeLetGoOrPushedAnotherWay) {
    const Stick& keeper = *game.stick[0];
    // `from` is a copy, so passing keeper.pos3d fixes the place where he stood at the call,
    // although `keeper` itself follows him as he moves.
    const auto ranSince = [&](Vec3 from, float seconds) {
        driver.RunSeconds(seconds);
        return glm::distance(keeper.pos3d, from);
    };
    ClearThePitch();
    PlaceFigure(game, 0, {-48, 0, 0});
    GiveBall(game, kStriker, {-48, 0, -10});
    // The striker stands at z = -10 and the keeper at z = 0, so +z aims the pass at him. The stick
    // is not touched again until he has held the ball for three seconds.
    Steer({0, 1});
    Press(kPassButton);
    ASSERT_EQ(game.hasCtrl[0], 0);
    ASSERT_TRUE(driver.RunUntil([&] { return game.hasBall == 0; }, 240));
    // He settles a step or two from where he took it, as with the stick let go; held on, it
    // would take him some 20 away.
    EXPECT_LT(ranSince(keeper.pos3d, 3), 3) << "the way held for the pass";

    Steer({1, 0});
    EXPECT_GT(ranSince(keeper.pos3d, 0.5f), 1.5f) << "pushed another way";
    // Centred for two frames, so that the match sees the stick let go. The same way as before then
    // counts as a new push.
    Steer({0, 0});
    driver.RunFrames(2);
    Steer({0, 1});
    EXPECT_GT(ranSince(keeper.pos3d, 0.5f), 1.5f) << "let go and pushed again";
}

// Holding for 36 frames or for a single one leaves control with the striker, while 24 frames hand
// it to figure 3.
TEST_P(Playing, SwitchesWithATapButNotWithAHold) {
    for (const auto& [frames, expected] : {std::pair{36, kStriker}, {1, kStriker}, {24, 3}}) {
        ClearThePitch();
        GiveBall(game, kRival, {20, 0, 0});
        game.SetCtrl(kStriker, true);
        Hold(kPassButton, true);
        driver.RunFrames(frames);
        // Both are placed just before the release, so that play cannot move them before the choice
        // is made. The keeper is the nearer, at 4 metres against 7, and yet 3 is expected: a
        // switch passes the keeper over. They are made selectable by hand because a figure outside
        // the camera's view is not.
        PlaceFigure(game, 0, game.ball->Position() - Vec3(4, 0, 0));
        PlaceFigure(game, 3, game.ball->Position() - Vec3(7, 0, 0));
        game.stick[0]->isSelectable = game.stick[3]->isSelectable = true;
        Hold(kPassButton, false);
        driver.RunFrames();
        EXPECT_EQ(game.hasCtrl[0], expected) << frames << " frames";
        driver.RunFrames(5);
    }
}

TEST_P(Playing, HoldingPassChasesTheCarrierAndLettingGoStops) {
    const Stick& striker = *game.stick[kStriker];
    const Stick& rival = *game.stick[kRival];
    const auto gap = [&] { return glm::distance(striker.pos3d, rival.pos3d); };
    // Returns the share of the first gap that is left after a second. The two start about 18.4
    // metres apart (12 along x and 14 along z), so 0.4 means closing to under 7.4 metres and 0.7
    // means staying more than 12.9 away.
    const auto chase = [&](bool held) {
        ClearThePitch();
        PlaceFigure(game, kStriker, {-6, 0, 14});
        GiveBall(game, kRival, {6, 0, 0});
        game.SetCtrl(kStriker, true);
        const float before = gap();
        Hold(kPassButton, held);
        driver.RunSeconds(1);
        return gap() / before;
    };
    EXPECT_GT(chase(false), 0.7f) << "left alone, the figure stays";
    EXPECT_LT(chase(true), 0.4f);
    EXPECT_EQ(game.hasCtrl[0], kStriker) << "a hold does not switch";
    // The metre and a half allowed below leaves room for slowing down, but not for half a second
    // of further chase.
    Hold(kPassButton, false);
    driver.RunFrames(2);
    const Vec3 stopped = striker.pos3d;
    driver.RunSeconds(0.5f);
    EXPECT_LT(glm::distance(striker.pos3d, stopped), 1.5f);
}

TEST_P(Playing, SlidesTheCarrierOffTheBall) {
    ClearThePitch();
    GiveBall(game, kRival, {10, 0, 0});
    // The carrier decides nothing, and so neither dodges nor passes.
    game.evalRun = 99;
    driver.RunSeconds(0.5f);
    // Taking the ball's own height off puts the figure on the ground, three metres behind the ball
    // along x. Without the ball, the shoot button makes it slide.
    PlaceFigure(game, 3, game.ball->Position() - Vec3(3, game.ball->y(), 0));
    game.SetCtrl(3, true);
    Press(kShootButton);
    EXPECT_TRUE(game.stick[3]->slide);
    EXPECT_TRUE(driver.RunUntil([&] { return game.stick[kRival]->faint != 0; }, 90));
}

TEST_P(Playing, TakesEverySetPiece) {
    struct Case {
        const char* name;
        std::function<void()> award;
        std::function<bool()> waits;
    };
    const auto out = [&](Out reason, Vec3 place) {
        // The award runs long after `out` has returned, so it must hold copies of the reason and
        // the place; references to them would dangle.
        return [=, this] { game.out_ = reason, game.outPos = place, game.timer = 9; };
    };
    const auto foul = [&](Vec3 place) {
        return [=, this] {
            game.foul = Team::Team2, game.foulStick = kRival, game.foulPos = place, game.timer = 9;
        };
    };
    // The free kick and the penalty are the same foul by Team 2 and differ only in where it
    // happens: x = 10 is open field, x = 45 lies in the penalty area.
    const Case cases[] = {
        {"throw-in", out(Out::Throwin1, {0, 0, 31}), [&] { return IsSet(game.throwin); }},
        {"corner", out(Out::Corner1, {55, 0, 9}), [&] { return IsSet(game.corner); }},
        {"goal kick", out(Out::Goalkick1, {-55, 0, 9}), [&] { return IsSet(game.goalkick); }},
        {"free kick", foul({10, 0, 5}), [&] { return IsSet(game.freekick); }},
        {"kick-off", [&] { game.PrepareKickoff(); }, [&] { return IsSet(game.kickoff); }},
        {"penalty", foul({45, 0, 5}), [&] { return IsSet(game.penalty); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveBall(game, kStriker, {0, 0, 0});
        c.award();
        ASSERT_TRUE(driver.RunUntil(c.waits));
        // Waiting until the timer is past 3 shows that the match leaves the set piece to the
        // player. Only then does the press prove that it was the player who took it.
        ASSERT_TRUE(driver.RunUntil([&] { return game.timer > 3; }, 1800));
        ASSERT_TRUE(c.waits()) << "it was taken without the player";
        Press(kPassButton);
        // Well before the ten seconds after which it would be taken for the player.
        ASSERT_TRUE(driver.RunUntil([&] { return !c.waits(); }, 240));
    }
}

TEST_P(Playing, ScoresAndSkipsOnToTheKickoff) {
    ClearThePitch();
    GiveBall(game, kStriker, {40, 0, 0});
    Steer({1, 0});
    Press(kShootButton);
    ASSERT_TRUE(driver.RunUntil([&] { return Result().score[1] == 1; }, 120));
    driver.RunSeconds(1);
    EXPECT_TRUE(driver.Shows("1 - 0"));

    // The first press cuts the celebration short and brings the replay, and the second ends the
    // replay. The kick-off then belongs to Team 2, which conceded.
    Press(kPassButton);
    driver.RunSeconds(1);
    EXPECT_TRUE(driver.Shows("REPLAY"));
    Press(kPassButton);
    EXPECT_EQ(game.kickoff, Team::Team2);
}

std::string NameOf(const testing::TestParamInfo<Hands>& info) {
    return std::array{"Touch", "Gamepad", "Keyboard"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(With, Playing,
                         testing::Values(Hands::Touch, Hands::Gamepad, Hands::Keyboard), NameOf);

/// Where the ball, as it flies off the foot, would cross the goal line that Team 1 attacks.
float CrossesGoalLineAt(GameDriver& driver, const Game& game) {
    // Tells a kick from a dribble by the ball's pace towards the goal.
    constexpr float kKicked = 5;
    const Ball& ball = *game.ball;
    EXPECT_TRUE(driver.RunUntil([&] { return ball.accX() > kKicked; }, 120));
    // Extends the ball's present course in a straight line: with 10 metres to go, 20 along x and 4
    // along z, it crosses 2 metres further along z. The failed wait above does not end the
    // function, so the lower bound keeps the division sound if no kick came.
    return ball.z() + ball.accZ() * (Game::HALFX - ball.x()) / std::max(ball.accX(), kKicked);
}

// A key on each axis leans the stick no further than a pad's stick pushed that way to its rim, so
// that the arrow keys aim a shot, and a penalty, at either corner alike.
TEST(ArrowKeys, TwoHeldAimInsideBothPosts) {
    for (const bool penalty : {false, true}) {
        for (const Key across : {Key::Up, Key::Down}) {
            SCOPED_TRACE(std::string(penalty ? "penalty " : "shot ") +
                         (across == Key::Up ? "up" : "down"));
            GameDriver driver;
            Game& game = StartOpenPlay(driver);
            for (int who = 0; who < Game::sticks; ++who) PlaceFigure(game, who, {-45 + who, 0, 27});
            GiveBall(game, kStriker, {42, 0, 0});
            // A shooter without spread, so that the ball goes where it was aimed.
            game.stick[kStriker]->shootingAttribute = 1.5f;
            if (penalty) {
                game.foul = Team::Team2, game.foulStick = kRival, game.foulPos = {45, 0, 5};
                ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.penalty); }));
                ASSERT_TRUE(driver.RunUntil([&] { return game.timer > 3; }, 1800));
            }
            // Both arrows are down for two frames before the shot, so that it is aimed with the
            // two together, and they stay down while K is held.
            driver.Send(KeyEvent{Key::Right, true});
            driver.Send(KeyEvent{across, true});
            driver.RunFrames(2);
            driver.Press(Key::K, 12);
            // Up aims at +z and Down at -z. Turning the sign makes the chosen corner positive, so
            // one pair of limits serves both.
            const float along = CrossesGoalLineAt(driver, game) * (across == Key::Up ? 1 : -1);
            // A ball's radius inside the post, the whole ball goes in. More than a third of the
            // way out, it was aimed at the corner and not at the middle.
            EXPECT_LT(along, Game::GOALZ - Game::BALL_R);
            EXPECT_GT(along, Game::GOALZ / 3);
        }
    }
}

TEST(TwoPlayers, EachSteersAFigureOfTheirOwnTeam) {
    GameDriver driver;
    const int first = driver.PlugGamepad(), second = driver.PlugGamepad();
    Game& game = StartOpenPlay(driver, {.humans = 2});
    GiveBall(game, kRival, {20, 0, 0});
    PlaceFigure(game, kStriker, {-10, 0, 0});
    // The striker has no ball, so control of him is set outright, while the second player steers
    // the rival who was given it.
    game.SetCtrl(kStriker, true);

    driver.SetLeftStick(first, {0, 1});
    driver.SetLeftStick(second, {0, -1});
    driver.RunSeconds(1);
    EXPECT_GT(game.stick[kStriker]->pos3d.z, 4);
    EXPECT_LT(game.stick[kRival]->pos3d.z, -4);

    // Only the second pad passes. The first player must keep the striker, for whom the same button
    // could have meant a switch.
    driver.Press(second, GamepadButton::South, 6);
    driver.RunFrames(2);
    EXPECT_NE(game.hasBall, kRival);
    EXPECT_EQ(game.hasCtrl[0], kStriker);
}

}  // namespace
}  // namespace dravelin
