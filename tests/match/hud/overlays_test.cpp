// What the head-up display puts over play: banners and hints, the pointers at the figures that
// the players steer, and the touch controls while keys are in use.

#include <functional>

#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "framework/storage/storage.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/control/switch_hint.h"
#include "match/figure/stick.h"
#include "match/hud/break_hint.h"
#include "match/hud/figure_pointers.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "menus/options/teach_hints.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/ui_rect.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/system/screen.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

// From nearly square to very wide: the ratios are about 1.33, 1.78 and 2.33. What stands clear of
// its neighbours on one may collide on another.
constexpr std::array<Vec2i, 3> kScreens{{{960, 720}, {1136, 640}, {2240, 960}}};

// Strict comparisons, so neighbours that share an edge are clear: 10 to 20 and 20 to 30 do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Plays the period out on Easy and starts the next, as a player does.
void BeginNextPeriod(GameDriver& driver, Game& game) {
    const int next = game.period + 1;
    driver.RunSeconds(2);
    // Puts the clock six minutes past the period's entry in the table, so that the whistle is near
    // and the test need not play the whole period.
    game.time = (Game::timeTable[game.period] + 6) * Game::kUnitsPerMinute;
    ASSERT_TRUE(driver.RunUntil([&] { return game.end != 0; }, 3000));
    // A press that comes too early in the break is lost, so J is pressed again and again. Each try
    // takes 12 frames, 10 of waiting and 2 with the key down. The loop ends as soon as the period
    // has changed, so that no further press plays on in the new one.
    for (int tries = 0; tries < 60 && game.period < next; ++tries) {
        driver.RunFrames(10);
        driver.Press(Key::J, 2);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. A caller that cannot
    // go on without the new period wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(game.period, next);
    driver.RunFrames(2);
}

void BeginSecondHalf(GameDriver& driver, Game& game) { BeginNextPeriod(driver, game); }

TEST(Banners, TheKickoffHintIsForThePlayersOwnKickoffAndNeverUnderABanner) {
    GameDriver driver;
    Game& game = StartMatch(driver, {.difficulty = 0});
    SkipToKickoff(driver, game);
    const Node& hint = game.hud->panelEasyGameHint->GetNode();
    PanelOverlay& banner = *game.hud->panelOverlay;
    // The hint is for the player's own kick-off, so the test means something only if Team1 has
    // this one. The second half then gives the opposite case, with Team2 to kick off.
    ASSERT_EQ(game.kickoff, Team::Team1);
    EXPECT_TRUE(hint.IsActive()) << "the player kicks off";

    banner.Show(game.pp->selectedTeam2, "YELLOW CARD", std::nullopt, -1);
    driver.RunFrames(2);
    EXPECT_FALSE(hint.IsActive()) << "it gives way to the banner";
    banner.Close();
    // The banner takes a while to go after Close(), and the hint is expected back only after that.
    driver.RunSeconds(1.5f);
    EXPECT_TRUE(hint.IsActive()) << "and comes back while the kick-off waits";

    // Takes the first half's kick-off, since the period has to be played before it can end.
    driver.Press(Key::J, 2);
    BeginSecondHalf(driver, game);
    ASSERT_EQ(game.kickoff, Team::Team2);
    EXPECT_TRUE(driver.Shows("YOU NOW ATTACK TO THE"));
    EXPECT_FALSE(hint.IsActive()) << "the computer kicks off";
}

TEST(Banners, TheNewEndsAreAnnouncedUntilTheKickoffAndNoLonger) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.difficulty = 0});
    // Without extra time a level score after the second half would end the match, and the period
    // awaited below would not come.
    ASSERT_TRUE(game.overtime);
    BeginSecondHalf(driver, game);
    // Waits out the second half's own banner. Otherwise the banner found later might be the old
    // one and not the one for extra time.
    driver.RunSeconds(5.5f);
    ASSERT_FALSE(game.hud->panelOverlay->Visible()) << "the second half's banner has closed";
    ASSERT_NO_FATAL_FAILURE(BeginNextPeriod(driver, game)) << "extra time, at a level score";
    const PanelOverlay& banner = *game.hud->panelOverlay;
    ASSERT_TRUE(banner.Visible());
    EXPECT_TRUE(driver.Shows("EXTRA TIME"));
    ASSERT_EQ(game.kickoff, Team::Team1);

    // The teams go to their places at once, and the player kicks off as soon as he may.
    driver.Press(Key::J, 2);
    // Counts the frames spent since the banner was checked: 2 for the press above, then 6 with the
    // key down and 4 without in each round. Fourteen rounds make 142 and still pass the check for
    // 150, while fifteen make 152 and fail. The limit of 600 just keeps the loop from running for
    // ever.
    int frames = 2;
    while (IsSet(game.kickoff) && frames < 600) {
        driver.Press(Key::J, 6);
        driver.RunFrames(4);
        frames += 10;
    }
    ASSERT_FALSE(IsSet(game.kickoff));
    ASSERT_LT(frames, 150) << "well before the banner would close by itself";
    // The time left for the banner to close once the ball has been kicked off.
    driver.RunSeconds(1.1f);
    EXPECT_FALSE(banner.Visible()) << "gone once play is on";
}

