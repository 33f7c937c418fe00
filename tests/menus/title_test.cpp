/*
 * Checks the title screen and its parts: the comparison of versions, the ticker of activities and
 * its fading, the background, and the dialogs that a player passes before the buttons can be used.
 * The small parts are tested alone; the screen runs in a GameDriver with the menus loaded. There
 * the gate goes from the version check through the login to the policy, then the consent, then the
 * buttons, and offline play skips the policy. A screen named in returnToMenuAfterGame takes the
 * place of the gate when the menus load, so ReturnToMenus sets it first.
 */
#include <regex>

#include <gtest/gtest.h>

#include "account/account_results.h"
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/config/device.h"
#include "framework/config/patch.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "menus/heard_sounds.h"
#include "menus/title/activity_ticker.h"
#include "menus/title/background.h"
#include "menus/title/menu_main.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/widget.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/browser.h"
#include "support/browser_stub.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/text_check.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

TEST(TitleVersions, CompareNumberByNumberWithAMissingPartLowest) {
    struct Case {
        const char *version, *than;
        bool older;
    };
    // Parts are compared as numbers, so 1.9 is older than 1.10 because 9 is less than 10. A
    // missing part is below zero, which makes 1.9 older than 1.9.0 but not the reverse. Text that
    // is no version gives false, and so does the lone 1 against 1.1, although the missing part
    // alone would make it older.
    for (auto c : {Case{"1.9", "1.10", true},
                   {"1.9", "1.9.0", true},
                   {"1.9.0", "1.9", false},
                   {"1.10", "1.9", false},
                   {"1.4.2", "1.4.2", false},
                   {"2.0", "1.99.99", false},
                   {"1.0", "not a version", false},
                   {"1", "1.1", false}}) {
        EXPECT_EQ(MenuMain::IsOlderVersion(c.version, c.than), c.older)
            << c.version << " against " << c.than;
    }
}

// Gives each test a fresh engine of its own, in place of a GameDriver with scene and menus.
class ActivityTickerTest : public testing::Test {
protected:
    Engine engine{1};
};

TEST_F(ActivityTickerTest, JoinsEntriesWithGapsAndNeverLetsTheLoserScoreMore) {
    // A fixed seed makes the random lines the same in every run, so a failure can be repeated.
    ActivityTicker::Reseed(3);
    const std::string one = ActivityTicker::GetActivities(1);
    // A single entry has nothing to be separated from, so no gap may trail behind it.
    EXPECT_FALSE(one.ends_with(' ')) << one;
    EXPECT_EQ(ActivityTicker::names().size(), std::size_t{ActivityTicker::kPoolSize});

    const std::regex won(R"(just won (\d):(\d))");
    bool shutOut = false;
    int entries = 0;
    for (int line = 0; line < 200; ++line) {
        const std::string text = ActivityTicker::GetActivities(10);
        std::size_t gaps = 0;
        // Moves on by the whole length of the gap after each find, so none is counted twice. Ten
        // entries have to give nine gaps: between them, with none at either end.
        for (std::size_t at = text.find(ActivityTicker::kGap); at != std::string::npos;
             at = text.find(ActivityTicker::kGap, at + ActivityTicker::kGap.size())) {
            ++gaps;
        }
        EXPECT_EQ(gaps, 9u) << text;
        // A line can mix kinds of entries, so each match of the pattern is checked and lines
        // without one add nothing.
        for (auto match = std::sregex_iterator(text.begin(), text.end(), won);
             match != std::sregex_iterator(); ++match) {
            const int winner = std::stoi((*match)[1]), loser = std::stoi((*match)[2]);
            EXPECT_LT(loser, winner) << text;
            EXPECT_GE(winner, 1);
            // Remembers whether a 3:0 turned up anywhere in the 200 lines, which proves that the
            // loser's goals can be zero.
            shutOut = shutOut || (winner == 3 && loser == 0);
            ++entries;
        }
    }
    // Guards the loop above: without a single result found, its score checks would never have run.
    EXPECT_GT(entries, 0);
    EXPECT_TRUE(shutOut) << "3:0 is a possible result";
}

