#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/input/input.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

// The whole road of a new player, as the player taps it: consent, the tutorial, a quick game, its
// pay-out, and all of it still there at the next start.
TEST(Journey, ANewPlayerGoesFromTheTitleThroughTheTutorialAndAQuickGameToThePrize) {
    GameDriver game(WithMenus());

    // Leaving the tutorial leads to the hub, past the title screen's gate.
    ReachTheHub(game);
    TapWhenReady(game, "QUICK GAME");
    EXPECT_FALSE(game.Shows("PRIVACY POLICY"));

    TapWhenReady(game, "NEXT");
    TapWhenReady(game, "2 MIN");
    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }, 900));
    const int coinsBefore = PlayerAccount::Instance()->userProfile.coins();

    PlayToTheWhistle(game);
    game.Tap("MENU");
    const MatchResult& result = GameProfile::Instance()->matchResults;
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("MATCH RESULT"); }, 900));
    TapWhenReady(game, "CONTINUE", 900);
    const int coinsAfter = PlayerAccount::Instance()->userProfile.coins();
    const bool won = result.score[1] > result.score[2];
    EXPECT_EQ(coinsAfter > coinsBefore, won) << result.score[1] << ":" << result.score[2];
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("QUICK GAME"); }));

    game.RunSeconds(1);
    game.Restart();
    TapWhenReady(game, "PLAY");
    EXPECT_FALSE(game.Shows("PRIVACY POLICY"));
    EXPECT_FALSE(game.Shows("BEFORE YOU PLAY"));
    EXPECT_EQ(PlayerAccount::Instance()->userProfile.coins(), coinsAfter);
}

/// Waits for the focus to come to `label`, then presses enter on it.
void EnterOn(GameDriver& game, std::string_view label, int frameLimit = 900) {
    ASSERT_TRUE(game.RunUntil([&] { return Focused() == label; }, frameLimit))
        << label << ", not " << Focused();
    game.RunSeconds(0.5f);
    game.Press(Key::Enter);
}

// The same road with the keyboard alone: each screen puts the focus where the player goes on.
TEST(Journey, TheKeyboardAloneLeadsFromTheConsentThroughTheTutorialToAQuickGame) {
    GameDriver game(WithMenus());

    EnterOn(game, "ACCEPT");
    EnterOn(game, "I have read and accept the privacy policy");
    MoveFocusTo(game, Key::Down, "READ THE POLICY");
    MoveFocusTo(game, Key::Right, "CONFIRM");
    game.Press(Key::Enter);
    // Not the quit button, which lies first on the screen.
    EnterOn(game, "TUTORIAL");
    PauseTheTutorial(game);
    MoveFocusTo(game, Key::Right, "MENU");
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return InScene("Menu"); }));
    EnterOn(game, "COLLECT");
    EnterOn(game, "QUICK GAME");
    EnterOn(game, "NEXT");
    EnterOn(game, "PLAY");
    EXPECT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }, 900));
}

}  // namespace
}  // namespace dravelin
