/*
 * Drives the running game through its options screen and its teaching hints, and checks both what
 * is drawn and what the save keeps. The options tests pass the start-up gate, open the menu and
 * tap buttons by caption, then read the audio and quality instances and the colours of the menu's
 * own graphics. The hint tests build hints on canvases of their own and step game time across each
 * delay. Both kinds work on state shared through the game's instances, so a GameDriver is
 * constructed before those are used.
 */
#include <gtest/gtest.h>

#include "framework/audio/audio.h"
#include "framework/graphics/quality.h"
#include "framework/storage/storage.h"
#include "menus/options/menu_options.h"
#include "menus/options/teach_hints.h"
#include "menus/staged_result.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/ui_rect.h"
#include "support/text_check.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

using namespace staged;

/// Past the start-up gate, the options screen is open and ready.
void OpenTheOptions(GameDriver& game) {
    PassTheGate(game);
    auto& manager = *GameEngineMenuManager::menuManager();
    manager.ShowMenu(manager.menuOptions.Get());
    // Frames run until OFF can be tapped, so a caller may tap straight away. A failed ASSERT_TRUE
    // leaves just this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("OFF"); }));
}

// Judges a choice by the colour of its face alone, so the tests run a few frames after a tap
// before they ask.
bool Chosen(const Handle<Graphic>& face) {
    return face->GetColor() == theme::ChoiceButton::kChosen;
}

TEST(OptionsScreen, SwitchesSoundAndQualityAtOnceAndKeepsThemForTheNextStart) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenTheOptions(game));
    auto& manager = *GameEngineMenuManager::menuManager();
    auto& options = static_cast<MenuOptions&>(*manager.menuOptions);
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    // The music must really be playing before OFF is tapped, or the check that it stops would pass
    // on silence.
    audio.audioSourceBackground->SetClip(LoadAudioClip("music/Menu"));
    audio.PlayBackgroundMusic();
    EXPECT_TRUE(Chosen(options.imageSoundOn));
    ASSERT_TRUE(audio.IsBackgroundMusicPlaying());

    game.Tap("OFF");
    game.RunFrames(2);
    EXPECT_TRUE(audio.muteAllAudio());
    EXPECT_FALSE(audio.IsBackgroundMusicPlaying()) << "the music stops at once";
    EXPECT_TRUE(Chosen(options.imageSoundOff));
    EXPECT_FALSE(Chosen(options.imageSoundOn));
    game.Tap("ON");
    game.RunFrames(2);
    EXPECT_FALSE(audio.muteAllAudio());
    EXPECT_TRUE(audio.IsBackgroundMusicPlaying());

    // The round ends on Medium, so the LOW tapped before the restart is a change of its own.
    for (const auto& [caption, level] : {std::pair{"LOW", GameEngineQuality::QualityLevel::Low},
                                         {"HIGH", GameEngineQuality::QualityLevel::High},
                                         {"MEDIUM", GameEngineQuality::QualityLevel::Medium}}) {
        game.Tap(caption);
        game.RunFrames(2);
        EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum(), level) << caption;
        const Handle<Graphic>& face =
            level == GameEngineQuality::QualityLevel::Low    ? options.imageQualityLow
            : level == GameEngineQuality::QualityLevel::High ? options.imageQualityHigh
                                                             : options.imageQualityMedium;
        EXPECT_TRUE(Chosen(face)) << caption;
    }
    game.Tap("OFF");
    game.Tap("LOW");
    game.RunSeconds(0.5f);
    game.Restart();
    // Both instances are fetched again here, so the checks do not rely on the `audio` reference
    // outliving the restart.
    EXPECT_TRUE(GameEngineAudio::Instance()->muteAllAudio());
    EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum(),
              GameEngineQuality::QualityLevel::Low);
}

/// A hint on a canvas of its own, found by its name in the save.
// The two settings share the page between its title and its footer, rather than standing in a
// small card with empty bands above and below it.
TEST(OptionsScreen, ItsTwoCardsFillThePageAtEveryShapeOfScreen) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenTheOptions(game));
    auto& manager = *GameEngineMenuManager::menuManager();
    const Node& menu = manager.menuOptions->GetNode();
    // Width to height runs from about 1.33 (960x720) through 1.78 to 2.33 (1680x720).
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1680, 720)}) {
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        game.Resize(size);
        game.RunSeconds(0.3f);
        const Rect graphics = UiRect::Of(*menu.FindDescendant("Card GRAPHICS")).ScreenRect();
        const Rect sound = UiRect::Of(*menu.FindDescendant("Card SOUND")).ScreenRect();
        const Rect done = UiRect::Of(*FindLabelled("DONE").front()).ScreenRect();
        EXPECT_TRUE(graphics.Intersection(sound).IsEmpty()) << shape;
        // At 960x720 the widths must add up to more than 816 pixels and the height must pass 432.
        // The empty intersection above keeps an overlap from being counted twice in that sum.
        EXPECT_GT(graphics.Size().x + sound.Size().x, 0.85f * size.x) << shape;
        // The y axis points up: the cards reach from under the title down to the footer.
        EXPECT_GT(graphics.Size().y, 0.6f * size.y) << shape;
        EXPECT_EQ(graphics.Size().y, sound.Size().y) << shape;
        EXPECT_GT(graphics.min.y, done.max.y) << shape << ": above the DONE button";
        for (const char* card : {"Card GRAPHICS", "Card SOUND"}) {
            const Rect picture =
                DrawnScreenRect(*menu.FindDescendant(card)->FindDescendant("Picture"));
            // The search is not limited to the card, so a picture must also keep clear of text
            // that belongs to the other one.
            for (const ShownText& shown : FindShownTexts()) {
                EXPECT_TRUE(picture.Intersection(shown.glyphs).IsEmpty())
                    << shape << ": the picture over " << shown.text->GetText();
            }
        }
    }
}

