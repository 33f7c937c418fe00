/*
 * Adds the season screens and the hall of fame to a canvas, each built right after it is added.
 */
#include "data/screens/season_menus.h"

#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "data/screens/season/menu_season.h"
#include "data/screens/selection/menu_season_select.h"
#include "data/screens/selection/menu_season_team_select.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void AddSeasonMenus(Node& canvas) {
    BuildMenuSeasonSelect(AddMenu<MenuSeasonSelect>(canvas, "MenuSeasonSelect"));
    // MenuSeasonSelect looks this screen and the next up by these exact node names.
    BuildMenuSeasonTeamSelect(AddMenu<MenuSeasonTeamSelect>(canvas, "MenuSeasonTeamSelect"));
    BuildMenuSeason(AddMenu<MenuSeason>(canvas, "MenuSeason"));

    auto& hallOfFame = AddMenu<MenuHallOfFame>(canvas, "MenuHallOfFame");
    BuildMenuHallOfFame(hallOfFame);
    // Needs a MenuManager already under the canvas.
    canvas.GetInChildren<MenuManager>()->menuHallOfFame = hallOfFame;
}

}  // namespace dravelin