TEST_F(ActivityTickerTest, GuestNamesHaveSixteenHexadecimalDigits) {
    ActivityTicker::Reseed(5);
    // The whole name has to match, so a seventeenth digit or a lower-case letter fails.
    EXPECT_TRUE(
        std::regex_match(ActivityTicker::RandomGuestString(), std::regex("Guest_[0-9A-F]{16}")));
}

TEST(ActivityLabel, FadesItsLineOutTowardsBothEndsOfTheStrip) {
    struct Case {
        float x, width, alpha;
    };
    // The fade is 64 wide at each end: at 32 of 600 it gives 32 / 64 = 0.5, and at 568 the same
    // from the other side. A strip too narrow for two such ends fades over half its width, so 25
    // of 100 gives 25 / 50 = 0.5. A width of zero gives full alpha and not a division by zero.
    for (auto c : {Case{-10, 600, 0},
                   {0, 600, 0},
                   {32, 600, 0.5f},
                   {64, 600, 1},
                   {300, 600, 1},
                   {568, 600, 0.5f},
                   {610, 600, 0},
                   {25, 100, 0.5f},
                   {50, 100, 1},
                   {5, 0, 1}}) {
        EXPECT_FLOAT_EQ(ActivityLabel::FadeAt(c.x, c.width), c.alpha) << c.x << " of " << c.width;
    }
}

TEST(TitleBackground, ComingBackBeforeItHasDimmedKeepsThePicture) {
    GameDriver game;
    Node& canvas = Canvas::Create("Canvas").GetNode();
    auto& background = canvas.Add<Background>();
    // No menu scene is loaded here, so the picture and its dimmed colour are supplied by hand.
    background.background = AddWidget<Image>(canvas, "Picture");
    background.colorBlurred = Color::Hex(0x404040);

    background.ShowBlurred(true);
    // Turns back halfway through the dimming, when the hiding of the picture is still to come.
    game.RunSeconds(background.blurTransitionSpeed / 2);
    background.ShowMainMenu(true);
    // Waits for both transitions in full, so that a hiding left over from the interrupted dimming
    // would have struck by now.
    game.RunSeconds(background.blurTransitionSpeed + background.normalTransitionSpeed);
    EXPECT_TRUE(background.background->GetNode().IsActiveSelf());
    EXPECT_EQ(background.background->GetColor(), background.colorNormal);

    // The uninterrupted case for comparison: once the dimming is complete, the picture is switched
    // off.
    background.ShowBlurred(true);
    game.RunSeconds(background.blurTransitionSpeed + 0.1f);
    EXPECT_FALSE(background.background->GetNode().IsActiveSelf()) << "hidden once dimmed";
}

// Looks the screen up at each call. Loading the menus anew replaces it, so a reference kept across
// ReturnToMenus or a restart would point to the old one. The casts are unchecked and need the
// menus to be loaded.
MenuMain& Title() {
    auto* manager = static_cast<MenuManager*>(GameEngineMenuManager::menuManager());
    return static_cast<MenuMain&>(*manager->menuMain);
}

