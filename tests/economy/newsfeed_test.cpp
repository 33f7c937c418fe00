/*
 * Takes the news popup through whole journeys in a running game, then tests its rules one by one
 * with a made-up feed. Most journeys open the hub, leave the game for an hour or more so that the
 * news falls due, wait for isShowing, and then close the news or tap its picture. The shorter
 * tests call OnShowNewsfeed directly. Both depend on nextShowDate, which moves into the future
 * once the news has been seen; a test that wants it again at once sets the date back to
 * UtcTime::min first.
 */
#include "economy/newsfeed/newsfeed.h"

#include <gtest/gtest.h>

#include "data/definitions/game_mode_definition.h"
#include "data/profile/game_profile.h"
#include "economy/ads/house_advert.h"
#include "economy/newsfeed/newsfeed_menu.h"
#include "economy/rewards/menu_reward_popup.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "menus/staged_result.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/ui_rect.h"
#include "platform/system/browser.h"
#include "support/browser_stub.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_manager.h"
#include "ui/menu/menu_notifications_pacing.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

GameEngineNewsfeed& Newsfeed() { return *GameEngineNewsfeed::Instance(); }
// The cast is not checked at run time: it relies on the running manager being a MenuManager, and a
// GameDriver with menus must exist before it is called.
MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

// Leaves the hub open with the welcome gifts out of the way. A failed ASSERT returns from this
// function alone, not from the test, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop there
// too.
void OpenHub(GameDriver& game) {
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
}

TEST(NewsfeedJourney, TheHostedNewsShowsOverTheHubAfterTheQuietStartAndClosesByKey) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenHub(game));
    ASSERT_EQ(Newsfeed().feeds.size(), 1u) << "the app configuration has the feed";
    // The picture arrives some time after the feed itself. Waiting for it means that the check
    // below tests the quiet start, and not merely a picture that is still missing.
    ASSERT_TRUE(game.RunUntil([] { return Newsfeed().feeds[0].imageTextureLandscape != nullptr; }));
    EXPECT_FALSE(Newsfeed().isShowing) << "a new player is left alone at first";

    // The configuration comes again on the way back, once the quiet start is over.
    game.LeaveFor(1h);
    ASSERT_TRUE(game.RunUntil([] { return Newsfeed().isShowing; }));
    game.RunFrames(2);
    GameEngineNewsfeedMenu& popup = *Newsfeed().gameEngineNewsFeedMenu;
    // The picture that our server hosts, in its own shape, built at the size it is drawn at.
    const Vec2i drawn(popup.newsFeedImage->GetRect().ScreenRect().Size() + 0.5f);
    EXPECT_EQ(popup.newsFeedImage->GetTexture()->Size(), drawn);
    EXPECT_EQ(drawn, Vec2i(1136, 640)) << "the whole screen, which has its shape";
    // The picture's shape is 1136 / 640 = 1.775. On a screen 960 high that gives a width of 960 *
    // 1.775 = 1704, less than the 2240 there is, so the height sets the size.
    game.Resize({2240, 960});
    game.RunSeconds(0.3f);
    EXPECT_EQ(popup.newsFeedImage->GetTexture()->Size(), Vec2i(1704, 960))
        << "as high as a wider screen, and no wider than its shape";
    EXPECT_EQ(Vec2i(popup.newsFeedImage->GetRect().ScreenRect().Size() + 0.5f), Vec2i(1704, 960));
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "Newsfeed/world_cup_landscape.png"));

    // The close button works only after its delay; until then the key does nothing here or below.
    game.Press(Key::Escape);
    // The button is still off after one second and on after two and a half, so its delay ends
    // somewhere between the two checks.
    game.RunSeconds(1);
    EXPECT_TRUE(Newsfeed().isShowing);
    EXPECT_FALSE(popup.buttonCloseButton->IsInteractable());
    game.RunSeconds(1.5f);
    EXPECT_TRUE(popup.buttonCloseButton->IsInteractable());
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return !Newsfeed().isShowing; }, 60));
    game.RunSeconds(0.5f);
    EXPECT_EQ(Menus().CurrentMenu.Get(), Menus().menuGameMode.Get())
        << "the key closed the news only";
    EXPECT_GT(Newsfeed().nextShowDate, Engine::Get<Clock>().UtcNow() + 3h);
    // The date must also be in storage. If it had not been written, the default UtcTime::min would
    // come back and differ from the date in memory.
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getDate(GameEngineNewsfeed::kNextShownDateKey,
                                                           UtcTime::min()),
              Newsfeed().nextShowDate);

    // Navigation is back: the hub's own keys move its focus again.
    game.Press(Key::Right);
    game.RunFrames(2);
    const Node* focused = GameEngineInput::Instance()->selectedObject();
    EXPECT_TRUE(focused && focused->IsWithin(Menus().menuGameMode->GetNode()));
}

