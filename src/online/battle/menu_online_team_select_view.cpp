/*
 * Lays out the team select screen, from the header over the team picker and kit panel to the
 * footer, and fills the handles that the menu's methods work with.
 */
#include "online/battle/menu_online_team_select.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuOnlineTeamSelect(MenuOnlineTeamSelect& menu) {
    const Page page(menu, "ONLINE BATTLE");
    menu.buttonPrev = page.Back([&menu] { menu.OnPrevClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });
    page.Label("PICK THE TEAM YOU PLAY WITH", Type::Caption).Centered().Tinted(kQuiet).Height(20);

    const Area row = page.Row(kSmallGap).Grow();
    // The picker takes the width that the kit panel, fixed at 280, leaves free.
    menu.panelTeamLeagueSelectLeagueHome = AddTeamLeagueSelect(row, "YOUR TEAM", Tone::Lime).Grow();
    const auto kits = row.Panel().Named("Kit").Width(280);
    kits.Label("KIT", Type::Subheading).Centered().Height(24);
    menu.changeDress = AddChangeDress(kits).Grow();

    const Area footer = page.Footer();
    AddTeamPickButtons(footer, menu);
}

}  // namespace dravelin