// The next period waits for the player, and from the moment a press counts the screen says so.
TEST(Banners, ABreakSaysWhatItIsAndWaitsForThePlayersPress) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.difficulty = 0});
    const Node& hint = *game.hud->breakHint->bar;
    // A key press makes the keyboard the device in use, so the hint will name J and not the touch
    // button.
    driver.Press(Key::Right, 10);
    driver.RunSeconds(2);
    game.time = (Game::timeTable[game.period] + 6) * Game::kUnitsPerMinute;
    ASSERT_TRUE(driver.RunUntil([&] { return game.end != 0; }, 3000));
    driver.RunSeconds(0.8f);
    EXPECT_FALSE(hint.IsActive()) << "a press would still be lost";
    // The hint must come with the moment from which a press counts, which the timer marks by
    // passing 1. Earlier it would invite a press that does nothing; much later it would keep the
    // player waiting.
    ASSERT_TRUE(driver.RunUntil([&] { return hint.IsActive(); }, 60));
    EXPECT_GT(game.timer, 1);
    EXPECT_TRUE(driver.Shows("HALF TIME"));
    EXPECT_TRUE(driver.Shows("PRESS <color=#B8F135>J</color> TO START THE SECOND HALF"));

    // A goal's banner at the whistle, and the hint stays clear of it and on the screen.
    game.hud->panelOverlay->Show(game.pp->selectedTeam2, "GOAL", "R. Almeida 10", -1);
    driver.RunSeconds(30);
    EXPECT_EQ(game.period, 1) << "the break never ends by itself";
    ASSERT_TRUE(hint.IsActive());
    const Rect screen({0, 0}, Vec2(Engine::Get<Screen>().size));
    // DrawnScreenRect takes a node that is not const, though it is used here only to measure.
    const Rect drawn = DrawnScreenRect(const_cast<Node&>(hint));
    EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max));
    EXPECT_FALSE(Overlap(drawn, DrawnScreenRect(game.hud->panelOverlay->GetNode())));
    game.hud->panelOverlay->Hide();

    // The period changes within the press itself, while the hint needs one more frame to notice
    // and go.
    driver.Press(Key::J, 2);
    EXPECT_EQ(game.period, 2);
    driver.RunFrames();
    EXPECT_FALSE(hint.IsActive());
}

TEST(Banners, TheBreakHintNamesEachBreakAndTheButtonOfEachDevice) {
    struct Case {
        int ended;
        ControlDevice device;
        const char* title;
        const char* text;
    };
    // The first number is the period that has just ended, so 1 is half time and 4 the end of extra
    // time, with the shoot-out next. Only the first entry has to name Case: the list takes its
    // type from it, and the bare braces after it follow.
    for (const Case c : {Case{1, ControlDevice::Keyboard, "HALF TIME",
                              "PRESS <color=#B8F135>J</color> TO START THE SECOND HALF"},
                         {2, ControlDevice::Touch, "LEVEL AFTER 90 MINUTES",
                          "TAP <color=#B8F135>SKIP</color> TO START EXTRA TIME"},
                         {3, ControlDevice::Gamepad, "EXTRA TIME, HALF TIME",
                          "PRESS <color=#B8F135>A</color> TO START THE SECOND HALF OF EXTRA TIME"},
                         {4, ControlDevice::Keyboard, "LEVEL AFTER EXTRA TIME",
                          "PRESS <color=#B8F135>J</color> TO START THE SHOOT-OUT"}}) {
        EXPECT_EQ(BreakHint::TitleFor(c.ended), c.title);
        EXPECT_EQ(BreakHint::TextFor(c.ended, c.device), c.text);
    }
}

TEST(Banners, AKickoffHintShownAgainWhileItFadesStaysUp) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.difficulty = 0});
    EasyGameHint& hint = *game.hud->panelEasyGameHint;
    driver.RunSeconds(2);
    // The hint belongs to the player's own kick-off, so the test hands him one before showing it.
    game.kickoff = Team::Team1;
    hint.Show();
    hint.Hide();
    driver.RunSeconds(0.5f);
    // Shown again in the middle of the fade that Hide() began. When that fade would have ended it
    // must not switch the hint off after all, and the alpha has to be back at exactly 1, not at
    // the value where the fade was cut short.
    hint.Show();
    driver.RunSeconds(2);
    EXPECT_TRUE(hint.GetNode().IsActive());
    EXPECT_EQ(hint.group->alpha, 1);
}

class Steering : public testing::Test {
protected:
    // The other side has the ball in the middle, and the player's figure stands far from it.
    void DefendFromAfar() {
        // Figure 17 belongs to the other side. The two places are 46 apart in x and 28 in z, about
        // 54 in all, far enough for a switch to be worth teaching and for the steered figure to be
        // out of the picture.
        GiveBall(game, 17, {6, 0, -4});
        PlaceFigure(game, game.hasCtrl[0], {-40, 0, 24});
    }
    bool ShowsSwitchHint() const { return game.hud->switchHint->bar->IsActive(); }

    // Must stay declared before the game: members are initialised in this order, and the match is
    // started from the driver.
    GameDriver driver;
    Game& game = StartOpenPlay(driver);
};

TEST_F(Steering, TheSwitchIsTaughtWithTheKeyInUseThreeTimesInAllAndThenNoMore) {
    driver.Press(Key::Right);
    DefendFromAfar();
    // The need for a switch has to last before the hint appears. One second is too short for that,
    // and the wait below allows for the rest.
    driver.RunSeconds(1);
    EXPECT_FALSE(ShowsSwitchHint()) << "only once it has mattered for a while";
    ASSERT_TRUE(driver.RunUntil([&] { return ShowsSwitchHint(); }, 240));
    EXPECT_TRUE(driver.Shows("TAP <color=#B8F135>J</color> TO SWITCH PLAYER"));
    const auto& save = GameEngineStorage::Instance()->plist;
    // A showing is stored as used while it is still on the screen, so leaving the match at this
    // point does not win it back. The second stays unused until it is shown itself.
    EXPECT_TRUE(save.getBool(TeachHint::StorageKey(SwitchHint::HintName(1)), false));
    EXPECT_FALSE(save.getBool(TeachHint::StorageKey(SwitchHint::HintName(2)), false));

    // A tap switches, and the hint has done its work.
    driver.Press(Key::J, 6);
    driver.RunSeconds(0.6f);
    EXPECT_FALSE(ShowsSwitchHint());

    // Once a period: the second and third showings come in later periods or matches.
    DefendFromAfar();
    driver.RunSeconds(3);
    EXPECT_FALSE(ShowsSwitchHint());
    // Marks the remaining showings as used directly in the storage, in place of playing further
    // periods to see them.
    for (int showing = 2; showing <= SwitchHint::kShowings; ++showing) {
        GameEngineStorage::Instance()->plist.setBool(
            TeachHint::StorageKey(SwitchHint::HintName(showing)), true);
    }
    // A new period lifts the limit of one showing each, so if the hint now stays away, it is
    // because of the stored showings. The side is turned with it, as the teams change ends.
    ++game.period;
    game.side = -game.side;
    DefendFromAfar();
    driver.RunSeconds(3);
    EXPECT_FALSE(ShowsSwitchHint()) << "all its showings are used up";
}

