#include "match/control/joypad.h"

#include <gtest/gtest.h>

#include "framework/input/input.h"
#include "match/control/tutorial.h"
#include "match/hud/hud.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

/// In the intro, when the match resets no button and sprint does nothing.
class Buttons : public testing::Test {
protected:
    GameDriver driver;
    Game& game = StartMatch(driver);
    const JoypadData& slot = game.joypad->data[0];
};

TEST_F(Buttons, CountFramesFromThePressAndForFourAfterTheRelease) {
    std::vector<int> counters;
    for (int frame = 0; frame < 8; ++frame) {
        driver.Send(KeyEvent{Key::L, frame < 3});
        driver.RunFrames();
        counters.push_back(slot.button3);
    }
    EXPECT_EQ(counters, (std::vector{1, 2, 3, -1, -2, -3, -4, 0}));
    EXPECT_EQ(slot.lastButtonPushed, kSpeedButton);
    EXPECT_NEAR(slot.lastButtonPressTime, 3 * kFrameSeconds, 1e-4);
}

TEST_F(Buttons, AFingerMustComeDownOnOneButMayLiftAnywhere) {
    const Vec2 on = game.joypad->touchArea3->ScreenRect().Center(), off(700, 400);
    driver.FingerDown(off);
    driver.RunFrames();
    driver.FingerMove(on);
    driver.RunFrames();
    EXPECT_EQ(slot.button3, 0);

    driver.FingerDown(on, 1);
    driver.RunFrames();
    EXPECT_EQ(slot.button3, Joypad::PUSH_START);
    driver.FingerUp(off, 1);
    driver.RunFrames();
    EXPECT_EQ(slot.button3, Joypad::PUSH_END);
}

TEST(Joypad, SticksHaveDeadZonesAndLetGoOfAFingerLiftedInThePause) {
    GameDriver driver;
    const int pad = driver.PlugGamepad();
    Game& game = StartOpenPlay(driver);
    const Vec2& stick = game.joypad->data[0].joyL;
    driver.SetLeftStick(pad, {0.15f, 0.8f});
    driver.RunFrames();
    EXPECT_EQ(stick.x, 0);
    EXPECT_GT(stick.y, 0.7f);
    driver.SetLeftStick(pad, {0, 0});
    driver.RunFrames();
    // The pad put the touch controls aside; a touch brings them back to their size.
    driver.Tap(game.joypad->joyBack->ScreenRect().Center());
    driver.RunSeconds(0.5f);

    const Vec2 center = game.joypad->joyBack->ScreenRect().Center();
    driver.FingerDown(center);
    for (const auto& [pixels, expected] : {std::pair{5, 0.0f}, {40, 0.5f}, {200, 1.0f}}) {
        driver.FingerMove(center + Vec2(pixels, 0));
        driver.RunFrames(2);
        EXPECT_NEAR(stick.x, expected, 1e-3) << pixels;
    }
    driver.Press(Key::P);
    driver.RunSeconds(0.5f);
    driver.FingerUp(center);
    driver.Press(Key::P);
    driver.RunSeconds(0.5f);
    EXPECT_EQ(stick, Vec2(0));
}

// A key is either off or at the rim, so an aim at the spot reads one arrow as far as two; a pad's
// stick leans as far as it is pushed.
TEST(Joypad, AnArrowAimsAsFarAsTwoAndAPadAsFarAsItLeans) {
    GameDriver driver;
    const int pad = driver.PlugGamepad();
    Game& game = StartOpenPlay(driver);
    const float diagonal = GameEngineInput::Instance()->keyboardDiagonal;
    const auto aim = [&](auto input) {
        input();
        driver.RunFrames();
        game.joypad->currentJoypad = 0;
        return game.joypad->AimingJoy();
    };
    EXPECT_EQ(aim([&] { driver.KeyDown(Key::Up); }), Vec2(0, diagonal));
    EXPECT_EQ(aim([&] { driver.KeyDown(Key::Left); }), Vec2(-diagonal, diagonal));
    EXPECT_EQ(aim([&] { driver.KeyUp(Key::Up), driver.KeyUp(Key::Left); }), Vec2(0));
    EXPECT_EQ(aim([&] { driver.SetLeftStick(pad, {0, -1}); }), Vec2(0, -1));
}

TEST(Tutorial, ShowsThePictureOfTheControllerInUse) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.mode = GameMode::Tutorial});
    const Image& picture = *game.tutorial->spriteRenderer;
    // Before any key: a player who has only a keyboard must learn the keys from it.
    ASSERT_TRUE(picture.IsRunning());
    EXPECT_EQ(picture.GetTexture()->Name(), "controls/keyboard_offense");

    driver.PlugGamepad();
    GiveBall(game, 13, {30, 0, 20});
    driver.RunFrames(2);
    EXPECT_EQ(picture.GetTexture()->Name(), "controls/pad_offset_defense");
}

}  // namespace
}  // namespace dravelin
