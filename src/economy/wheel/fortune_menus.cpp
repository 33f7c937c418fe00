/*
 * Builds both screens into the canvas and links the title screen to the second when one is found.
 */
#include "economy/wheel/fortune_menus.h"

#include "economy/newsfeed/more_games.h"
#include "economy/wheel/menu_wheel_fortune.h"
#include "menus/title/menu_main.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void AddFortuneMenus(Node& canvas) {
    BuildMenuWheelFortune(AddMenu<MenuWheelFortune>(canvas, "MenuWheel"));

    GameEngineMoreGames& games = *GameEngineMoreGames::Instance();
    // A list already filled is kept, so adding the menus again does not replace it.
    if (games.definitions.empty()) games.definitions = MakersOtherGames();
    auto& moreGames = AddMenu<GameEngineMoreGamesMenu>(canvas, "MenuMoreGames");
    moreGames.moreGames = games;
    BuildMoreGamesMenu(moreGames);
    if (auto* title = FindMenu<MenuMain>()) title->menuMoreGames = moreGames;
}

}  // namespace dravelin