TEST(NewsfeedJourney, OnEveryShapeOfScreenItHidesTheScreenBelowAndClosesFromThePicturesCorner) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenHub(game));
    game.LeaveFor(1h);
    ASSERT_TRUE(game.RunUntil([] { return Newsfeed().isShowing; }));
    GameEngineNewsfeedMenu& popup = *Newsfeed().gameEngineNewsFeedMenu;
    // Long enough for the close button's delay to pass, so the tap at the end finds it working.
    game.RunSeconds(3.2f);
    const Image* curtain = popup.GetNode().FindChild("Curtain")->Get<Image>();
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1680, 720)}) {
        game.Resize(size);
        game.RunSeconds(0.3f);
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        // Nothing of the header or the hub shows cut off beside a picture of another shape.
        EXPECT_EQ(curtain->GetColor().a, 1) << shape;
        EXPECT_EQ(curtain->GetRect().ScreenRect(), Rect(Vec2(0), Vec2(size))) << shape;
        const Rect picture = popup.newsFeedImage->GetRect().ScreenRect();
        const Rect close = DrawnScreenRect(popup.buttonCloseButton->GetNode());
        // The intersection equals the button's own rectangle only if the button lies wholly on the
        // picture. A button that hangs over the edge would give a smaller one.
        EXPECT_EQ(close.Intersection(picture), close)
            << shape << ": the close button on the picture";
    }
    game.Tap(popup.buttonCloseButton->GetNode());
    ASSERT_TRUE(game.RunUntil([] { return !Newsfeed().isShowing; }, 90));
    game.RunSeconds(0.5f);
    EXPECT_EQ(Menus().CurrentMenu.Get(), Menus().menuGameMode.Get()) << "the tap closed it only";
}

/// Where the picture's lime PLAY NOW is, on a screen of its own shape.
void TapPlayNow(GameDriver& game) { game.Tap(Vec2(245, 640 - 400)); }

// True once the news has gone and the season screen is both current and ready for input. The
// pointer is tested before it is used, as there may be no current menu while screens change.
bool TheWorldCupIsUp() {
    const GameEngineMenu* current = Menus().CurrentMenu.Get();
    return !Newsfeed().isShowing && current && current->GetNode().name == "MenuSeasonSelect" &&
           current->IsInteractable();
}

/// The names of the screens and popups that are drawn.
std::string Drawn() {
    // A space follows each name, the last one included, so a single open screen reads
    // "MenuSeasonSelect " with the space at its end.
    std::string names;
    // Looks at the manager's siblings and no deeper, and takes those that are active and carry a
    // menu.
    for (const Node* node : Menus().GetNode().Parent()->Children()) {
        if (node->IsActiveSelf() && node->Get<GameEngineMenu>()) names += node->name + " ";
    }
    return names;
}

TEST(NewsfeedJourney, PlayNowOnTheHostedNewsLeadsToTheWorldCupThatItShows) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenHub(game));
    game.LeaveFor(1h);
    ASSERT_TRUE(game.RunUntil([] { return Newsfeed().isShowing; }));
    game.RunSeconds(0.5f);
    TapPlayNow(game);
    ASSERT_TRUE(game.RunUntil(TheWorldCupIsUp));
    const GameModeDefinition* mode = GameProfile::Instance()->selectedGameModeDefinition;
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->gameMode, GameMode::Worldcup);
    EXPECT_TRUE(game.Shows("WORLD CUP"));
    EXPECT_GT(Newsfeed().nextShowDate, Engine::Get<Clock>().UtcNow()) << "it was seen";

    // Back leads to the hub, under which the news no longer lies.
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
    EXPECT_FALSE(Newsfeed().isShowing);
}

// News that leads to a web page stays up under the browser; where no browser opens, it makes way
// for the page's address, and OK leads back to the hub.
TEST(NewsfeedJourney, APictureThatLeadsToTheWebOpensItsPageOrGivesItsAddress) {
    constexpr const char* kPage = "https://news.dravelin.invalid/world-cup";
    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "a browser" : "no browser");
        GameDriver game(WithMenus());
        ASSERT_NO_FATAL_FAILURE(OpenHub(game));
        BrowserStub browser(browserOpens);
        const std::vector<std::string>& opened = browser.opened;
        game.LeaveFor(1h);
        ASSERT_TRUE(game.RunUntil([] { return Newsfeed().isShowing; }));
        // The link is changed on the popup that is already up, so it has to happen before the tap
        // that follows it.
        Newsfeed().gameEngineNewsFeedMenu->feed.linkUrl = kPage;
        game.RunSeconds(0.5f);
        TapPlayNow(game);
        game.RunSeconds(0.5f);
        // The address is noted in both passes; what differs is whether the news stays up or gives
        // way to the dialog.
        EXPECT_EQ(opened, std::vector<std::string>{kPage});
        EXPECT_EQ(Newsfeed().isShowing, browserOpens);
        EXPECT_EQ(game.Shows("No web browser could be opened"), !browserOpens);
        EXPECT_EQ(CanTap("OK"), !browserOpens) << "the address stands over the news' place";
        // With a browser the news is still showing, so there is no dialog to read or to dismiss.
        if (browserOpens) continue;
        EXPECT_TRUE(game.Shows(kPage));
        EXPECT_GT(Newsfeed().nextShowDate, Engine::Get<Clock>().UtcNow()) << "it was seen";
        game.Tap("OK");
        EXPECT_TRUE(game.RunUntil([&] {
            return Menus().CurrentMenu == Menus().menuGameMode.Get() &&
                   Menus().menuGameMode->IsInteractable();
        }));
        // Looks again a little later, so that a dialog that came back after OK would be noticed.
        game.RunSeconds(0.5f);
        EXPECT_FALSE(game.Shows("No web browser could be opened"));
    }
}

