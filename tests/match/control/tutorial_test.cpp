// The training teaches a new player, who plays it by keyboard.

#include "match/control/tutorial.h"

#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/control/switch_hint.h"
#include "match/control/tutorial_lessons.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"
#include "ui/dialog/dialog_tutor.h"

namespace dravelin {
namespace {

using Lesson = TutorialLessons::Lesson;

constexpr MatchSetup kTraining{.mode = GameMode::Tutorial, .home = "JLI", .away = "JRK"};
constexpr int kDefender = 13;

/// The point of the lawn that the camera shows at that pixel.
Vec3 OnLawn(const Camera& camera, Vec2 pixel) {
    // Follows the ray through the pixel from the eye to a point in the distance and stops where
    // its height is zero. With the eye at 20 and the far point at -30, that is 20 / 50 = 0.4 of
    // the way. The pixel must show ground: level with the eye the divisor is zero, and above it
    // the result lies behind the camera.
    const Vec2 screen(Engine::Get<Screen>().size);
    const Vec3 eye = camera.GetNode().Position();
    const Vec3 far = camera.ViewportToWorld(Vec3(pixel / screen, 100), camera.Aspect());
    return eye + (far - eye) * (eye.y / (eye.y - far.y));
}

class Training : public testing::Test {
protected:
    void SetUp() override {
        SkipToKickoff(driver, game);
        // The keys' names are known once one is used.
        driver.Press(Key::Right);
    }

    Lesson Showing() const { return lessons.Showing(); }
    std::string Said() const { return lessons.text->GetText(); }
    // The words count only while the bar that carries them is shown.
    bool Says(std::string_view words) const {
        return lessons.bar->IsActive() && Said().find(words) != std::string::npos;
    }
    void KickOff() {
        driver.Press(Key::J, 6);
        ASSERT_TRUE(driver.RunUntil([&] { return game.isGameRunning(); }, 120));
    }

    /// The other side's defender has the ball; the player's figure stands at `steered`, and its
    /// nearest team-mate at `mate`.
    void Defend(Vec3 steered, Vec3 mate) {
        // The ball is with the defender at x = 16. Figures 5, 6 and 8 go to x = -30 at z = 0, 4
        // and 12, too far off to be the nearest mate in place of 10.
        GiveBall(game, kDefender, {16, 0, 4});
        game.SetCtrl(9, true);
        PlaceFigure(game, 9, steered);
        PlaceFigure(game, 10, mate);
        for (const int far : {5, 6, 8}) PlaceFigure(game, far, {-30, 0, -20 + 4.0f * far});
    }

    GameDriver driver;
    Game& game = StartMatch(driver, kTraining);
    const TutorialLessons& lessons = *game.tutorial->lessons;
};

TEST_F(Training, TheFirstKickoffSaysWhichKeyTakesIt) {
    driver.RunFrames(2);
    EXPECT_EQ(Showing(), Lesson::Kickoff);
    // The key's name is wrapped in colour markup, which is part of the text and so of the words
    // looked for.
    EXPECT_TRUE(Says("PRESS <color=#B8F135>J</color> TO KICK OFF")) << Said();
    EXPECT_NE(Said().find(">K<"), std::string::npos) << "and which shoots";

    KickOff();
    driver.RunFrames(2);
    EXPECT_EQ(Showing(), Lesson::None);
    // A second kick-off in the same match. Three seconds give the lesson time to show again if it
    // were going to.
    game.PrepareKickoff();
    driver.RunSeconds(3);
    EXPECT_EQ(Showing(), Lesson::None) << "the player knows it now";
}

TEST_F(Training, TeachesSwitchingWhenAMateIsNearerTheBallUntilThePlayerSwitches) {
    // The steered figure is 4 metres from the carrier and the mate about 26. The scene is staged
    // again every 20 frames, because play soon carries the figures out of it, and the lesson must
    // be absent in every one of the 60 frames.
    KickOff();
    // Nobody is nearer than the player's own figure, and the general hint keeps quiet here.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 20 == 0) Defend({12, 0, 4}, {-6, 0, -10});
        driver.RunFrames();
        ASSERT_NE(Showing(), Lesson::Switching) << frame;
    }
    // Now the mate is about 5 metres from the carrier and the steered figure about 32. Stops at
    // the first frame that shows the lesson, or gives up after 240. It serves both ways: before
    // the switch it must succeed, and after it the same scene must bring nothing.
    const auto stageUntilTaught = [&] {
        for (int frame = 0; frame < 240 && Showing() != Lesson::Switching; ++frame) {
            if (frame % 20 == 0) Defend({-10, 0, -14}, {11, 0, 3});
            driver.RunFrames();
        }
        return Showing() == Lesson::Switching;
    };
    ASSERT_TRUE(stageUntilTaught());
    EXPECT_TRUE(Says("TAP <color=#B8F135>J</color> TO SWITCH PLAYER")) << Said();
    EXPECT_FALSE(game.hud->switchHint->bar->IsActive());

