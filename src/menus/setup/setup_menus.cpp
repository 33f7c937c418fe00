/*
 * Adds the three screens to the canvas and at once has each one built, which fills the handles its
 * code relies on.
 */
#include "menus/setup/setup_menus.h"

#include "menus/setup/menu_game_settings.h"
#include "menus/setup/menu_prepare_match.h"
#include "menus/setup/menu_quick_game.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void AddSetupMenus(Node& canvas) {
    BuildMenuQuickGame(AddMenu<MenuQuickGame>(canvas, "MenuQuickGame"));
    // `MenuQuickGame` looks this screen up in its `OnCreate`.
    BuildMenuGameSettings(AddMenu<MenuGameSettings>(canvas, "MenuGameSettings"));
    BuildMenuPrepareMatch(AddMenu<MenuPrepareMatch>(canvas, "MenuPrepareMatch"));
}

}  // namespace dravelin