class TeachHintTest : public testing::Test {
protected:
    // The default argument lets the test framework build the fixture with none, while a derived
    // fixture can pass true.
    explicit TeachHintTest(bool television = false) : game(Options(television)) {}

    // Static, because it runs in the initialiser of `game`, before the fixture is complete.
    static DriverOptions Options(bool television) {
        DriverOptions options;
        options.game.television = television;
        return options;
    }

    // Each swipe made here uses the same save name, so a second one in a test shares the first
    // one's offered flag. The pointer is set inside the callback, so Build has to run it before
    // returning.
    PanelTeachSwipe& AddSwipe(float delay) {
        PanelTeachSwipe* hint = nullptr;
        Build([&] {
            Node& canvas = Canvas::Create("Hints").GetNode();
            hint = &*AddPanelTeachSwipe(canvas, "TeachSwipeTest", delay,
                                        PanelTeachSwipe::Direction::RightToLeft);
        });
        return *hint;
    }

    // Reads the flag for the save name, not for one hint object; a missing entry counts as not
    // offered.
    static bool Offered() {
        return GameEngineStorage::Instance()->plist.getBool(TeachHint::StorageKey("TeachSwipeTest"),
                                                            false);
    }

    GameDriver game;
};

TEST_F(TeachHintTest, ShowsOnceAfterItsDelayAndNeverAgain) {
    PanelTeachSwipe& hint = AddSwipe(1);
    game.RunSeconds(0.8f);
    EXPECT_FALSE(hint.imageFinger->GetNode().IsActiveSelf());
    EXPECT_FALSE(Offered());
    game.RunSeconds(0.4f);
    EXPECT_TRUE(hint.imageFinger->GetNode().IsActiveSelf());
    EXPECT_TRUE(Offered());

    // It swipes from right to left as the animation runs.
    const float first = UiRect::Of(hint.imageFinger->GetNode()).AnchorMin().x;
    // If the finger's anchor stood at 0.8, it must now be below 0.6.
    game.RunSeconds(0.9f);
    const float later = UiRect::Of(hint.imageFinger->GetNode()).AnchorMin().x;
    EXPECT_LT(later, first - 0.2f);

    hint.GetNode().SetActive(false);
    EXPECT_FALSE(hint.imageFinger->GetNode().IsActiveSelf());
    // This hint waits half a second and gets a full one, so its absence comes from the save and
    // not from too short a wait.
    PanelTeachSwipe& again = AddSwipe(0.5f);
    game.RunSeconds(1);
    EXPECT_FALSE(again.imageFinger->GetNode().IsActiveSelf()) << "offered once per save";
}

// The delay is one second, of which 0.6 pass before the hint is disabled. The two seconds spent
// disabled must not count, so 0.2 more makes 0.8 and the finger stays hidden; another 0.4 makes
// 1.2 and it shows. Had the delay begun afresh, just 0.6 would have passed by the end.
TEST_F(TeachHintTest, DisabledBeforeItsDelayItWaitsForTheRestOfItNextTime) {
    PanelTeachSwipe& hint = AddSwipe(1);
    game.RunSeconds(0.6f);
    hint.GetNode().SetActive(false);
    game.RunSeconds(2);
    EXPECT_FALSE(Offered());
    hint.GetNode().SetActive(true);
    game.RunSeconds(0.2f);
    EXPECT_FALSE(hint.imageFinger->GetNode().IsActiveSelf());
    game.RunSeconds(0.4f);
    EXPECT_TRUE(hint.imageFinger->GetNode().IsActiveSelf());
}

// A negative delay must not be taken for one that has already run out: after two seconds the save
// is still unmarked.
TEST_F(TeachHintTest, ANegativeDelayNeverOffersIt) {
    PanelTeachSwipe& hint = AddSwipe(-1);
    game.RunSeconds(2);
    EXPECT_FALSE(hint.imageFinger->GetNode().IsActiveSelf());
    EXPECT_FALSE(Offered());
}

class TeachHintOnTelevision : public TeachHintTest {
protected:
    // The choice goes through the base constructor because `game` is built there.
    TeachHintOnTelevision() : TeachHintTest(true) {}
};

TEST_F(TeachHintOnTelevision, TheSwipeNeverShowsButCountsAsOfferedWhileATouchStillShows) {
    PanelTeachSwipe& hint = AddSwipe(0.5f);
    PanelTeachTouch* touch = nullptr;
    Build([&] {
        touch = &*AddPanelTeachTouch(Canvas::Create("Touch").GetNode(), "TeachTouchTest", 0.5f);
    });
    // One second outlasts both half-second delays. The touch has its own save name, so Offered()
    // below answers for the swipe alone.
    game.RunSeconds(1);
    EXPECT_FALSE(hint.imageFinger->GetNode().IsActiveSelf());
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(touch->images.front()->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace dravelin