TEST_F(Steering, TheHintNamesTheButtonOfEachDevice) {
    struct Case {
        ControlDevice device;
        const char* name;
    };
    for (const Case c : {Case{ControlDevice::Touch, ">DEFEND<"},
                         {ControlDevice::Keyboard, ">J<"},
                         {ControlDevice::Gamepad, ">A<"}}) {
        // Looking for the name between the brackets of its colour tag makes sure that it is the
        // marked key, and not a letter J or A somewhere else in the sentence.
        EXPECT_NE(SwitchHint::TextFor(c.device).find(c.name), std::string::npos) << c.name;
    }
    // Before any input the device is touch. After that it follows the last input both ways, to the
    // keyboard with a key and back with a tap.
    EXPECT_EQ(game.joypad->DeviceInUse(0), ControlDevice::Touch);
    driver.Press(Key::Right);
    EXPECT_EQ(game.joypad->DeviceInUse(0), ControlDevice::Keyboard);
    driver.Tap(Vec2(Engine::Get<Screen>().size) * Vec2(0.1f, 0.2f));
    EXPECT_EQ(game.joypad->DeviceInUse(0), ControlDevice::Touch);
}

TEST_F(Steering, AFigureOutOfThePictureIsPointedAtFromTheEdge) {
    const Image& pointer = *game.hud->figurePointers->pointers[0];
    driver.RunFrames(2);
    EXPECT_FALSE(pointer.GetNode().IsActive()) << "the figure at the ball is in the picture";
    // The arrow waits a little before it shows: not yet after two frames, but by 0.2 seconds
    // later. A figure that leaves the picture for a moment therefore causes no flicker.
    DefendFromAfar();
    driver.RunFrames(2);
    EXPECT_FALSE(pointer.GetNode().IsActive()) << "not at a glance";
    driver.RunSeconds(0.2f);
    const Stick& figure = *game.stick[game.hasCtrl[0]];
    ASSERT_TRUE(figure.control->IsActive()) << "its ring";
    const Vec3 seen = game.mainCamera->WorldToScreen(figure.pos3d);
    const Vec2 screen(Engine::Get<Screen>().size);
    // Screen coordinates grow upwards, so a y above the screen's height is beyond the top edge.
    ASSERT_TRUE(seen.x < 0 || seen.y > screen.y) << "the figure is beyond the top left";
    ASSERT_TRUE(pointer.GetNode().IsActive());
    const Rect drawn = pointer.GetRect().ScreenRect();
    EXPECT_TRUE(Rect({0, 0}, screen).Contains(drawn.Center()));
    EXPECT_LT(drawn.Center().x, screen.x / 2);
}

TEST_F(Steering, PointersRestDuringACloseUpOrAReplay) {
    const Node& pointer = game.hud->figurePointers->pointers[0]->GetNode();
    struct Case {
        const char* what;
        std::function<void()> begin;
        std::function<bool()> shows;
    };
    // Each case brings its own way to start the scene and its own test for when it is on, because
    // a close-up and a replay begin differently and after different waits.
    const std::array cases{Case{"the close-up of a shooter who missed",
                                [&] {
                                    game.closeUpStick = game.lastShot = 17;
                                    game.timerCloseUp = 0;
                                    game.out_ = Out::Closeup2;
                                },
                                [&] { return game.cameraCloseUp->IsEnabled(); }},
                           Case{"a goal's replay",
                                [&] {
                                    game.goal = Team::Team2;
                                    driver.RunSeconds(1);
                                    driver.Press(Key::J, 2);
                                },
                                [&] { return Game::playbackModeActive(); }}};
    for (const Case& c : cases) {
        // The case before may have stopped play, so the next one waits until the match is running
        // again before it places its figures.
        ASSERT_TRUE(driver.RunUntil([&] { return game.isGameRunning(); }, 1200)) << c.what;
        DefendFromAfar();
        driver.RunSeconds(0.3f);
        // The pointer must be showing first. Otherwise its absence during the scene would prove
        // nothing.
        ASSERT_TRUE(pointer.IsActive()) << "the figure is beyond the picture before " << c.what;
        c.begin();
        ASSERT_TRUE(driver.RunUntil(c.shows, 240)) << c.what;
        for (int frame = 0; frame < 30; ++frame) {
            driver.RunFrames();
            EXPECT_FALSE(pointer.IsActive()) << c.what << ", frame " << frame;
        }
    }
}

TEST(TwoPlayers, EachHasARingAndAPointerInAColourOfTheirOwn) {
    GameDriver driver;
    // Both gamepads are in before the match starts, as it is started for two players.
    driver.PlugGamepad();
    driver.PlugGamepad();
    Game& game = StartOpenPlay(driver, {.humans = 2});
    // Team 2's figure stands far out at the top left, beyond the picture.
    PlaceFigure(game, game.hasCtrl[1], {-40, 0, 24});
    driver.RunSeconds(0.3f);
    const std::array<Image*, 4>& pointers = game.hud->figurePointers->pointers;
    for (const int slot : {0, 1}) {
        const Stick& figure = *game.stick[game.hasCtrl[slot]];
        ASSERT_TRUE(figure.control->IsActive()) << slot;
        // The ring's own transparency is left out of the comparison; only its hue has to match the
        // player's colour.
        EXPECT_EQ(figure.spriteRendererControl->tint.WithAlpha(1), PlayerColor(slot, 2));
        // Slot 0's figure is in the picture and slot 1's is not, so exactly the second pointer
        // shows. This also catches pointers that are mixed up between the players.
        EXPECT_EQ(pointers[slot]->GetNode().IsActive(), slot == 1);
    }
    EXPECT_EQ(PlayerColor(0, 2), (Color{1, 0, 0, 1})) << "red";
    EXPECT_EQ(PlayerColor(1, 2), (Color{0, 0, 1, 1})) << "blue";
    EXPECT_EQ(pointers[1]->GetColor(), PlayerColor(1, 2));
}

