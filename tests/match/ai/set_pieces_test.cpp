#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/rules/ground.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

// With everybody but the taker sent off, a team still takes its restarts: there is nobody to play
// to, so the ball goes into space and nobody is expected to receive it.
TEST(SetPieces, ATeamWithNobodyToPlayToStillTakesItsRestarts) {
    struct Case {
        Out out;
        Vec3 place;
        /// The first slot sent off: the keeper takes goal kicks, a field player the others.
        int firstSentOff;
    };
    const Case cases[] = {
        {Out::Throwin1, {0, 0, 31}, 2},
        {Out::Corner1, {55, 0, 20}, 2},
        {Out::Goalkick1, {-55, 0, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.out));
        GameDriver driver;
        Game& game = StartOpenPlay(driver, {.humans = 0});
        for (Stick* figure : game.Slots(Team::Team1, c.firstSentOff)) game.SendOff(*figure);
        game.out_ = c.out;
        game.outPos = c.place;
        ASSERT_TRUE(driver.RunUntil([&] { return game.isSpecial(); }, 600));

        int receiver = 0;
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                receiver = c.out == Out::Throwin1 ? game.throwinPassTo : game.getBall;
                return game.hadBall != kNobody && game.hasBall == kNobody && game.ball->speed > 1;
            },
            1500));
        EXPECT_EQ(receiver, kNobody);
        EXPECT_TRUE(driver.RunUntil([&] { return !game.isSpecial(); }, 600));
    }
}

// One who was still meeting the ball as it went out holds it up for the throw, and so has nothing
// left to receive: he gets to his place and throws.
TEST(SetPieces, AThrowerWhoWasReceivingStillThrows) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.humans = 0});
    game.out_ = Out::Throwin1;
    game.outPos = {0, 0, 31};
    ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.throwin); }, 600));
    Stick& thrower = *game.HasBall();
    PlaceFigure(game, thrower.KI, game.ball->Position() + Vec3(1.5f, 0, 0));
    thrower.runTo = OnGround(0, 36);
    thrower.doReceive(false, false);
    EXPECT_TRUE(driver.RunUntil([&] { return game.throwin == Out::ThrowinDone; }, 900));
}

// A thrower knocked down beside the ball holds nothing while he lies there: the ball waits on the
// touchline for him, and the throw is still taken. Carried off by his falling hands, it would end
// up beyond the reach of the throw, which then never left them and held up the match for good.
TEST(SetPieces, AThrowerKnockedDownLeavesTheBallOnTheLineAndThrowsOnceUp) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.humans = 0});
    game.out_ = Out::Throwin2;
    game.outPos = {10, 0, 31};
    ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.throwin); }, 600));
    Stick& thrower = *game.HasBall();
    const Vec3 spot = game.ball->Position();
    PlaceFigure(game, thrower.KI, spot + Vec3(0, 0, -1));
    thrower.runDir = {0, -1};
    thrower.doFaint();
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            EXPECT_LT(glm::distance(OnGround(game.ball->Position()), OnGround(spot)), 0.5f);
            return !thrower.faint;
        },
        600));
    EXPECT_TRUE(driver.RunUntil([&] { return game.throwin == Out::ThrowinDone; }, 900));
}

}  // namespace
}  // namespace dravelin