TEST(NewsfeedJourney, PlayNowOverPopupsBeneathItOpensTheWorldCupAloneAndBackFindsTheHub) {
    GameDriver game(WithMenus());
    // OpenHub is not used here because it collects the welcome gifts, and this test needs one
    // still waiting.
    PassTheGate(game);
    // The news is due as the hub opens, and the welcome gift comes up under it.
    game.LeaveFor(2h);
    Menus().ShowMenu(Menus().menuGameMode.Get());
    ASSERT_TRUE(game.RunUntil([] {
        return Newsfeed().isShowing && Menus().CurrentMenu == Menus().menuRewardPopup.Get();
    }));
    // The hub's advert plays over both first.
    game.RunSeconds(HouseAdvert::kSeconds + 1);
    TapPlayNow(game);
    ASSERT_TRUE(game.RunUntil(TheWorldCupIsUp));
    game.RunSeconds(1);
    // The whole text is compared, so a hub or a gift popup left active beneath the season screen
    // would add its name and fail.
    EXPECT_EQ(Drawn(), "MenuSeasonSelect ") << "nothing shows through";
    EXPECT_FALSE(Menus().IsCovered(*Menus().menuGameMode));

    // Back leads to the hub, over which the gift that waited comes again.
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsOpen(); }));
    // The gift must not be lost when the world cup opens over it: its button can be tapped again
    // once the hub is back.
    EXPECT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); }));
    EXPECT_FALSE(Menus().menuWheel->IsOpen());
}

TEST(NewsfeedJourney, InTheFirstHourNothingMoreComesUpAfterAMatchOnTheWayBackFromPlayNow) {
    GameDriver game(WithMenus());
    ASSERT_NO_THROW(ReachTheHub(game));
    staged::ReturnFromMatch(game, {.home = 1, .away = 1});
    TapWhenReady(game, "CONTINUE");
    ASSERT_TRUE(game.RunUntil([] { return CanTap("NEXT"); }));
    // A player who installed the game a while ago and has played little comes to the hub, where
    // the news and the welcome offer are both due.
    GameEngineStorage::Instance()->installDate -= 2h;
    Menus().ShowMenu(Menus().menuGameMode.Get());
    ASSERT_TRUE(game.RunUntil([] { return Newsfeed().isShowing; }));
    ASSERT_LT(GameEngineStorage::Instance()->playedSeconds(), PopupPacing::kFirstHour);
    game.RunSeconds(0.5f);
    // Drawn does not list the news itself, so the hub's name alone means that no other popup has
    // come up with it.
    EXPECT_EQ(Drawn(), "MenuGameMode ") << "the news is this match's one pop-up";
    TapPlayNow(game);
    ASSERT_TRUE(game.RunUntil(TheWorldCupIsUp));
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuGameMode->IsInteractable(); }));
    // Gives a late popup three seconds to appear; checked at once, the hub would look empty either
    // way.
    game.RunSeconds(3);
    EXPECT_EQ(Drawn(), "MenuGameMode ") << "nor on the way back";
}