// Where a point on the screen lies on the lawn.
Vec3 OnLawn(const Camera& camera, Vec2 pixel) {
    // Follows the ray from the camera through the pixel to the ground at height 0. With the eye at
    // height 20 and the far point at -30, the factor is 20 / (20 + 30) = 0.4 of the way. The pixel
    // may lie outside the screen, but it has to be below the horizon: where the ray does not go
    // down there is no point on the lawn ahead.
    const Vec2 screen(Engine::Get<Screen>().size);
    const Vec3 eye = camera.GetNode().Position();
    const Vec3 far = camera.ViewportToWorld(Vec3(pixel / screen, 100), camera.Aspect());
    return eye + (far - eye) * (eye.y / (eye.y - far.y));
}

// An inactive control counts as 0, and an active one without a CanvasGroup as fully visible. That
// way hidden and faded controls can be tested with the same limit.
float AlphaOf(const Node& control) {
    const CanvasGroup* fade = control.Get<CanvasGroup>();
    return control.IsActive() ? fade ? fade->alpha : 1 : 0;
}

TEST_F(Steering, WhileKeysAreInUseNoControlCoversTheControlledFigureOrAKeeper) {
    driver.Press(Key::Right, 30);
    const Joypad& joypad = *game.joypad;
    // The steered figure and the two keepers, who have the numbers 0 and 11. These count under a
    // control whatever the device, so each is tried under all four controls.
    for (int who : {game.hasCtrl[0], 0, 11}) {
        for (Node* control : {&joypad.joyBack->GetNode(), &joypad.button1go->GetNode(),
                              &joypad.button2go->GetNode(), &joypad.button3go->GetNode()}) {
            // Held under the control for a moment, as the camera moves.
            for (int frame = 0; frame < 20; ++frame) {
                // Worked out anew in each frame: the camera moves and the control may change its
                // size, so a place found once would soon not be under it any more.
                const Vec2 middle = UiRect::Of(*control).ScreenRect().Center();
                PlaceFigure(game, who, OnLawn(*game.mainCamera, middle));
                driver.RunFrames();
            }
            EXPECT_LT(AlphaOf(*control), 0.05f) << control->name << " over figure " << who;
        }
    }
}

TEST_F(Steering, WhileKeysAreInUseTheControlsGiveWayToAnyPartOfPlayUntilItHasLeftThem) {
    const Joypad& joypad = *game.joypad;
    // A team-mate must not be the steered figure, which counts for other reasons. If number 5 is
    // being steered, 6 takes the part.
    const int mate = game.hasCtrl[0] == 5 ? 6 : 5;
    const auto hold = [&](Node& control, const std::function<void(Vec3)>& put) {
        // Held under the control for a moment, as the camera moves.
        for (int frame = 0; frame < 20; ++frame) {
            put(OnLawn(*game.mainCamera, UiRect::Of(control).ScreenRect().Center()));
            driver.RunFrames();
        }
    };
    struct Case {
        const char* what;
        std::function<void(Vec3)> put;
    };
    const std::array cases{Case{"a team-mate", [&](Vec3 at) { PlaceFigure(game, mate, at); }},
                           Case{"an opponent", [&](Vec3 at) { PlaceFigure(game, 15, at); }},
                           Case{"the ball", [&](Vec3 at) {
                                    // Nobody may hold the ball or be about to get it, or it would
                                    // be drawn to that figure and away from the control.
                                    game.hasBall = game.getBall = kNobody;
                                    game.ball->Reset(at.x, 0, at.z);
                                }}};
    // Everything gathers in the middle of the picture for a moment, once a ball put beyond a
    // line is back in play.
    const auto leave = [&] {
        ASSERT_TRUE(driver.RunUntil([&] { return game.isGameRunning(); }, 1800));
        for (int frame = 0; frame < 45; ++frame) {
            const Vec3 middle = OnLawn(*game.mainCamera, Vec2(Engine::Get<Screen>().size) / 2.0f);
            for (int who = 0; who < Game::sticks; ++who) {
                // Sets the figures in rows of five around the middle, one unit apart. Number 17,
                // for example, gets 17 % 5 - 2 = 0 and 17 / 5 - 2 = 1, so it stands one unit
                // behind the middle.
                PlaceFigure(game, who, middle + Vec3(who % 5 - 2, 0, who / 5 - 2));
            }
            // The referee is placed too, and his goal with him, so that he does not walk off and
            // end up under a control.
            game.referee->pos3d = game.referee->runTo = middle;
            GiveBall(game, 17, game.stick[17]->pos3d);
            driver.RunFrames();
        }
    };

    driver.Press(Key::Right, 30);
    for (Node* control :
         {&joypad.joyBack->GetNode(), &joypad.button2go->GetNode(), &joypad.button3go->GetNode()}) {
        for (const Case& c : cases) {
            hold(*control, c.put);
            EXPECT_LT(AlphaOf(*control), 0.05f) << control->name << " over " << c.what;
            // Not at once, so that play along its edge does not make it flicker.
            driver.RunFrames(12);
            EXPECT_LT(AlphaOf(*control), 0.05f) << control->name << " as " << c.what << " leaves";
            leave();
            EXPECT_GT(AlphaOf(*control), 0.5f) << control->name << " once " << c.what << " left";
        }
    }

    // Under a thumb only the steered figure and the keepers count.
    driver.Tap(Vec2(Engine::Get<Screen>().size) * Vec2(0.1f, 0.2f));
    ASSERT_EQ(joypad.DeviceInUse(0), ControlDevice::Touch);
    Node& shoot = joypad.button2go->GetNode();
    // The second case, the opponent. With keys he would have faded this button; under a thumb it
    // must stay, because the player needs to see what he is pressing.
    hold(shoot, cases[1].put);
    EXPECT_GT(AlphaOf(shoot), 0.5f) << "an opponent under the shoot button";
}

