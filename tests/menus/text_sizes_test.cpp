/*
 * Opens menu screens at chosen screen sizes and measures the texts that are really shown, for
 * readability in general and for the top bar's height in pixels. Faults are gathered into one
 * string that has to be empty at the end, so a single run names them together with their place
 * instead of stopping at the first. Both tests pass the gate and collect the welcome gifts before
 * they use Show, which returns only once the menu is open and has settled.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "economy/shop/menu_shop.h"
#include "menus/staged_result.h"
#include "platform/canvas/canvas.h"
#include "support/text_check.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

using namespace staged;

GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

/// Lists what does not read on the screen as it stands, for the failure's message.
std::string FaultsOnScreen(const std::string& where) {
    std::string faults;
    for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
        faults += "\n  " + where + ": " + Describe(fault);
    }
    return faults;
}

void Show(GameDriver& game, GameEngineMenu* menu) {
    // A null menu or a timeout ends only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(menu);
    Menus().ShowMenu(menu);
    ASSERT_TRUE(game.RunUntil([menu] { return menu->IsOpen(); }));
    // Past the slide-in and the first count-ups.
    game.RunSeconds(1);
}

TEST(MenuTexts, ReadAtEveryShapeOfScreen) {
    for (const Vec2i& size : {Vec2i(960, 720), Vec2i(1136, 640), Vec2i(2240, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        DriverOptions options = WithMenus();
        options.screenSize = size;
        GameDriver game(options);
        PassTheGate(game);
        game.RunSeconds(1);
        // Measured before the gifts are collected, while the title is still the open screen.
        std::string faults = FaultsOnScreen("title");
        CollectTheWelcomeGifts(game);
        LetTheDailySpinGo(game);
        const GameEngineMenuManager& menus = Menus();
        const std::vector<GameEngineMenu*> screens{
            menus.menuGameMode.Get(), menus.menuItems.Get(),       menus.menuWheel.Get(),
            menus.menuFriends.Get(),  menus.menuLeaderboard.Get(), menus.menuOptions.Get()};
        for (GameEngineMenu* menu : screens) {
            ASSERT_NO_FATAL_FAILURE(Show(game, menu));
            faults += FaultsOnScreen(menu->GetNode().name);
        }
        // The shop's other pages, whose cards have sentences under their pictures.
        ASSERT_NO_FATAL_FAILURE(Show(game, menus.menuItems.Get()));
        for (const char* currency : {"CN", "EN"}) {
            menus.menuItems->ShowCurrency(currency, std::nullopt);
            game.RunSeconds(1);
            faults += FaultsOnScreen(std::string("MenuShop ") + currency);
        }
        ReturnFromMatch(game, {.home = 2, .away = 2});
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("IT'S A DRAW"); }));
        game.RunSeconds(1);
        faults += FaultsOnScreen("result");
        // Stands inside the loop and is not fatal, so the remaining sizes are still tried.
        EXPECT_EQ(faults, "");
    }
}

TEST(MenuTexts, TheTopBarStandsFifteenPixelsHighWhereAUnitIsSmallest) {
    DriverOptions options = WithMenus();
    options.screenSize = {960, 720};
    GameDriver game(options);
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    ASSERT_NO_FATAL_FAILURE(Show(game, Menus().menuGameMode.Get()));
    constexpr float kLeastPixels = 15;
    std::string faults;
    int texts = 0;
    for (const ShownText& shown : FindShownTexts()) {
        // Keeps to the header by its path in the canvas; other texts may be smaller.
        if (!PathOf(*shown.text).starts_with("Canvas/MenuHeader/")) continue;
        ++texts;
        const float pixels = DrawnPixels(*shown.text);
        if (pixels < kLeastPixels)
            faults += fmt::format("\n  {}: {:.1f} pixels", shown.text->GetText(), pixels);
    }
    // Without this lower bound, a renamed header would match no text and the test would pass
    // unmeasured.
    EXPECT_GE(texts, 4) << "the name, the tournament, the balances";
    EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace dravelin
