// In a shoot-out the display tells a player which kicks and saves are his, and how to make them.

#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "match/control/joypad.h"
#include "match/hud/broadcast_style.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/hud/shootout_hint.h"
#include "platform/canvas/ui_rect.h"
#include "platform/system/screen.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

// Plays simulated shoot-outs and checks when the kick and save hints appear, what they say, how
// the taker's clock shrinks and where they sit on the screen. Apart from the test of the bare
// texts, the tests start a match through a GameDriver, advance it until a hint shows or the kick
// moves on, then compare the hint with the game's own timer, step and last button. The waits have
// limits, so a shoot-out that stalls fails the test instead of hanging it.
constexpr MatchSetup kShootout{.mode = GameMode::Shootout, .difficulty = 0};
// The shapes run from 4:3 (960x720) to 7:3 (2240x960), since a layout that fits a wide screen can
// still collide on a narrow one.
constexpr std::array<Vec2i, 3> kScreens{{{960, 720}, {1136, 640}, {2240, 960}}};

bool Shows(const ShootoutHint& hint) { return hint.bar->IsActive(); }

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail the test 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The player of the home side, at the keys, takes the odd kicks and keeps the even ones. He taps
// Shoot as soon as the hint tells him to, and the kick is his, not one played for him.
TEST(ShootoutHints, TellThePlayerOfHisOwnKicksAndSavesOnceAPressCounts) {
    GameDriver driver;
    Game& game = StartMatch(driver, kShootout);
    // A key is pressed before the first kick because the texts expected below name keyboard
    // controls.
    driver.Press(Key::Up);
    const HUD& hud = *game.hud;
    int kicks = 0, saves = 0;
    while (game.shootout <= 4 && !game.endMatch) {
        // The third condition ends the wait after the last kick, when no further hint needs to
        // come; the check below then leaves the loop.
        ASSERT_TRUE(driver.RunUntil(
            [&] { return Shows(*hud.kickHint) || Shows(*hud.saveHint) || game.shootout > 4; },
            3000));
        if (game.shootout > 4) break;
        const bool ours = game.penalty == Team::Team1;
        // A hint belongs to step 1 only: the step reaches 2 or more once the ball is struck and
        // returns to 0 before the next round of this loop.
        ASSERT_EQ(game.penaltyStep, 1);
        if (!ours) {
            // The other side's taker may kick at any moment now; the keeper is the player's.
            EXPECT_FALSE(Shows(*hud.kickHint));
            EXPECT_TRUE(
                driver.Shows("YOUR SAVE: HOLD <color=#B8F135>UP</color> OR "
                             "<color=#B8F135>DOWN</color> TO DIVE"));
            ASSERT_TRUE(driver.RunUntil([&] { return game.penaltyStep >= 2; }, 600));
            EXPECT_FALSE(Shows(*hud.saveHint)) << "the kick is struck";
            ++saves;
        } else {
            EXPECT_FALSE(Shows(*hud.saveHint));
            EXPECT_GT(game.timer, Game::kTakerSettleSeconds) << "a press would still be lost";
            // Together with the line above, this leaves a window of a tenth of a second after the
            // taker has settled, so the hint may come neither early nor late.
            EXPECT_LT(game.timer, Game::kTakerSettleSeconds + 0.1f) << "shown late";
            EXPECT_TRUE(driver.Shows("YOUR KICK: TAP <color=#B8F135>K</color> TO SHOOT"));
            driver.Press(Key::K, 12);
            EXPECT_EQ(game.lastButtonPushed, kShootButton) << "not Pass, played for him later";
            EXPECT_FALSE(Shows(*hud.kickHint)) << "the press is taken";
            ASSERT_TRUE(driver.RunUntil([&] { return game.penaltyStep >= 2; }, 120));
            ++kicks;
        }
        ASSERT_TRUE(driver.RunUntil([&] { return game.penaltyStep == 0; }, 600));
    }
    // Two of each proves that both branches ran; a match that ended early would leave the loop
    // quietly and be caught here.
    EXPECT_EQ(kicks, 2);
    EXPECT_EQ(saves, 2);
}

TEST(ShootoutHints, NameTheControlsOfEachDevice) {
    using Role = ShootoutHint::Role;
    struct Case {
        Role role;
        ControlDevice device;
        const char* control;
    };
    // The first entry spells out Case so that the list's type can be deduced; the others may then
    // use bare braces. The angle brackets in the expected words match the ends of the colour tags
    // around a control, so the word must be highlighted, not merely present.
    for (const Case c : {Case{Role::Taker, ControlDevice::Touch, ">SHOOT<"},
                         {Role::Taker, ControlDevice::Keyboard, ">K<"},
                         {Role::Taker, ControlDevice::Gamepad, ">B<"},
                         {Role::Keeper, ControlDevice::Touch, ">STICK<"},
                         {Role::Keeper, ControlDevice::Keyboard, ">DOWN<"},
                         {Role::Keeper, ControlDevice::Gamepad, ">STICK<"}}) {
        const std::string text = ShootoutHint::TextFor(c.role, c.device);
        EXPECT_NE(text.find(c.control), std::string::npos) << text;
        // Position 0 means that the text opens with the title, not just that it contains it.
        EXPECT_EQ(text.find(c.role == Role::Taker ? "YOUR KICK" : "YOUR SAVE"), 0U) << text;
    }
}

