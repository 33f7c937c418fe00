#include "menus/editor/menu_team_editor.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr int kPlayerCardColumns = 4;
constexpr float kPlayerCardsWidth = 392;

}  // namespace

void BuildMenuTeamEditor(MenuTeamEditor& menu) {
    const Page page(menu, "EDIT TEAM");
    menu.labelHeader = page.Title();
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });
    const Area tabs = page.Bar().Tabs();
    menu.buttonEditLeague = tabs.Tab(
        "LEAGUES", [&menu] { menu.OnEditLeagueClicked(); }, icon::kTrophy);
    menu.buttonEditTeam = tabs.Tab(
        "TEAM", [&menu] { menu.OnEditTeamClicked(); }, icon::kEdit);
    menu.buttonEditPlayer = tabs.Tab(
        "PLAYERS", [&menu] { menu.OnEditPlayersClicked(); }, icon::kShirt);
    menu.buttonChangePlayer = tabs.Tab(
        "GET PLAYERS", [&menu] { menu.OnChangePlayersClicked(); }, icon::kStar);

    // The eleven cards stand at the right of the two tabs that pick a slot.
    const Area body = page.Row().Grow();
    const Area panels = body.Stack().Grow();
    menu.panelEditLeagues = AddPanelEditLeagues(panels);
    menu.panelEditTeams = AddPanelEditTeams(panels);
    menu.panelEditPlayer = AddPanelEditPlayer(panels);
    menu.panelChangePlayers = AddPanelChangePlayers(panels);
    const Area cards = body.Column(0).Named("Player Nodes").Width(kPlayerCardsWidth);
    menu.panelPlayerNodes = cards.node();
    menu.playerNodes = AddPlayerNodes(cards, kPlayerCardColumns);

    const Area footer = page.Footer();
    menu.buttonResetLeague = footer.Danger(
        "RESET LEAGUE", [&menu] { menu.OnResetLeagueClicked(); }, icon::kTrash);
    menu.buttonResetTeam = footer.Danger(
        "RESET TEAM", [&menu] { menu.OnResetTeamClicked(); }, icon::kTrash);
    footer.Spacer();
    footer.Secondary(
        "SQUAD", [&menu] { menu.OnPlayerEditorClicked(); }, icon::kShirt);
    menu.buttonDeployPlayer = footer.Primary(
        "DEPLOY", [&menu] { menu.OnChangePlayerClicked(); }, icon::kCheck);
    footer
        .Primary(
            "DONE", [&menu] { menu.OnNextClicked(); }, icon::kForward)
        .Width(200)
        .FocusFirst();
}

}  // namespace dravelin
