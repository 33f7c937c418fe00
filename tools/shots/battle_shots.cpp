#include "online/battle/menu_online_team_select.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

void OpenTeamSelect(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    Menus().ShowMenu(FindMenu<MenuOnlineTeamSelect>());
    game.RunSeconds(1);
}

}  // namespace

Shots BattleShots() {
    return {
        {"battle-team-select",
         [](GameDriver& game) {
             OpenTeamSelect(game);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