    // Six frames make a tap, which hands control to 10, the mate that the scene put next to the
    // ball.
    driver.Press(Key::J, 6);
    EXPECT_EQ(game.hasCtrl[0], 10);
    driver.RunFrames(2);
    EXPECT_EQ(Showing(), Lesson::None);
    EXPECT_FALSE(stageUntilTaught()) << "once switched, the player knows how";
}

TEST_F(Training, ItsKeyPanelHidesNeitherTheBallNorTheGoal) {
    KickOff();
    const Image& panel = *game.tutorial->spriteRenderer;
    ASSERT_TRUE(driver.RunUntil([&] { return panel.IsRunning(); }, 120));
    for (const Vec3& place : {Vec3(44, 0, 0), Vec3(44, 0, 14), Vec3(36, 0, 20), Vec3(48, 0, 26),
                              Vec3(10, 0, 27), Vec3(-40, 0, 26), Vec3(0, 0, 0)}) {
        // The ball goes to the figure already steered, so control does not change hands. Twenty
        // frames then let the view follow before anything is measured.
        GiveBall(game, game.hasCtrl[0], place);
        driver.RunFrames(20);
        const Rect covered = panel.GetRect().ScreenRect();
        const auto seen = [&](Vec3 point) { return Vec2(game.mainCamera->WorldToScreen(point)); };
        EXPECT_FALSE(covered.Contains(seen(game.ball->Position()))) << "ball at " << place.x;
        // The corners of the goal's mouth: both posts, each at the ground and at the height of the
        // bar.
        for (const float z : {-Game::GOALZ, Game::GOALZ}) {
            for (const float y : {0.0f, Game::GOALY}) {
                EXPECT_FALSE(covered.Contains(seen({Game::HALFX, y, z})))
                    << "goal, with the ball at " << place.x << ", " << place.z;
            }
        }
    }
}

TEST_F(Training, AFigureBehindItsKeyPanelShowsThrough) {
    KickOff();
    Image& panel = *game.tutorial->spriteRenderer;
    ASSERT_TRUE(driver.RunUntil([&] { return panel.IsRunning(); }, 120));
    // Held there for a moment, as the camera moves.
    for (int frame = 0; frame < 20; ++frame) {
        // The spot is worked out anew each frame, since the lawn behind the panel changes as the
        // camera moves and the figure would otherwise drift out from behind it.
        PlaceFigure(game, 5, OnLawn(*game.mainCamera, panel.GetRect().ScreenRect().Center()));
        driver.RunFrames();
    }
    EXPECT_LT(panel.GetColor().a, 0.5f);
}

// Does without the fixture, whose set-up presses a key and would have the line name keys instead
// of touch controls.
TEST(TrainingByTouch, TheKickoffLineStandsClearOfTheTouchControls) {
    GameDriver driver;
    Game& game = StartMatch(driver, kTraining);
    SkipToKickoff(driver, game);
    driver.RunFrames(2);
    const TutorialLessons& lessons = *game.tutorial->lessons;
    ASSERT_EQ(lessons.Showing(), Lesson::Kickoff);
    ASSERT_NE(lessons.text->GetText().find("TAP"), std::string::npos) << "no key is used yet";
    const Rect line = DrawnScreenRect(*lessons.bar);
    const Joypad& joypad = *game.joypad;
    for (Node* control : {&joypad.joyBack->GetNode(), &joypad.button1go->GetNode(),
                          &joypad.button2go->GetNode(), &joypad.button3go->GetNode()}) {
        // A hidden control could not be covered, and the check below would then prove nothing.
        ASSERT_TRUE(control->IsActive()) << control->name;
        const Rect drawn = DrawnScreenRect(*control);
        // Two rectangles cross only if their spans overlap on both axes. A line from x = 100 to
        // 500 and a button from 450 to 600 share some width, but are clear of each other if one
        // ends below where the other begins. Edges that merely touch do not count.
        const bool crosses = line.min.x < drawn.max.x && drawn.min.x < line.max.x &&
                             line.min.y < drawn.max.y && drawn.min.y < line.max.y;
        EXPECT_FALSE(crosses) << control->name;
    }
}

TEST_F(Training, SaysWhenItIsOverAndWhatComesNext) {
    KickOff();
    // Puts the clock at 45 minutes instead of playing up to it, which is where the training ends.
    game.time = 45 * Game::kUnitsPerMinute;
    ASSERT_TRUE(driver.RunUntil([&] { return Showing() == Lesson::Over; }, 600));
    EXPECT_TRUE(Says("THAT'S THE END OF YOUR TRAINING!"));
    driver.RunFrames();
    EXPECT_FALSE(game.tutorial->spriteRenderer->IsRunning()) << "the keys are of no more use";
    // The invitation to go on follows the closing words after a while, so it is waited for before
    // J is pressed.
    ASSERT_TRUE(
        driver.RunUntil([&] { return Says("PRESS <color=#B8F135>J</color> TO GO ON"); }, 600));
    driver.Press(Key::J);
    ASSERT_TRUE(driver.RunUntil([&] { return lessons.EndDialog() != nullptr; }, 120));
    EXPECT_TRUE(driver.RunUntil([&] { return driver.Shows("QUICK GAME"); }, 120));
    // The dialog sums up what this player was shown. As the switch never came up, it explains the
    // key and must not claim that the player knows it.
    EXPECT_TRUE(driver.Shows("TRAINING COMPLETE"));
    // This training never had the other side keep the ball, so it has not shown the switch.
    EXPECT_TRUE(driver.Shows("press J briefly to switch")) << "the key of the device in use";
    EXPECT_FALSE(driver.Shows("know how to pass, shoot and switch"));
    TapWhenReady(driver, "GO ON");
    EXPECT_TRUE(driver.RunUntil([] { return InScene("Menu"); }));
}

TEST(TrainingLines, NameTheControlsAsTheDeviceInUseShowsThem) {
    struct Case {
        ControlDevice device;
        const char *kickoff, *goOn;
    };
    for (const auto& c : {Case{ControlDevice::Keyboard, "PRESS <color=#B8F135>J</color> TO KICK",
                               "PRESS <color=#B8F135>J</color> TO GO ON"},
                          {ControlDevice::Gamepad, "PRESS <color=#B8F135>A</color> TO KICK",
                           "PRESS <color=#B8F135>A</color> TO GO ON"},
                          // At the end the on-screen pass button is the one that skips.
                          {ControlDevice::Touch, "TAP <color=#B8F135>PASS</color> TO KICK",
                           "TAP <color=#B8F135>SKIP</color> TO GO ON"}}) {
        // The lines are asked for directly, without a match, so each device can be checked without
        // being plugged in or used.
        EXPECT_NE(TutorialLessons::TextFor(Lesson::Kickoff, c.device).find(c.kickoff),
                  std::string::npos)
            << c.kickoff;
        EXPECT_NE(TutorialLessons::TextForOver(c.device, true).find(c.goOn), std::string::npos)
            << c.goOn;
    }
}

// A new player, from the title's only button to the hub behind it.
TEST(TrainingForANewPlayer, EndsWithTheWayToAFirstMatch) {
    GameDriver driver(WithMenus());
    PassTheGate(driver);
    LetTheDailySpinGo(driver);
    driver.Tap("TUTORIAL");
    ASSERT_TRUE(driver.RunUntil([] { return InScene("Level_Stadium1"); }));
    // There is no global object until the level has set one up, so it is tested before its game is
    // reached.
    ASSERT_TRUE(driver.RunUntil(
        [] { return Global::global() && Global::global()->game->isGameRunning(); }, 3000));
    // The reference is good only while the stadium is loaded and must not be used once the menu is
    // back.
    Game& game = *Global::global()->game;
    ASSERT_TRUE(game.isTutorFirstTime);
    game.time = 45 * Game::kUnitsPerMinute;
    TapWhenReady(driver, "GO ON", 1800);
    ASSERT_TRUE(driver.RunUntil([] { return InScene("Menu"); }));
    // The reward comes first and has to be collected. QUICK GAME must then be open to a tap, which
    // asks more than being on the screen.
    EXPECT_TRUE(driver.RunUntil([&] { return driver.Shows("Junior Teams Pass"); }));
    TapWhenReady(driver, "COLLECT");
    EXPECT_TRUE(driver.RunUntil([] { return CanTap("QUICK GAME"); })) << "as the training said";
}

}  // namespace
}  // namespace dravelin