TEST(TitleScreen, AsksForThePolicyAndConsentOnceAndRemembersBothAtTheNextStart) {
    GameDriver game(WithMenus());
    // Has to listen before the first popup comes in, or its swish would be missed.
    HeardSounds sounds;
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));
    const AudioSource& music = *GameEngineAudio::Instance()->audioSourceBackground;
    EXPECT_TRUE(music.IsPlaying() && music.Clip()) << "the menu tune plays under the title";
    EXPECT_EQ(NetworkManager::Instance()->BackgroundTimeOut(), 60);
    game.RunSeconds(0.5f);
    EXPECT_TRUE(sounds.Heard("ui/Swish")) << "a popup swishes in";
    // Nothing has been tapped yet. Checking this first makes the click after ACCEPT attributable
    // to the button.
    EXPECT_FALSE(sounds.Heard("ui/Click"));
    game.Tap("ACCEPT");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("BEFORE YOU PLAY"); }));
    EXPECT_TRUE(sounds.Heard("ui/Click")) << "a button clicks";
    game.RunSeconds(0.5f);
    EXPECT_FALSE(CanTap("CONFIRM")) << "play needs the policy consent";
    game.Tap("I have read and accept the privacy policy");
    game.Tap("CONFIRM");
    // A new player has to play the tutorial first.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("TUTORIAL"); }));
    EXPECT_FALSE(CanTap("PLAY"));
    EXPECT_TRUE(
        GameEngineStorage::Instance()->plist.getBool(MenuMain::PolicyAcceptedKey("1"), false));

    game.RunSeconds(1);
    game.Restart();
    // Waits for the same button that ended the first run, so the dialogs have had their chance to
    // appear before their absence is checked.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("TUTORIAL"); }));
    EXPECT_FALSE(game.Shows("PRIVACY POLICY"));
    EXPECT_FALSE(game.Shows("BEFORE YOU PLAY"));
}

// Both of the gate's links, with a browser that opens and with none.
TEST(TitleScreen, APolicyLinkThatNoBrowserOpensGivesTheAddressAndKeepsTheDialog) {
    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "a browser" : "no browser");
        GameDriver game(WithMenus());
        BrowserStub browser(browserOpens);
        // A reference to the stub's own list, so it grows with each address that is asked for.
        const std::vector<std::string>& opened = browser.opened;
        ASSERT_TRUE(game.RunUntil([&] { return CanTap("LEARN MORE"); }));
        // Pairs each link with a control that proves its dialog is still open: ACCEPT for the
        // policy, and the link itself for the consent.
        for (const auto& [link, dialog] :
             {std::pair{"LEARN MORE", "ACCEPT"}, std::pair{"READ THE POLICY", "READ THE POLICY"}}) {
            ASSERT_TRUE(game.RunUntil([&] { return CanTap(link); })) << link;
            game.Tap(link);
            game.RunSeconds(0.5f);
            ASSERT_FALSE(opened.empty());
            EXPECT_TRUE(opened.back().starts_with("https://")) << opened.back();
            // The message and the address appear only when no browser opened, so the player can
            // still reach the page by other means.
            EXPECT_EQ(game.Shows("No web browser could be opened"), !browserOpens) << link;
            EXPECT_EQ(game.Shows(opened.back()), !browserOpens) << link;
            if (!browserOpens) game.Tap("OK");
            ASSERT_TRUE(game.RunUntil([&] { return CanTap(dialog); })) << link;
            // Accepting the policy brings up the consent dialog, where the second link is.
            if (std::string_view(link) == "LEARN MORE") game.Tap("ACCEPT");
        }
        EXPECT_EQ(opened.size(), 2u);
    }
}

TEST(TitleScreen, TheTutorialButtonStartsTheTutorialMatch) {
    GameDriver game(WithMenus(kNowhere));
    PlayOffline(game);
    game.Tap("TUTORIAL");
    EXPECT_TRUE(game.RunUntil(
        [] { return Engine::Get<SceneLoader>().CurrentScene() == "Level_Stadium1"; }));
    // The tutorial leads back to the game mode screen, unlike a quick game, which returns to the
    // match result.
    EXPECT_EQ(GameProfile::Instance()->returnToMenuAfterGame, "MenuGameMode");
}

TEST(TitleScreen, WithoutAServerOffersOfflinePlayWhichSkipsThePolicy) {
    GameDriver game(WithMenus(kNowhere));
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("NO INTERNET CONNECTION"); }));
    game.Tap("PLAY OFFLINE");
    // The stored consent cannot be read offline, so it is asked for; the policy is not.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("BEFORE YOU PLAY"); }));
    EXPECT_FALSE(game.Shows("Unless you choose a server"));
}

