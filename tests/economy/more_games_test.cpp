/*
 * Drives the screen of other games by keyboard, gamepad and touch, and checks which games it lists
 * and which addresses it hands to the browser. Two tests reach it by moving the focus on the title
 * screen, the other two push it straight onto the menu manager. They then wait until it is both
 * the current menu and interactable, since input sent earlier could miss it. BrowserStub collects
 * the addresses in a list that the tests compare with the expected pages.
 */
#include "economy/newsfeed/more_games.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "framework/input/input.h"
#include "menus/title/menu_main.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/system/browser.h"
#include "support/browser_stub.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/text_check.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

// The result of the search is used without a check, so a GameDriver with menus has to be running
// before this is called.
GameEngineMoreGamesMenu& Screen() { return *FindMenu<GameEngineMoreGamesMenu>(); }
GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

TEST(MoreGames, TheKeyboardOpensTheGamesThatHaveAStoreAndLeadsBackToTheTitle) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    // A game without a store address here is left out.
    GameEngineMoreGames::Instance()->definitions.push_back({.gameName = "Nowhere"});
    // The flag is changed before UpdateButtons runs, so that the title's buttons are set up with
    // the tutorial no longer forced.
    PlayerAccount::Instance()->titleData.GameConfiguration->ForceFirstTutorial = false;
    auto& title = *FindMenu<MenuMain>();
    title.UpdateButtons(true);

    // The count stops the search after six presses, so a missing button fails the assertion below
    // instead of looping for ever. The pause lets the focus settle before it is read again.
    for (int press = 0; press < 6 && Focused() != "MORE GAMES"; ++press) {
        game.Press(Key::Down);
        game.RunSeconds(0.3f);
    }
    ASSERT_EQ(Focused(), "MORE GAMES");
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil(
        [] { return Menus().CurrentMenu == &Screen() && Screen().IsInteractable(); }));

    std::vector<std::string> shown;
    // Inactive entries are included, so the comparison below covers all entries in the screen, in
    // their order, and not just those in view. "Nowhere" must be absent from it.
    for (const auto* entry :
         Screen().GetNode().GetAllInChildren<GameEngineMoreGamesEntry>(Search::IncludeInactive)) {
        shown.push_back(entry->gameName);
        // The trailer button is there exactly when the entry has a trailer link: an empty link
        // must hide it.
        EXPECT_EQ(entry->imagePlayVideo->IsActiveSelf(), !entry->trailerLink.empty())
            << entry->gameName;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Tennis Smash", "Rally Cross", "Keeper Heroes",
                                               "Basket Blitz", "Golf Drive", "Hockey Rush"}));
    EXPECT_TRUE(game.Shows("KEEPER HEROES"));

    // The focus starts on a game, and the cancel key leads back to the title.
    const Node* focused = GameEngineInput::Instance()->selectedObject();
    EXPECT_TRUE(focused && focused->IsWithin(Screen().GetNode()));
    game.Press(Key::Escape);
    EXPECT_TRUE(
        game.RunUntil([&] { return Menus().CurrentMenu == &title && title.IsInteractable(); }));
}

TEST(MoreGames, AGamepadOpensAGamesStorePageAndLeadsBackToTheTitle) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    BrowserStub browser;
    // A reference, not a copy, so that addresses opened after this line are seen through it.
    const std::vector<std::string>& opened = browser.opened;
    PlayerAccount::Instance()->titleData.GameConfiguration->ForceFirstTutorial = false;
    auto& title = *FindMenu<MenuMain>();
    title.UpdateButtons(true);
    const int pad = game.PlugGamepad();

    MoveFocusTo(game, pad, GamepadButton::Down, "MORE GAMES");
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil(
        [] { return Menus().CurrentMenu == &Screen() && Screen().IsInteractable(); }));
    game.RunSeconds(0.3f);
    MoveFocusTo(game, pad, GamepadButton::Down, "RALLY CROSS");
    MoveFocusTo(game, pad, GamepadButton::Right, "BASKET BLITZ");
    game.Press(pad, GamepadButton::South);
    game.RunSeconds(0.3f);
    // The whole list is compared, so a second opening from the same press would fail as well as a
    // wrong page.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.dravelin.invalid/apps/basket-blitz"});

    game.Press(pad, GamepadButton::East);
    EXPECT_TRUE(
        game.RunUntil([&] { return Menus().CurrentMenu == &title && title.IsInteractable(); }));
}

