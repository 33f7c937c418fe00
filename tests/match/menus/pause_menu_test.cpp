/*
 * Plays the pause menu by key presses alone, in a match brought to open play by the base fixture.
 * The first test follows the focus through the question that guards giving up; the second checks
 * that a key pressed while the menu closes is not lost to the match.
 */
#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/menus/menu_pause.h"
#include "match/rules/global.h"
#include "platform/scene/scene_loader.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"
#include "support/open_play_test.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

class PauseMenu : public OpenPlayTest {
protected:
    bool PauseMenuIsCurrent() const {
        return game.global->menuManager->CurrentMenu.Get() == game.hud->menuPause;
    }
};

TEST_F(PauseMenu, GivingUpByKeysAsksFirstWithTheFocusOnPlayingOn) {
    PressAndWait(Key::Escape);
    ASSERT_TRUE(PauseMenuIsCurrent());
    EXPECT_EQ(Focused(), "RESUME");

    // The player walks the focus along to it on purpose; one more key only asks.
    ASSERT_NO_THROW(MoveFocusTo(driver, Key::Right, "GIVE UP"));
    PressAndWait(Key::Enter);
    ASSERT_TRUE(driver.Shows("Give up this match?"));
    EXPECT_EQ(Focused(), "PLAY ON");
    PressAndWait(Key::Enter);
    EXPECT_TRUE(PauseMenuIsCurrent());
    EXPECT_EQ(Focused(), "GIVE UP") << "back where the player left it";
    // Asking alone must leave the result untouched; the flag may turn true only after the dialog's
    // own button.
    EXPECT_FALSE(GameProfile::Instance()->matchResults.didGiveUp);

    // The cancel key plays on too; only the dialog's own GIVE UP leaves.
    PressAndWait(Key::Enter);
    PressAndWait(Key::Escape);
    // Escape closes just the dialog, so the menu beneath it is still the current one.
    EXPECT_TRUE(PauseMenuIsCurrent());
    PressAndWait(Key::Enter);
    ASSERT_NO_THROW(MoveFocusTo(driver, Key::Left, "GIVE UP"));
    driver.Press(Key::Enter);
    ASSERT_TRUE(driver.RunUntil([] { return InScene("Menu"); }));
    EXPECT_TRUE(GameProfile::Instance()->matchResults.didGiveUp);
}

TEST_F(PauseMenu, AKeyPressedAsTheMenuClosesReachesTheMatch) {
    // The rounds share one match, so each has to end with play running and J released.
    for (const int framesAfter : {1, 4, 10, 60}) {
        PressAndWait(Key::Escape);
        ASSERT_TRUE(PauseMenuIsCurrent());
        driver.Press(Key::Escape);
        driver.RunFrames(framesAfter);
        // Held down rather than tapped, so that the key is still down when the joypad is read two
        // frames later.
        driver.KeyDown(Key::J);
        driver.RunFrames(2);
        EXPECT_TRUE(game.joypad->data[0].ButtonPush(kPassButton))
            << "pressed " << framesAfter << " frames after resuming";
        driver.KeyUp(Key::J);
        driver.RunSeconds(1);
    }
}

}  // namespace
}  // namespace dravelin