TEST_F(Steering, TheControlsStandAsideForKeysAndComeBackOnTouch) {
    const Joypad& joypad = *game.joypad;
    // Gives the width alone, which is enough to compare a control with itself before and after
    // shrinking.
    const auto area = [](const UiRect& rect) { return rect.ScreenRect().Size().x; };
    const float stick = area(*joypad.joyBack), button = area(joypad.button2go->GetRect());
    const auto wordless = [&] {
        // The button pictures without a word have names ending in _icon, so the name of the
        // texture tells which kind is drawn.
        return std::ranges::all_of(
            std::array{joypad.button1go, joypad.button2go, joypad.button3go},
            [](const Image* shown) { return shown->GetTexture()->Name().ends_with("_icon"); });
    };
    ASSERT_FALSE(wordless());
    driver.Press(Key::Right, 30);
    EXPECT_LT(area(*joypad.joyBack), 0.7f * stick);
    EXPECT_LT(area(joypad.button2go->GetRect()), 0.7f * button);
    EXPECT_TRUE(wordless()) << "too small for the word to be read";

    // A touch on the shrunk button presses it, and brings the controls back.
    driver.FingerDown(joypad.button1go->GetRect().ScreenRect().Center());
    driver.RunFrames();
    // The very touch that brings the controls back must also count as a press, or the player's
    // first pass after changing from keys to touch would be lost.
    EXPECT_TRUE(joypad.data[0].ButtonPush(kPassButton));
    driver.FingerUp(joypad.button1go->GetRect().ScreenRect().Center());
    driver.RunSeconds(0.5f);
    // Exactly the width measured at the start, so changing devices back and forth does not wear
    // the size down.
    EXPECT_FLOAT_EQ(area(*joypad.joyBack), stick);
    EXPECT_FALSE(wordless());
}

// The mouse is a finger on the controls as they are drawn; a click on the pitch, as to bring the
// window to the front, is not.
TEST_F(Steering, WhileKeysAreInUseTheMouseBringsTheControlsBackOnlyFromThemselves) {
    const Joypad& joypad = *game.joypad;
    const float stick = joypad.joyBack->ScreenRect().Size().x;
    // Sends the move first, so that the pointer is already at the spot when the button goes down.
    // The half second after the release is for the controls to grow back, if they are going to.
    const auto click = [&](Vec2 at) {
        driver.Send(MouseMoveEvent{at});
        driver.Send(MouseButtonEvent{MouseButton::Left, true, at});
        driver.RunFrames(2);
        driver.Send(MouseButtonEvent{MouseButton::Left, false, at});
        driver.RunSeconds(0.5f);
    };
    const auto shrunk = [&] { return joypad.joyBack->ScreenRect().Size().x < 0.7f * stick; };
    struct Case {
        const char* what;
        std::function<Vec2()> at;
        bool bringsBack;
    };
    // The places are functions and not points, because they are needed where the controls stand
    // after they have shrunk, which is just before the click.
    const Case cases[] = {
        {"the pitch on the stick's side",
         [] { return Vec2(Engine::Get<Screen>().size) * Vec2(0.25f, 0.4f); }, false},
        {"the shrunk stick", [&] { return joypad.joyBack->ScreenRect().Center(); }, true},
        {"the shrunk pass button",
         [&] { return joypad.button1go->GetRect().ScreenRect().Center(); }, true},
    };
    for (const Case& c : cases) {
        // Starts each round from shrunk controls, since a click in the round before may have
        // brought them back.
        driver.Press(Key::Right, 30);
        ASSERT_TRUE(shrunk()) << c.what;
        click(c.at());
        EXPECT_EQ(joypad.DeviceInUse(0),
                  c.bringsBack ? ControlDevice::Touch : ControlDevice::Keyboard)
            << c.what;
        EXPECT_EQ(shrunk(), !c.bringsBack) << c.what;
    }
}

// The stick and the buttons hide at a dead ball or under a banner; play that is under them when
// they come back has them come back faded, with no flash.
TEST_F(Steering, WhileKeysAreInUseTheControlsComeBackFadedOverPlay) {
    const Joypad& joypad = *game.joypad;
    driver.Press(Key::Right, 30);
    const Node& stick = joypad.joyBack->GetNode();
    // Checks after every single frame, so that even one bright frame fails. A stick that is
    // switched off counts as unseen.
    const auto holdUnderTheStick = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            PlaceFigure(game, 15, OnLawn(*game.mainCamera, joypad.joyBack->ScreenRect().Center()));
            driver.RunFrames();
            EXPECT_LT(stick.IsActive() ? AlphaOf(stick) : 0, 0.05f) << "frame " << frame;
        }
    };
    // It fades as the opponent comes.
    PlaceFigure(game, 15, OnLawn(*game.mainCamera, joypad.joyBack->ScreenRect().Center()));
    // Gives the stick ten frames to fade before the checks begin, as the fade itself is allowed to
    // be seen.
    driver.RunFrames(10);
    holdUnderTheStick(10);
    game.hud->panelOverlay->Show(game.pp->selectedTeam2, "YELLOW CARD", std::nullopt, -1);
    driver.RunFrames(2);
    ASSERT_FALSE(stick.IsActive()) << "hidden under the banner";
    // The opponent is kept under the stick's place while it is hidden, so that on its return there
    // is play beneath it from the first moment.
    holdUnderTheStick(60);
    game.hud->panelOverlay->Close();
    ASSERT_TRUE(driver.RunUntil([&] { return stick.IsActive(); }, 300));
    holdUnderTheStick(30);
}

