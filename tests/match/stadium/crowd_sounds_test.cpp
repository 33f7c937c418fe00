/*
 * Checks the crowd's whistles and cheers and the festivities for a winner. Time is simulated by
 * calling the whistle check once for each frame, and cheers are called directly, so the counts and
 * timers on the game are all that has to be read.
 */
#include <gtest/gtest.h>

#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene.h"
#include "support/staged_match.h"

namespace dravelin {
namespace {

constexpr int kKeeper = 0, kDefender = 2, kForward = 9, kOtherDefender = 13;

/// Answers the whistles so far.
int HoldBall(Game& game, int who, float seconds) {
    game.hadBall = who;
    for (int frame = 0; frame < seconds * 60; ++frame) game.CheckCrowdWhistle();
    return game.crowdWhistlesDone;
}

TEST(CrowdSounds, TheCrowdWhistlesAtLongPossessionAtTheBackAndGrowsMorePatient) {
    GameDriver driver;
    Game& game = StageMatch(driver);
    game.isGameRunningCached = true;
    game.crowdWhistleTimer = 0;
    // Neither 19 seconds at the back nor 5 more with a forward bring a whistle; it comes once the
    // keeper has the ball. The second then needs between 23 and 24 seconds, the third between 26
    // and 28.
    EXPECT_EQ(HoldBall(game, kDefender, 19), 0);
    EXPECT_EQ(HoldBall(game, kForward, 5), 0);
    EXPECT_EQ(HoldBall(game, kKeeper, 0.1f), 1);
    EXPECT_EQ(HoldBall(game, kDefender, 23), 1);
    EXPECT_EQ(HoldBall(game, kDefender, 1), 2);

    // A change of possession begins the count anew, and so does a stoppage.
    HoldBall(game, kDefender, 20);
    // Twice 20 seconds would be enough for a whistle if the two teams' times were added up.
    EXPECT_EQ(HoldBall(game, kOtherDefender, 20), 2);
    game.isGameRunningCached = false;
    HoldBall(game, kOtherDefender, 0.1f);
    game.isGameRunningCached = true;
    EXPECT_EQ(HoldBall(game, kOtherDefender, 26), 2);
    EXPECT_EQ(HoldBall(game, kOtherDefender, 2), 3);
}

TEST(CrowdSounds, CheersAreDrawnByWeightAndDoNotOverlap) {
    GameDriver driver;
    Game& game = StageMatch(driver);
    game.stadiumAtmospheres = {{game.audioClipCrowdGoal, 100}, {game.audioClipCrowdAuuu, 300}};
    // The sum of the two weights, so the goal clip should come up in 100 of 400 draws, or about 50
    // of 200.
    game.atmospheresMaxRandom = 400;
    int rare = 0;
    for (int i = 0; i < 200; ++i) {
        game.PlayRandomCrowdCheer(true);
        // The block on further cheers lasts as long as the clip, which tells which one was drawn.
        rare += game.timeBeforeAllowAudioCheer == game.audioClipCrowdGoal->Length();
    }
    EXPECT_NEAR(rare, 50, 25);

    game.timeBeforeAllowAudioCheer = 0.1f;
    game.PlayRandomCrowdCheer(false);
    EXPECT_EQ(game.timeBeforeAllowAudioCheer, 0.1f);

    game.stadiumAtmospheres.clear();
    game.atmospheresMaxRandom = 0;
    game.PlayRandomCrowdCheer(true);
    EXPECT_EQ(game.timeBeforeAllowAudioCheer, 0.1f);
}

TEST(Festivities, ConfettiFallsOnceThereIsAWinner) {
    GameDriver driver;
    Game& game = StageMatch(driver);
    EXPECT_EQ(FindNode("Confetti"), nullptr);
    game.won = Team::Team1;
    driver.RunSeconds(1);
    ASSERT_NE(FindNode("Confetti"), nullptr);
    EXPECT_FALSE(FindNode("Confetti")->Get<ParticleEmitter>()->Particles().empty());
    EXPECT_NE(FindNode("Glitter"), nullptr);
}

}  // namespace
}  // namespace dravelin
