/*
 * Checks the match camera during play and after a goal, then the intro with its cards of top
 * players. The camera tests stage a match and call MoveCamera by hand, so that the figures stay as
 * they were set while the view moves. The card layout is tested as plain numbers without a match.
 * The last test plays a real intro, pressing a key to skip, and looks at the state in which it
 * hands over to the kickoff.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "match/camera/camera_move.h"
#include "match/camera/cameras.h"
#include "match/camera/top_players.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "platform/canvas/text/text.h"
#include "support/staged_match.h"

namespace dravelin {
namespace {

// Indices into game.stick, which also serve as hadBall, lastShot and the place in the match
// results.
constexpr int kStriker = 9, kAwayDefender = 13;

TEST(MatchCamera, KeepsAnActivePresetAndBoundsItsLead) {
    GameDriver driver;
    Game& game = StageMatch(driver);
    CameraMove& camera = *game.cameraMove;

    game.ActivateCameraSetting(kGoalKickSetting);
    EXPECT_EQ(camera.basePos, Vec3(0, 110, -155));
    // A position that the preset would not give marks whether the second activation writes it
    // again.
    camera.basePos = Vec3(1, 2, 3);
    game.ActivateCameraSetting(kGoalKickSetting);
    EXPECT_EQ(camera.basePos, Vec3(1, 2, 3)) << "the active preset is not applied again";

    struct Case {
        int carrier;
        /// Along the way to the goal that the carrier's team attacks.
        float running;
        Out goalkick;
        /// Of the lead, towards the goal that the carrier's team attacks.
        float lead;
    };
    const Case cases[] = {
        {kAwayDefender, 1, Out::NotSet, 12},
        {kAwayDefender, 1, Out::Goalkick2, 18},
        // The user's carrier: the view closes in on him while he attacks, and leads otherwise.
        {kStriker, 1, Out::NotSet, 0},
        {kStriker, -1, Out::NotSet, 12},
    };
    for (const Case& c : cases) {
        Stick& carrier = *game.stick[c.carrier];
        // The side that a team attacks is a sign. Multiplying by it on the way in and again on the
        // way out keeps the expected leads independent of the ends: a team attacking towards
        // negative x and leading by 12 has a shift of -12, which counts as 12.
        const float forward = game.AttackSign(carrier.team);
        carrier.runDir = {c.running * forward, 0};
        game.hadBall = c.carrier;
        game.goalkick = c.goalkick;
        // Starting 6 behind the carrier makes the view travel in each case, even to a lead of 0,
        // so that a shift which never moves fails. The carriers share one game, and this also
        // wipes out the lead of the case before.
        game.cameraShiftX = -6 * forward;
        for (int frame = 0; frame < 120; ++frame) game.MoveCamera();
        EXPECT_NEAR(game.cameraShiftX * forward, c.lead, 1e-3f) << c.carrier << " " << c.running;
    }
}

TEST(MatchCamera, CreditsAGoalOnceAndAnOwnGoalToNobody) {
    GameDriver driver;
    Game& game = StageMatch(driver);
    PanelOverlay& banner = *game.hud->panelOverlay;
    // Both goals count for the first team, the own goal too, so the same camera is expected twice.
    const Camera* scoredAt =
        game.AttackSign(Team::Team1) > 0 ? game.cameraGoalRight : game.cameraGoalLeft;
    struct Case {
        int shooter;
        const char* banner;
        int credited;
    };
    for (const Case c :
         {Case{kStriker, "1. GOAL IN THIS MATCH", 1}, {kAwayDefender, "OWN GOAL", 0}}) {
        Stick& shooter = *game.stick[c.shooter];
        banner.Hide();
        // These three fields are what a goal leaves behind for the camera: who gets it, who
        // touched the ball last and the time since. They are set anew for the second case, which
        // runs in the same match.
        game.goal = Team::Team1;
        game.lastShot = c.shooter;
        game.timer = 0;
        // Three calls, since MoveCamera runs every frame while the goal stands: crediting on each
        // call would give the striker 3 goals instead of 1. The own goal must add neither a goal
        // nor a shot to the defender.
        for (int frame = 0; frame < 3; ++frame) game.MoveCamera();

        EXPECT_EQ(banner.labelTextMain->GetText(), c.banner);
        EXPECT_EQ(shooter.stat_goals, c.credited);
        EXPECT_EQ(shooter.stat_shots, c.credited);
        EXPECT_EQ(game.pp->matchResults.playerResult[c.shooter].score, c.credited);
        EXPECT_EQ(game.cameraMove->transformTo.Get(), &scoredAt->GetNode());
        EXPECT_TRUE(game.isRecording);
    }
    EXPECT_NE(game.stick[kAwayDefender]->emotion, 0) << "the unlucky defender reacts";

    // The replay takes what was recorded until two seconds after the goal.
    game.timer = 2.1f;
    game.MoveCamera();
    EXPECT_FALSE(game.isRecording);
}

// However many top players each side has, those shown stand in one row centred under the title,
// the home side's to the left, a card's width and more apart.
TEST(Intro, TheShownCardsMakeARowCentredUnderTheTitle) {
    for (int home = 0; home <= kCardsPerTeam; ++home) {
        for (int away = 0; away <= kCardsPerTeam; ++away) {
            // With no cards there is no first or last one to read below.
            if (home + away == 0) continue;
            const auto across = TopPlayerCardsAcross(home, away);
            std::vector<float> shown;
            // The home cards fill the first kCardsPerTeam places by rank, the away cards those
            // after them. The home side is read backwards because its best player stands next to
            // the middle: with two home cards, the order from the left is rank 1, rank 0, then the
            // away side's rank 0.
            for (int rank = home - 1; rank >= 0; --rank) shown.push_back(across[rank]);
            for (int rank = 0; rank < away; ++rank) shown.push_back(across[kCardsPerTeam + rank]);
            // The middle is at 0, so the outermost cards are mirror images. A single card is both
            // first and last, and must itself stand at 0.
            EXPECT_NEAR(shown.front() + shown.back(), 0, 1e-4f) << home << " " << away;
            for (std::size_t i = 1; i < shown.size(); ++i) {
                EXPECT_GT(shown[i] - shown[i - 1], 8) << home << " " << away << " " << i;
            }
        }
    }
    const auto full = TopPlayerCardsAcross(kCardsPerTeam, kCardsPerTeam);
    EXPECT_NEAR(full[0], -full[kCardsPerTeam], 1e-4f) << "both sides full: the middle between";
}

TEST(Intro, ASkipJumpsToTheCardsAndASecondOneToTheKickoff) {
    struct Case {
        const char* home;
        const char* away;
        bool cards;
    };
    // One pairing has top players to show and the other has none, which decides whether the first
    // skip stops at stage 4 or runs through to 0, the end of the intro.
    for (const Case c : {Case{"ALB", "KGM", true}, {"GER", "BRA", false}}) {
        GameDriver driver;
        Game& game = StartMatch(driver, {.home = c.home, .away = c.away});
        driver.RunSeconds(1);
        ASSERT_EQ(game.intro, 2) << "the fly-over";
        driver.Press(Key::J);
        driver.RunFrames(5);

        if (c.cards) {
            EXPECT_EQ(game.intro, 4) << c.home;
            EXPECT_TRUE(game.cameraTopPlayers->IsEnabled());
            // One side's list may be empty, but not both.
            EXPECT_FALSE(game.topList1.empty() && game.topList2.empty());
            // The pitch shows through the stage, so nobody may be left standing on it.
            EXPECT_FALSE(game.referee->visualParts->IsActiveSelf());
            // Without a key press the stage must not move on, so the second skip below is what
            // ends it.
            driver.RunSeconds(0.2f);
            EXPECT_EQ(game.intro, 4) << "the cards wait for the player";
            driver.Press(Key::J);
            driver.RunFrames(2);
        }
        // Without cards to show, the intro ends by itself.
        ASSERT_EQ(game.intro, 0) << c.home;
        EXPECT_TRUE(game.mainCamera->IsEnabled());
        EXPECT_FALSE(game.cameraTopPlayers->IsEnabled());
        for (const Stick* figure : game.stick) {
            EXPECT_FALSE(figure->poseMode);
            // The intro may have posed the figures elsewhere. At the end each has to be where he
            // is meant to go already, or he would be seen running to his place at the kickoff.
            EXPECT_NEAR(glm::distance(figure->pos3d, figure->runTo), 0, 0.5f) << figure->KI;
        }
        EXPECT_FALSE(game.referee->poseMode);
        EXPECT_TRUE(game.referee->visualParts->IsActiveSelf());
    }
}

}  // namespace
}  // namespace dravelin