TEST(TouchControls, StaySmallFromTheNextKickoffForKeysUsedBefore) {
    GameDriver driver;
    const auto width = [](const Game& game) { return game.joypad->joyBack->ScreenRect().Size().x; };
    // Measured before any key is used, as the size to compare the later matches with. All three
    // matches run under the same driver, so the device last used is carried from one to the next.
    const float full = width(StartOpenPlay(driver));
    driver.Press(Key::Right, 30);
    Game& next = StartOpenPlay(driver);
    EXPECT_LT(width(next), 0.7f * full) << "after keys in the last match";
    EXPECT_EQ(next.joypad->DeviceInUse(0), ControlDevice::Keyboard);

    // A finger on the controls brings them back, for this match and the next.
    driver.Tap(next.joypad->button2go->GetRect().ScreenRect().Center());
    driver.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(width(next), full);
    // A third match, to show that the touch was remembered and did not just change the one in
    // which it happened.
    EXPECT_FLOAT_EQ(width(StartOpenPlay(driver)), full);
}

TEST_F(Steering, TheRingAndThePointerStayWhilePlayIsStopped) {
    struct Case {
        const char* what;
        std::function<void()> stop;
    };
    for (const Case& c : {Case{"a goal before its replay", [&] { game.goal = Team::Team2; }},
                          {"a throw-in", [&] { game.out_ = Out::Throwin1; }},
                          {"the break", [&] { game.end = 1; }}}) {
        // Figures are placed before play is stopped, and the flags are cleared again at the end of
        // the round, so that each case has just its own kind of stop.
        DefendFromAfar();
        c.stop();
        driver.RunSeconds(0.3f);
        const Stick& figure = *game.stick[game.hasCtrl[0]];
        EXPECT_TRUE(figure.control->IsActive()) << c.what;
        const Vec2 seen(game.mainCamera->WorldToScreen(figure.pos3d * Vec3(1, 0, 1)));
        const bool inPicture = Rect({0, 0}, Vec2(Engine::Get<Screen>().size)).Contains(seen);
        // The camera may move when play stops, so the figure can come into the picture. The
        // pointer must show exactly when it is outside, and this holds either way.
        EXPECT_NE(game.hud->figurePointers->pointers[0]->GetNode().IsActive(), inPicture) << c.what;
        game.goal = Team::NotSet;
        game.out_ = Out::NotSet;
        game.end = 0;
    }
}

TEST(Pointers, StandAtTheNearestEdgeClearOfEverythingAndPointAtTheFigure) {
    const Rect edge{{40, 40}, {960, 680}};
    const std::array<Rect, 2> blocked{{{{0, 0}, {300, 260}}, {{760, 560}, {1000, 720}}}};
    struct Case {
        Vec2 figure, place;
    };
    // Off the screen the place is first brought to the edge, then out of what is blocked by the
    // shortest way left. {-100, 100} becomes {40, 100}, inside the first rectangle; up to y = 260
    // is 160 and right to x = 300 is 260, so it goes up. {900, 650} goes 90 down to y = 560 rather
    // than 140 left.
    for (const Case& c : {Case{{-200, 360}, {40, 360}},
                          {{-100, 100}, {40, 260}},
                          {{150, 60}, {300, 60}},
                          {{900, 650}, {900, 560}},
                          {{500, 800}, {500, 680}}}) {
        EXPECT_EQ(FigurePointers::Place(c.figure, edge, blocked), c.place)
            << c.figure.x << ", " << c.figure.y;
    }
}

// Beside a column of buttons at the right edge, with the figure beyond it: rather above the buttons
// than left of them, where the arrow would point through them.
TEST(Pointers, PointPastWhatTheyStandBeside) {
    const Rect edge{{40, 40}, {1096, 600}};
    const std::array<Rect, 3> buttons{
        {{{1059, 86}, {1123, 150}}, {{1059, 13}, {1123, 77}}, {{986, 13}, {1050, 77}}}};
    std::vector<Rect> blocked;
    // Widened by 40 on each side, the first button covers x from 1019 to 1163 and y from 46 to
    // 190. The figure's place at the edge, {1096, 100}, is inside it. The free corner at {1019,
    // 117} is nearer than {1096, 190}, by 79 to 90, but the way from there to the figure crosses
    // the first button. The buttons as drawn are passed as well to rule that out.
    for (const Rect& button : buttons) blocked.push_back({button.min - 40.0f, button.max + 40.0f});
    EXPECT_EQ(FigurePointers::Place({1200, 100}, edge, blocked, buttons), Vec2(1096, 190));
}

// Around the figure on the screen: its ring as drawn on the lawn, and its body up to the top of
// its head.
Rect FigureOnScreen(const Stick& figure, const Camera& camera) {
    // The feet are the figure's position brought down to the lawn, so that the ring is measured on
    // the ground even if the figure is in the air.
    const Vec3 feet = figure.pos3d * Vec3(1, 0, 1);
    const float ring = figure.spriteRendererControl->size.x / 2;
    const Vec3 head = figure.HeadPosition() + Vec3(0, Game::HEAD_R, 0);
    // Starts as the single point at the top of the head and grows to take in four points of the
    // ring. The camera sees the ring at a slant, so both directions on the lawn are needed.
    Rect around{Vec2(camera.WorldToScreen(head)), Vec2(camera.WorldToScreen(head))};
    for (const Vec3& point : {feet + Vec3(ring, 0, 0), feet - Vec3(ring, 0, 0),
                              feet + Vec3(0, 0, ring), feet - Vec3(0, 0, ring)}) {
        const Vec3 at = camera.WorldToScreen(point);
        // A point behind the camera has no sensible place on the screen and would stretch the
        // rectangle wildly.
        if (at.z <= 0) continue;
        around.min = glm::min(around.min, Vec2(at));
        around.max = glm::max(around.max, Vec2(at));
    }
    return around;
}

