/*
 * Builds the footer of the team pick menu and stores both buttons in the menu itself. The click
 * handlers hold the menu by reference, so it must outlive them.
 */
#include "menus/setup/team_pick_menu.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void AddTeamPickButtons(const Area& footer, TeamPickMenu& menu) {
    footer.Spacer();
    menu.buttonTeamManager = footer.Secondary(
        "GET PLAYERS", [&menu] { menu.OnTeamManagerClicked(); }, icon::kShirt);
    menu.buttonNext = footer
                          .Primary(
                              "NEXT", [&menu] { menu.OnNextClicked(); }, icon::kForward)
                          .Width(200)
                          .FocusFirst();
}

}  // namespace dravelin