/// As after a match: the menus are loaded anew, and the set-up has named the screen to come.
void ReturnToMenus(GameDriver& game, std::string screen) {
    // Must come before the load, since the menus act on the name as they come up. Two frames later
    // that decision is made, but a screen may still be opening, so callers wait for it.
    GameProfile::Instance()->returnToMenuAfterGame = std::move(screen);
    Engine::Get<SceneLoader>().Load("Menu");
    game.RunFrames(2);
}

TEST(TitleScreen, AReturnThatNamesNoScreenIsForgottenAndTheGateRuns) {
    GameDriver game(WithMenus());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));
    for (const char* screen : {"MenuNowhere", ""}) {
        ReturnToMenus(game, screen);
        // Checked right after the load, before any waiting: a name that leads nowhere must not
        // stay behind for a later return.
        EXPECT_EQ(GameProfile::Instance()->returnToMenuAfterGame, "") << screen;
        EXPECT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); })) << screen;
        EXPECT_TRUE(Title().IsOpen()) << screen;
    }
}

TEST(TitleScreen, AfterAMatchHandsOverToTheNamedScreenWithoutTheGate) {
    GameDriver game(WithMenus());
    // The policy has not been answered at this point, so its absence after the return shows that
    // the gate was passed over and not already completed.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));
    ReturnToMenus(game, "MenuHallOfFame");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("HALL OF FAME"); }));
    EXPECT_FALSE(Title().GetNode().IsActiveSelf());
    // A second longer, to catch a gate dialog that comes up late over the named screen.
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("PRIVACY POLICY"));
    EXPECT_FALSE(game.Shows("CONNECTING"));
}

/// The latest version that the patch names for this device.
void PublishLatestVersion(const std::string& version) {
    auto global = std::make_shared<GameEnginePropertyList>();
    // The key ends in this device's platform name, so the entry applies to this platform alone.
    global->setString("LatestVersion_" + GameEngineDevice::Instance()->platformReadableName,
                      version);
    GameEnginePatch::Instance()->plist.Set("Global", {global});
}

TEST(TitleScreen, ANewerVersionInThePatchStopsTheGateBeforeTheLogin) {
    GameDriver game(WithMenus());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));
    // The first update finds a browser, the second none.
    // Only the first page opens.
    BrowserStub browser([](const auto& asked) { return asked.size() == 1; });
    const std::vector<std::string>& opened = browser.opened;
    const std::string own = GameEngine::RequireBuildConfiguration().gameVersion;
    // Built at run time, as two of the entries derive from the build's own version.
    const struct {
        std::string latest;
        bool blocks;
    } cases[] = {
        {"999.0", true},
        // A missing number is lower than any, so the same version with one more is newer.
        {own + ".0", true},
        {own, false},
        {"0.1", false},
    };
    for (const auto& c : cases) {
        PublishLatestVersion(c.latest);
        // An empty name leads to no screen, so the gate runs again and meets the version just
        // published.
        ReturnToMenus(game, "");
        game.RunSeconds(1);
        EXPECT_EQ(game.Shows("NEW VERSION AVAILABLE"), c.blocks) << c.latest;
        // The policy comes only after a login.
        EXPECT_EQ(game.Shows("PRIVACY POLICY"), !c.blocks) << c.latest;
        // The cases that do not block have reached the policy and have no update dialog to try.
        if (!c.blocks) continue;
        EXPECT_TRUE(game.Shows("Please download the newest version '" + c.latest + "'"));
        game.Tap("UPDATE");
        game.RunSeconds(1);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), GameEngine::RequireBuildConfiguration().appStoreURL);
        // The list holds one address after the first blocking case and two after the second, in
        // step with the stub, which opens only the first.
        const bool browserOpened = opened.size() == 1;
        EXPECT_EQ(game.Shows("No web browser could be opened"), !browserOpened) << c.latest;
        EXPECT_EQ(game.Shows(opened.back()), !browserOpened) << c.latest;
        if (!browserOpened) game.Tap("OK");
        game.RunSeconds(1);
        EXPECT_TRUE(CanTap("UPDATE")) << "the dialog cannot be left";
    }
    // One address for each of the two blocking cases; the other two must not have asked for a
    // page.
    EXPECT_EQ(opened.size(), 2u);
}