class HiddenFigure : public testing::TestWithParam<Vec2i> {
protected:
    // Holds the steered figure where the camera shows it at that point, as the camera moves.
    void HoldFigureAt(Vec2 pixel) {
        // The camera moves as the figure does, so one placing would drift from the pixel.
        // Repeating it for 20 frames also outlasts the arrow's delay before it shows.
        for (int frame = 0; frame < 20; ++frame) {
            PlaceFigure(game, game.hasCtrl[0], OnLawn(*game.mainCamera, pixel));
            driver.RunFrames();
        }
    }

    GameDriver driver{{.screenSize = GetParam()}};
    Game& game = StartOpenPlay(driver);
};

TEST_P(HiddenFigure, IsPointedAtFromBesideWhatHidesItAndNeverUnderTheDisplay) {
    // With the ball at an opponent's feet, the steered figure can be moved about without taking
    // the ball along.
    GiveBall(game, 17, {6, 0, -4});
    const Vec2 screen(Engine::Get<Screen>().size);
    const Joypad& joypad = *game.joypad;
    struct Case {
        const char* under;
        std::function<Vec2()> where;
    };
    for (const Case& c :
         {Case{"the pause button",
               [&] { return UiRect::Of(game.hud->buttonPause->GetNode()).ScreenRect().Center(); }},
          {"the stick", [&] { return joypad.joyBack->ScreenRect().Center() - Vec2(0, 60); }},
          {"the shoot button", [&] { return joypad.button2go->GetRect().ScreenRect().Center(); }},
          {"the far right", [&] { return screen * Vec2(1.2f, 0.5f); }},
          // Half of the ring shows, and so does the body.
          {"the left edge", [&] { return screen * Vec2(0, 0.5f) + Vec2(2, 0); }},
          // The ring shows below the bar, and the body stands in it.
          {"the top bar",
           [&] {
               const Rect bar = UiRect::Of(*game.hud->panelTopBar).ScreenRect();
               return Vec2(bar.Center().x, bar.min.y - 4);
           }},
          // The feet are under the plate, and the head and chest show above it.
          {"the name plate", [&] {
               return UiRect::Of(*game.hud->labelPlayerLeft->GetNode().Parent())
                   .ScreenRect()
                   .Center();
           }}}) {
        HoldFigureAt(c.where());
        const Image& pointer = *game.hud->figurePointers->pointers[0];
        ASSERT_TRUE(pointer.GetNode().IsActive()) << c.under;
        const Rect drawn = pointer.GetRect().ScreenRect();
        EXPECT_TRUE(Rect({0, 0}, screen).Contains(drawn.Center())) << c.under;
        for (const UiRect* shown : game.hud->figurePointers->keepClearOf) {
            // A control that is switched off or has faded away covers nothing, so here the arrow
            // may stand in its place.
            if (!shown->GetNode().IsActive() || AlphaOf(shown->GetNode()) < 0.05f) continue;
            EXPECT_FALSE(Overlap(drawn, DrawnScreenRect(shown->GetNode())))
                << c.under << ": over " << shown->GetNode().name;
        }
        const Stick& figure = *game.stick[game.hasCtrl[0]];
        // Whichever way it turns, the arrow stays off every part of the figure.
        const float reach = std::max(drawn.Size().x, drawn.Size().y) / 2;
        const Rect turned{drawn.Center() - Vec2(reach), drawn.Center() + Vec2(reach)};
        EXPECT_FALSE(Overlap(turned, FigureOnScreen(figure, *game.mainCamera)))
            << c.under << ": over the figure";
        const Vec2 seen(game.mainCamera->WorldToScreen(figure.pos3d * Vec3(1, 0, 1)));
        const Vec2 way = seen - drawn.Center();
        // The arrow's turn about z is read as an angle with 0 pointing right. A product above 0.95
        // allows it to be about 18 degrees off the way to the figure's feet, which leaves room for
        // aiming at another part of the body.
        const float heading = glm::radians(ToEuler(pointer.GetNode().LocalRotation()).z);
        EXPECT_GT(glm::dot(glm::normalize(way), Vec2(std::cos(heading), std::sin(heading))), 0.95f)
            << c.under;
        // The limit is a share of the screen's diagonal. On 960 by 720 that is 1200 pixels long,
        // so the arrow has to be within 360 of the figure.
        EXPECT_LT(glm::length(way), 0.3f * glm::length(screen)) << c.under << ": near it";
    }
}

// What a player sees plainly is not pointed at: a ring whose lower edge is on the name plate,
// and a figure back in the middle of the picture a frame after it was beyond the edge.
TEST_P(HiddenFigure, InPlainSightIsNotPointedAt) {
    GiveBall(game, 17, {6, 0, -4});
    const Node& pointer = game.hud->figurePointers->pointers[0]->GetNode();
    const Vec2 screen(Engine::Get<Screen>().size);
    const Stick& figure = *game.stick[game.hasCtrl[0]];
    const Rect plate = UiRect::Of(*game.hud->labelPlayerLeft->GetNode().Parent()).ScreenRect();
    // How far the ring reaches below the feet on the screen. It is asked for in each frame, as it
    // changes with the camera's distance.
    const auto ringBelowFeet = [&] {
        const Vec2 feet(game.mainCamera->WorldToScreen(figure.pos3d * Vec3(1, 0, 1)));
        return feet.y - FigureOnScreen(figure, *game.mainCamera).min.y;
    };
    struct Case {
        const char* what;
        std::function<Vec2(int frame)> where;
    };
    for (const Case& c :
         {Case{"the ring's lower edge on the name plate",
               [&](int) { return Vec2(plate.Center().x, plate.max.y + 0.8f * ringBelowFeet()); }},
          {"a frame beyond the edge",
           [&](int frame) { return frame == 10 ? screen * Vec2(-0.3f, 0.5f) : screen / 2.0f; }}}) {
        // Back to the middle before each case, so that an arrow from the one before cannot be
        // taken for a fault in this one.
        HoldFigureAt(screen / 2.0f);
        ASSERT_FALSE(pointer.IsActive()) << c.what;
        for (int frame = 0; frame < 40; ++frame) {
            PlaceFigure(game, game.hasCtrl[0], OnLawn(*game.mainCamera, c.where(frame)));
            driver.RunFrames();
            EXPECT_FALSE(pointer.IsActive()) << c.what << ", frame " << frame;
        }
    }
}