TEST(Newsfeed, ShowsWhereItsListsAllowIt) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    GameEngineNewsfeed& newsfeed = Newsfeed();
    // With no waiting time after the install, the two lists alone decide in the cases below.
    newsfeed.pacingFirstInterstitialAfterMinutes = 0;
    GameEngineNewsfeedFeed feed{.isEnabled = true, .name = "Test", .linkUrl = "https://x.invalid"};
    // A small picture made on the spot, so that the feed is ready to show without a download.
    feed.imageTextureLandscape = std::make_shared<Texture>(Picture({4, 4}));
    newsfeed.feeds = {feed};

    struct Case {
        const char* show;
        const char* hide;
        const char* location;
        bool shown;
    };
    // The cases fix these rules: names match whatever their case and the spaces around them, so "
    // shop , HUB " hides "Hub"; hiding wins over showing, even as "All" against "All"; an empty
    // show list shows nowhere, and an empty hide list hides nothing.
    for (const Case c : {Case{"All", "Hub", "Hub", false},
                         {"All", " shop , HUB ", "Hub", false},
                         {"Shop,  hub", "", "Hub", true},
                         {"All", "", "Anywhere", true},
                         {"Shop", "", "Hub", false},
                         {"", "", "Hub", false},
                         {"All", "All", "Hub", false}}) {
        newsfeed.showLocations = c.show;
        newsfeed.hideLocations = c.hide;
        // Reset in each pass, since a case that showed the news would otherwise keep the next one
        // from showing it.
        newsfeed.nextShowDate = UtcTime::min();
        newsfeed.OnShowNewsfeed(std::string(c.location));
        EXPECT_EQ(newsfeed.isShowing, c.shown) << c.show << " / " << c.hide << " at " << c.location;
        // The first cases show nothing, so there may be no popup yet to close. The frame that
        // follows lets the closing take effect before the next case.
        if (newsfeed.gameEngineNewsFeedMenu) newsfeed.gameEngineNewsFeedMenu->Close();
        game.RunFrames(1);
    }

    // Shown and closed, it keeps away for its interval; the first minutes after the install too.
    newsfeed.showLocations = "All";
    newsfeed.hideLocations = "";
    newsfeed.nextShowDate = UtcTime::min();
    newsfeed.OnShowNewsfeed(std::string("Hub"));
    ASSERT_TRUE(newsfeed.isShowing);
    newsfeed.gameEngineNewsFeedMenu->Close();
    game.RunFrames(1);
    newsfeed.OnShowNewsfeed(std::string("Hub"));
    EXPECT_FALSE(newsfeed.isShowing) << "just closed";
    // The date is cleared so that the 30 minutes after the install are the one thing left to
    // refuse the news.
    newsfeed.nextShowDate = UtcTime::min();
    newsfeed.pacingFirstInterstitialAfterMinutes = 30;
    newsfeed.OnShowNewsfeed(std::string("Hub"));
    EXPECT_FALSE(newsfeed.isShowing) << "too soon after the install";
    // The same picture moves from the landscape slot to the portrait one, and the waiting time
    // goes back to zero, so the refusal can come only from the missing landscape picture.
    newsfeed.feeds[0].imageTextureLandscape = nullptr;
    newsfeed.feeds[0].imageTexturePortrait = feed.imageTextureLandscape;
    newsfeed.pacingFirstInterstitialAfterMinutes = 0;
    newsfeed.OnShowNewsfeed(std::string("Hub"));
    EXPECT_FALSE(newsfeed.isShowing) << "no picture for a landscape screen";
}

TEST(Newsfeed, AGamepadClosesItByItsCancelButtonOnceTheCloseButtonWorks) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    const int pad = game.PlugGamepad();
    GameEngineNewsfeed& newsfeed = Newsfeed();
    GameEngineNewsfeedFeed feed{.isEnabled = true, .name = "Test", .linkUrl = "https://x.invalid"};
    feed.imageTextureLandscape = std::make_shared<Texture>(Picture({4, 4}));
    newsfeed.feeds = {feed};
    newsfeed.showLocations = "All";
    newsfeed.pacingFirstInterstitialAfterMinutes = 0;
    newsfeed.nextShowDate = UtcTime::min();
    newsfeed.OnShowNewsfeed(std::string("Title"));
    ASSERT_TRUE(newsfeed.isShowing);

    // The first press comes one second after the news opens and must do nothing. The second comes
    // at three and a half seconds, when the close button works, and closes it.
    game.RunSeconds(1);
    game.Press(pad, GamepadButton::East);
    game.RunSeconds(1);
    EXPECT_TRUE(newsfeed.isShowing) << "too early";
    game.RunSeconds(1.5f);
    game.Press(pad, GamepadButton::East);
    EXPECT_TRUE(game.RunUntil([&] { return !newsfeed.isShowing; }, 60));
}

TEST(Newsfeed, TakesOnlyPlainFileNamesForItsCache) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Dots, dashes and underscores within a name are allowed. Slashes of either kind, a leading
    // dot and an empty name are refused, since a name like "../gameData.plist" would point outside
    // the folder it is joined to.
    for (const Case c : {Case{"world_cup-2.png", true},
                         {"news.jpg", true},
                         {"../gameData.plist", false},
                         {"..", false},
                         {"pictures/a.png", false},
                         {"/etc/passwd", false},
                         {"C:\\a.png", false},
                         {".hidden", false},
                         {"", false}}) {
        EXPECT_EQ(GameEngineNewsfeed::IsPlainFileName(c.name), c.plain) << c.name;
    }
}

}  // namespace
}  // namespace dravelin
