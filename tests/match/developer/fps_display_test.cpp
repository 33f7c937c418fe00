/*
 * Clicks the debug overlay of a running match at fixed places on the driver's screen and checks
 * what the match does in answer. The fixture starts a debug build in open play without human
 * players, then takes a screenshot and runs three frames before a test clicks. One test stands
 * outside it and checks that a build without the debug flag has no overlay.
 */
#include "match/developer/fps_display.h"

#include <gtest/gtest.h>

#include "match/figure/stick.h"
#include "platform/scene/scene.h"
#include "support/match_watch.h"
#include "support/overlay_click.h"

namespace dravelin {
namespace {

// Where the buttons are on the driver's screen.
constexpr Vec2 kRestart{85, 73};
constexpr Vec2 kRemove8{85, 157};
constexpr Vec2 kSimWin{85, 269};
constexpr Vec2 kFoul{1050, 312};

struct MatchTestWindows : testing::Test {
    MatchTestWindows() {
        driver.Screenshot();
        driver.RunFrames(3);
    }

    GameDriver driver{{.game = {.debug = true}}};
    Game& game = StartOpenPlay(driver, {.humans = 0});
};

TEST(MatchOverlay, IsGoneUnlessTheBuildIsForDebugging) {
    GameDriver driver;
    StartMatch(driver);
    driver.RunFrames(2);
    EXPECT_EQ(FindComponent<FPSDisplay>(), nullptr);
}

TEST_F(MatchTestWindows, ASimulatedWinRunsToTheFinalWhistleWithFewerPlayers) {
    ClickOverlay(driver, kRemove8);
    EXPECT_TRUE(game.stick[5]->active && game.stick[13]->active);
    EXPECT_FALSE(game.stick[4]->active || game.stick[14]->active || game.stick[21]->active);

    ClickOverlay(driver, kSimWin);
    EXPECT_GT(game.Score(Team::Team1), game.Score(Team::Team2));
    const MatchWatch watch = WatchMatch(driver, game);
    EXPECT_TRUE(watch.finished) << watch.fault;
    EXPECT_LT(watch.frames, 60 * 60);
}

TEST_F(MatchTestWindows, AFoulIsChargedToAnOpponentOfWhoeverHadTheBall) {
    GiveBall(game, 9, {20, 0, 0});
    // Figure 9 of Team 1 has the ball, so both the charged team and the charged figure must be of
    // Team 2.
    ClickOverlay(driver, kFoul);
    EXPECT_EQ(game.foul, Team::Team2);
    EXPECT_EQ(Game::TeamOf(game.foulStick), Team::Team2);
}

TEST_F(MatchTestWindows, RestartLoadsAFreshMatch) {
    // The handle turns false once the old match is destroyed, which the plain reference `game`
    // cannot show; after the click that reference must not be used.
    const Handle<Game> old = game;
    ClickOverlay(driver, kRestart);
    EXPECT_TRUE(driver.RunUntil([&] { return !old && FindComponent<FPSDisplay>(); }));
    driver.RunFrames(30);
}

}  // namespace
}  // namespace dravelin