TEST(ShootoutHints, NeverShowWhenTheComputerPlaysBothSides) {
    GameDriver driver;
    Game& game = StartMatch(driver, {.mode = GameMode::Shootout, .humans = 0});
    for (int frame = 0; frame < 6000 && game.shootout <= 4; ++frame) {
        driver.RunFrames();
        ASSERT_FALSE(Shows(*game.hud->kickHint) || Shows(*game.hud->saveHint)) << game.shootout;
    }
    // Without this, a shoot-out that never got going would pass, having had no hint to show.
    EXPECT_GT(game.shootout, 4);
}

// The player does not press. His time runs down, and warns in its last seconds; the kick is then
// played for him when it always was.
TEST(ShootoutHints, TheTakersClockRunsDownToTheKickPlayedForHim) {
    GameDriver driver;
    Game& game = StartMatch(driver, kShootout);
    const ShootoutHint& hint = *game.hud->kickHint;
    ASSERT_TRUE(driver.RunUntil([&] { return Shows(hint); }, 3000));
    EXPECT_GT(hint.TimeLeft(), 0.95f);
    EXPECT_FALSE(hint.IsHurrying());
    // The full width is taken as the clock starts, so that later widths can be compared as a
    // ratio, whatever the screen size.
    const float wide = UiRect::Of(hint.clock->GetNode()).ScreenRect().Size().x;
    driver.RunSeconds(4);
    // After 4 of 9.5 seconds, 5.5 remain, so the bar should be about 0.58 of its first width, give
    // or take 0.05.
    EXPECT_NEAR(UiRect::Of(hint.clock->GetNode()).ScreenRect().Size().x / wide, 5.5f / 9.5f, 0.05f);
    EXPECT_EQ(hint.clock->GetColor(), broadcast::kLime);
    ASSERT_TRUE(driver.RunUntil([&] { return hint.IsHurrying(); }, 600));
    EXPECT_NEAR(game.timer, Game::kLongestHumanPause - ShootoutHint::kHurrySeconds, 0.05f);
    // The colour is read only after running on a little, so it need not change at the very moment
    // IsHurrying turns true.
    driver.RunFrames();
    EXPECT_EQ(hint.clock->GetColor(), broadcast::kCoral);
    ASSERT_TRUE(driver.RunUntil([&] { return game.lastButtonPushed != 0; }, 600));
    // Pass, not Shoot, marks a kick played for him, which is how the first test tells the two
    // apart.
    EXPECT_EQ(game.lastButtonPushed, kPassButton);
    EXPECT_GT(game.timer, Game::kLongestHumanPause);
    EXPECT_FALSE(Shows(hint));
}

class SizedShootout : public testing::TestWithParam<Vec2i> {};

// With the touch controls and a banner up, on the player's kick and on his save.
TEST_P(SizedShootout, TheHintTheBannerAndTheControlsNeverOverlap) {
    GameDriver driver{{.screenSize = GetParam()}};
    Game& game = StartMatch(driver, kShootout);
    HUD& hud = *game.hud;
    const Joypad& joypad = *game.joypad;
    // The size is read from the engine after the driver has started with this test's screen.
    const Rect screen({0, 0}, Vec2(Engine::Get<Screen>().size));
    // The kick comes first. Nothing is pressed, so on the second pass the wait also covers the
    // player's kick being played for him before the save hint appears.
    for (const ShootoutHint* hint : {hud.kickHint, hud.saveHint}) {
        ASSERT_TRUE(driver.RunUntil([&] { return Shows(*hint); }, 3000));
        hud.panelOverlay->Show(game.pp->selectedTeam2, "YELLOW CARD", "R. Almeida 10", -1);
        // Once it has slid in.
        driver.RunSeconds(1);
        // The hint must have outlasted the banner's slide, or the checks below would run without
        // it.
        ASSERT_TRUE(Shows(*hint));
        std::vector<Node*> shown;
        for (Node* node : {hint->bar, &hud.panelOverlay->GetNode(), &joypad.joyBack->GetNode(),
                           &joypad.button1go->GetNode(), &joypad.button2go->GetNode(),
                           &joypad.button3go->GetNode()}) {
            // Inactive controls are left out, as they take up no room on the display.
            if (node->IsActive()) shown.push_back(node);
        }
        ASSERT_GE(shown.size(), 3U) << "the hint, the banner and a touch control at least";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Rect drawn = DrawnScreenRect(*shown[i]);
            EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max)) << shown[i]->name;
            // Starting at i + 1 compares each pair once and never a node with itself: three nodes
            // give 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(Overlap(drawn, DrawnScreenRect(*shown[j])))
                    << shown[i]->name << " and " << shown[j]->name;
            }
        }
        hud.panelOverlay->Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, SizedShootout, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                             // Test names allow only letters, digits and underscores, so the sizes
                             // are joined with an x, as in 960x720.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace dravelin