// Finds a game's entry by its exact name, such as "Tennis Smash", not the capitals that the screen
// draws. It returns a reference and so has no way to say "none": an unknown name throws, which
// fails the test that asked.
GameEngineMoreGamesEntry& Entry(std::string_view name) {
    for (auto* entry : Screen().GetNode().GetAllInChildren<GameEngineMoreGamesEntry>()) {
        if (entry->gameName == name) return *entry;
    }
    throw std::runtime_error("no such game");
}

// A finger on the store's badge, the trailer's button or the screen's own links opens the page;
// A trailer's button says so in a word, clear of the store's badge beside it.
TEST(MoreGames, EveryTrailerButtonSaysTrailerAtEveryScreenShape) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    Menus().PushMenu(&Screen());
    ASSERT_TRUE(game.RunUntil(
        [] { return Menus().CurrentMenu == &Screen() && Screen().IsInteractable(); }));
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1512, 640)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        game.Resize(size);
        game.RunSeconds(0.3f);
        // Counted anew for each screen shape. Without the check after the loop, a shape at which
        // no entry was found would pass with nothing tested.
        int trailers = 0;
        for (const auto* entry : Screen().GetNode().GetAllInChildren<GameEngineMoreGamesEntry>()) {
            if (entry->trailerLink.empty()) continue;
            // The helper describes what is wrong with the word on the button, so empty text means
            // that nothing is.
            EXPECT_EQ(FaultsOfTheWord(*entry->imagePlayVideo, "TRAILER"), "") << entry->gameName;
            ++trailers;
        }
        EXPECT_GE(trailers, 4);
    }
}

// where no browser opens, a dialog gives the address, and OK leads back to the games.
TEST(MoreGames, EveryLinkOpensItsPageOrSaysWhereItIsWhereNoBrowserOpens) {
    // Each pass has its own game and its own stub, so the dialogs and addresses of the first
    // cannot reach the second.
    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "a browser" : "no browser");
        GameDriver game(WithMenus());
        PassTheGate(game);
        BrowserStub browser(browserOpens);
        const std::vector<std::string>& opened = browser.opened;
        Menus().PushMenu(&Screen());
        ASSERT_TRUE(game.RunUntil(
            [] { return Menus().CurrentMenu == &Screen() && Screen().IsInteractable(); }));
        game.RunSeconds(0.3f);

        struct Case {
            // A function rather than a node, so that the button is looked up at the moment of the
            // tap.
            std::function<Node&()> button;
            std::string page;
        };
        const Case cases[] = {
            {[]() -> Node& { return Entry("Tennis Smash").imageGet->GetNode(); },
             "https://store.dravelin.invalid/apps/tennis-smash"},
            {[]() -> Node& { return *Entry("Tennis Smash").imagePlayVideo; },
             "https://video.dravelin.invalid/tennis-smash"},
            {[]() -> Node& { return *FindLabelled("TRAILERS").front(); },
             "https://video.dravelin.invalid/dravelin-games"},
            {[]() -> Node& { return *FindLabelled("FOLLOW US").front(); },
             "https://social-network.invalid/dravelingames"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.page);
            // The list grows over the four cases. Comparing with the size before the tap shows
            // that this tap added exactly one address, where back() alone could still be the
            // previous one.
            const std::size_t before = opened.size();
            game.Tap(c.button());
            game.RunSeconds(0.5f);
            // This holds in both passes: the stub notes the address even when it plays a system on
            // which no browser opens.
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back(), c.page);
            EXPECT_EQ(game.Shows("No web browser could be opened"), !browserOpens);
            EXPECT_EQ(game.Shows(c.page), !browserOpens);
            // The dialog has to go before the next case, whose button lies on the screen beneath
            // it.
            if (!browserOpens) game.Tap("OK");
            ASSERT_TRUE(game.RunUntil(
                [] { return Menus().CurrentMenu == &Screen() && Screen().IsInteractable(); }));
        }
    }
}

}  // namespace
}  // namespace dravelin