// The code sits in the backend's error and the text in the account's error around it, because the
// title chooses its dialog by the one and quotes the other.
GameEnginePlayerAccountLoginResult FailedLogin(int code, std::string message) {
    BackendError backend;
    backend.Error = code;
    return {.error = GameEnginePlayerAccountError{std::move(message), backend}};
}

TEST(TitleScreen, AFailedLoginTellsWhyAndABannedAccountIsToldOnlyThat) {
    GameDriver game(WithMenus());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));

    // The handler is called directly, so no server has to fail. The login's own message appears in
    // red and the separately passed reason in yellow.
    Title().OnConnectionFailed(FailedLogin(BackendError::kUnavailable, "Down for repairs"),
                               "Timeout");
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("NO INTERNET CONNECTION"));
    EXPECT_TRUE(game.Shows("<color=red>Down for repairs</color>"));
    EXPECT_TRUE(game.Shows("<color=yellow>Timeout</color>"));
    game.Tap("TRY AGAIN");
    ASSERT_TRUE(game.RunUntil([&] { return !game.Shows("NO INTERNET CONNECTION"); }));

    // The code decides here: the ban has a dialog of its own, and the backend's text is kept out
    // of it. Offline play has to remain open to a banned player.
    Title().OnConnectionFailed(FailedLogin(BackendError::kAccountBanned, "Banned"), std::nullopt);
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("YOUR ACCOUNT HAS BEEN BANNED"));
    EXPECT_TRUE(game.Shows("TEMPORARILY banned"));
    EXPECT_FALSE(game.Shows("NO INTERNET CONNECTION"));
    EXPECT_FALSE(game.Shows("<color=red>Banned</color>"));
    EXPECT_TRUE(CanTap("PLAY OFFLINE"));
}

TEST(TitleScreen, ShowsOnlyTheButtonsWhoseWayLeadsSomewhere) {
    GameDriver game(WithMenus());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));
    PlayerAccount::Instance()->titleData.GameConfiguration->ForceFirstTutorial = false;
    GameEngine::RequireBuildConfiguration().IsMoreGamesSupported = true;
    // Applies the two settings above at once, while the policy dialog is still open. The checks
    // read each button's own active flag, which does not depend on what lies over it.
    Title().UpdateButtons(true);
    EXPECT_TRUE(Title().buttonPlay->GetNode().IsActiveSelf());
    EXPECT_TRUE(Title().buttonSettings->GetNode().IsActiveSelf());
    EXPECT_FALSE(Title().buttonTutorial->GetNode().IsActiveSelf());
    EXPECT_TRUE(Title().buttonMoreGames->GetNode().IsActiveSelf());
}

// The way out of the game says so in a word on the button, and asks first.
TEST(TitleScreen, TheQuitButtonSaysQuitAtEveryScreenShapeAndAsksFirst) {
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1512, 640)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        GameDriver game(WithMenusAt(size));
        PassTheGate(game);
        game.RunSeconds(1);
        Node* quit = Title().GetNode().FindDescendant("Button QUIT");
        ASSERT_TRUE(quit);
        // An empty string means that the word is on the button without a fault at this size.
        EXPECT_EQ(FaultsOfTheWord(*quit, "QUIT"), "");
        game.Tap("QUIT");
        // The tap has to bring up a question with ABORT as the way to stay, instead of ending the
        // game at once.
        EXPECT_TRUE(game.RunUntil([&] { return game.Shows("ABORT"); }));
    }
}

}  // namespace
}  // namespace dravelin
