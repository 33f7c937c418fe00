#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/input/input.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene_loader.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

bool InScene(std::string_view scene) { return Engine::Get<SceneLoader>().CurrentScene() == scene; }

/// Taps it once it can be tapped.
void TapWhenReady(GameDriver& game, std::string_view label, int frameLimit = 900) {
    ASSERT_TRUE(game.RunUntil([&] { return CanTap(label); }, frameLimit)) << label;
    game.Tap(label);
}

/// Waits for the tutorial match to kick off, and opens its pause menu.
void PauseTheTutorial(GameDriver& game) {
    ASSERT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }));
    ASSERT_TRUE(
        game.RunUntil([] { return Global::global() && Global::global()->game->start != 0; }, 3000));
    game.RunSeconds(2);
    game.Press(Key::Escape);
    game.RunSeconds(1);
}

// The whole road of a new player, as the player taps it: consent, the tutorial, a quick game, its
// pay-out, and all of it still there at the next start.
TEST(Journey, ANewPlayerGoesFromTheTitleThroughTheTutorialAndAQuickGameToThePrize) {
    GameDriver game(WithMenus());

    TapWhenReady(game, "ACCEPT");
    TapWhenReady(game, "I have read and accept the privacy policy");
    game.Tap("CONFIRM");
    TapWhenReady(game, "TUTORIAL");
    // Leaving the tutorial leads to the hub, past the title screen's gate.
    ASSERT_NO_FATAL_FAILURE(PauseTheTutorial(game));
    game.Tap("MENU");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Menu"); }));
    // The pass for the junior teams, earned by the tutorial; back at the hub, the welcome gift.
    TapWhenReady(game, "COLLECT");
    TapWhenReady(game, "QUICK GAME");
    game.RunSeconds(0.5f);
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("WELCOME TO THE CLUB!"); }));
    DismissPopups(game);
    TapWhenReady(game, "QUICK GAME");
    EXPECT_FALSE(game.Shows("PRIVACY POLICY"));

    TapWhenReady(game, "NEXT");
    TapWhenReady(game, "2 MIN");
    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }, 900));
    const int coinsBefore = PlayerAccount::Instance()->userProfile.coins();

    // The player only taps pass, which also goes on after each goal's replay, until full time.
    for (int second = 0; second < 20 * 60 && !CanTap("MENU"); ++second) {
        game.Press(Key::J);
        game.RunFrames(59);
    }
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

/// The text of the control that has the keyboard's focus.
std::string Focused() {
    const Node* node = GameEngineInput::Instance()->selectedObject();
    const Text* text = node ? node->GetInChildren<Text>() : nullptr;
    return text ? text->GetText() : "";
}

/// Presses `key` until the focus is on `label`.
void MoveFocusTo(GameDriver& game, Key key, std::string_view label) {
    for (int press = 0; press < 8 && Focused() != label; ++press) {
        game.Press(key);
        game.RunSeconds(0.3f);
    }
    ASSERT_EQ(Focused(), label);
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
    ASSERT_NO_FATAL_FAILURE(PauseTheTutorial(game));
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