// While keys are in use the touch controls fade for play beneath them and come back once it has
// left, so the arrow never takes a control's place, nor points through one.
TEST_P(HiddenFigure, IsPointedAtPastTheTouchControlsAndNeverFromTheirPlace) {
    GiveBall(game, 17, {6, 0, -4});
    driver.Press(Key::Right, 30);
    const Joypad& joypad = *game.joypad;
    const Image& pointer = *game.hud->figurePointers->pointers[0];
    const Vec2 screen(Engine::Get<Screen>().size);
    Node& shoot = joypad.button2go->GetNode();
    // First with the button showing and then with it faded by an opponent beneath it. The arrow
    // has to keep out of its place in both, unlike with other faded things, because the button
    // comes back as soon as the opponent has gone.
    for (const bool faded : {false, true}) {
        for (int frame = 0; frame < 40; ++frame) {
            const Rect button = UiRect::Of(shoot).ScreenRect();
            // Beyond the right edge, level with the shoot button.
            PlaceFigure(game, game.hasCtrl[0],
                        OnLawn(*game.mainCamera, {screen.x * 1.15f, button.Center().y}));
            const Vec3 under = OnLawn(*game.mainCamera, button.Center());
            // When he is not wanted under the button, the opponent waits far out on the other
            // side, where he does not make it fade.
            PlaceFigure(game, 15, faded ? under : Vec3(-40, 0, 24));
            driver.RunFrames();
        }
        if (faded) {
            ASSERT_LT(AlphaOf(shoot), 0.05f) << "an opponent under it";
        }
        ASSERT_TRUE(pointer.GetNode().IsActive()) << faded;
        const Rect drawn = pointer.GetRect().ScreenRect();
        const Rect button = UiRect::Of(shoot).ScreenRect();
        EXPECT_FALSE(Overlap(drawn, button)) << (faded ? "in the faded button's place" : "");
        // Along the way from the arrow to the figure, nothing of the button.
        const Stick& figure = *game.stick[game.hasCtrl[0]];
        const Vec2 seen(game.mainCamera->WorldToScreen(figure.pos3d * Vec3(1, 0, 1)));
        // Looks at points along the line in steps of a fiftieth. Staying off the button is not
        // enough: an arrow beside it that points across it would seem to mean the button.
        for (float t = 0; t <= 1; t += 0.02f) {
            EXPECT_FALSE(button.Contains(glm::mix(drawn.Center(), seen, t)))
                << (faded ? "faded" : "shown") << ": the arrow points through the button at " << t;
        }
    }
}

// A running figure sways a little from frame to frame; at the edge of the picture the arrow must
// not come and go with it.
TEST_P(HiddenFigure, SwayingAtTheEdgeIsPointedAtSteadily) {
    GiveBall(game, 17, {6, 0, -4});
    const Node& pointer = game.hud->figurePointers->pointers[0]->GetNode();
    const float middle = Engine::Get<Screen>().size.y / 2.0f;
    // Moves the figure along the middle height of the screen and lets one frame pass, so that the
    // arrow can react to each step.
    const auto stepTo = [&](float x) {
        PlaceFigure(game, game.hasCtrl[0], OnLawn(*game.mainCamera, {x, middle}));
        driver.RunFrames();
    };
    // In from beyond the left edge until the arrow lets go of the figure.
    float x = -60;
    // The arrow needs some frames to appear, so the figure goes on while x is below 0 even if
    // there is no arrow yet; without that the walk would end at its first step. At 400 it gives
    // up, and the check below reports it.
    for (; x < 400 && (x < 0 || pointer.IsActive()); x += 2) stepTo(x);
    ASSERT_FALSE(pointer.IsActive()) << "the figure came into sight";

    constexpr float kSway = 6;
    int changes = 0;
    bool pointing = pointer.IsActive();
    for (int frame = 0; frame < 40; ++frame) {
        // Steps to 6 pixels on either side of the place where the arrow let go, so the figure
        // jumps 12 pixels between frames, right across the limit.
        stepTo(x + (frame % 2 == 0 ? -kSway : kSway));
        changes += std::exchange(pointing, pointer.IsActive()) != pointing;
    }
    EXPECT_LE(changes, 1) << "swaying " << kSway << " pixels about x = " << x;
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, HiddenFigure, testing::ValuesIn(kScreens),
                         [](const auto& info) {
                             // Names each run after its screen, such as 1136x640, so that a
                             // failure tells at once where it happened.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

TEST(SwitchHint, NamesTheDeviceLastUsedEvenWithAPadPluggedIn) {
    GameDriver driver;
    // A gamepad that is merely plugged in must not decide the device. It counts from its first
    // press, and gives way again to the next key.
    const int pad = driver.PlugGamepad();
    Game& game = StartOpenPlay(driver);
    driver.Press(Key::Right);
    EXPECT_EQ(game.joypad->DeviceInUse(0), ControlDevice::Keyboard);
    driver.Press(pad, GamepadButton::South);
    EXPECT_EQ(game.joypad->DeviceInUse(0), ControlDevice::Gamepad);
    driver.Press(Key::J);
    EXPECT_EQ(game.joypad->DeviceInUse(0), ControlDevice::Keyboard);
}

}  // namespace
}  // namespace dravelin
