/*
 * Builds the team editor's page and hands the menu the controls it works with: tabs in the bar,
 * four panels and the column of player cards in the body, action buttons in the footer. Clicks go
 * straight to the menu's own handlers, so nothing is decided here. The order of building matters,
 * since later steps reach into panels and buttons that earlier ones have stored. The last step
 * links the footer's six buttons for sideways focus and needs all of them to exist.
 */
#include "economy/shop/shop_panel.h"
#include "menus/editor/editor_panels.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/options/teach_hints.h"
#include "menus/pickers/panel_team_league_select.h"
#include "menus/pickers/team_card.h"
#include "ui/focus/focusable.h"
#include "ui/scroll/scroll_indicators.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr int kPlayerCardColumns = 4;
constexpr float kPlayerCardsWidth = 392;
constexpr float kTeamLineHeight = 32;
constexpr const char* kCustomizeInfoURL = "https://dravelin-football.example/customize";
/// What buying a character sounds like on this screen.
constexpr const char* kPurchasedSound = "ui/Reward";

/// Sideways along the footer, over the buttons that the tab hides.
void ChainSideways(const std::vector<Selectable*>& row) {
    // Each button lists all its neighbours on a side, nearest first, so that focus can go on past
    // a hidden one. With six buttons, the one at i = 2 skips 6 - 2 = 4 entries of the reversed row
    // and gets 1, 0 on its left and 3, 4, 5 on its right. The first has nothing on its left, the
    // last nothing on its right.
    for (std::size_t i = 0; i < row.size(); ++i) {
        auto& links = *row[i]->GetNode().Get<GameEngineFocusable>();
        links.left.assign(row.rbegin() + static_cast<std::ptrdiff_t>(row.size() - i), row.rend());
        links.right.assign(row.begin() + static_cast<std::ptrdiff_t>(i + 1), row.end());
    }
}

}  // namespace

void BuildMenuTeamEditor(MenuTeamEditor& menu) {
    const Page page(menu, "EDIT TEAM");
    menu.labelHeader = page.Title();
    // The handlers hold the menu by reference, so it has to outlive the controls built here.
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
    // All four panels go into this one area, while the cards get a column of their own beside it.
    const Area panels = body.Stack().Grow();
    menu.panelEditLeagues = AddPanelEditLeagues(panels);
    menu.panelEditTeams = AddPanelEditTeams(panels);
    menu.panelEditPlayer = AddPanelEditPlayer(panels);
    menu.panelChangePlayers = AddPanelChangePlayers(panels);
    const auto dotsOf = [](const GameEngineSnapScrollView& view) {
        return Handle<Node>(&view.scrollIndicators->GetNode());
    };
    // Reads the scroll views inside the panels, so it can run only once those panels are stored.
    menu.scrollIndicatorLeagues = dotsOf(*menu.panelEditLeagues->panelLeagueSelect->scrollView);
    menu.scrollIndicatorTeams = dotsOf(*menu.panelEditTeams->panelTeamSelect->scrollView);
    menu.scrollIndicatorCharacters = dotsOf(*menu.panelChangePlayers->shopPanel->snapScrollView);
    const Area cards = body.Column(kSmallGap).Named("Player Nodes").Width(kPlayerCardsWidth);
    menu.panelPlayerNodes = cards.node();
    const Area team = cards.Row(kSmallGap).Named("Team").Height(kTeamLineHeight);
    // Logo and name stand above the cards but are fields of the panel for getting players, which
    // must therefore exist by now.
    menu.panelChangePlayers->imageTeamLogo = AddTeamLogo(team).Width(kTeamLineHeight);
    menu.panelChangePlayers->labelTeamName = team.Label({}, Type::Strong).Verbatim().Grow();
    menu.playerNodes = AddPlayerNodes(cards, kPlayerCardColumns, 0, CardHeight::Filling);

    const Area footer = page.Footer();
    // The page on customising teams and leagues, named by the word on the button, as every
    // button of the screen says what it does.
    menu.buttonCustomizeInfo = footer.Secondary(
        std::string(MenuTeamEditor::kCustomizeInfoCaption),
        [&menu] { menu.OnCustomizeInfoClicked(); }, icon::kInfo);
    menu.customizeInfoURL = kCustomizeInfoURL;
    menu.buttonResetLeague = footer.Danger(
        "RESET LEAGUE", [&menu] { menu.OnResetLeagueClicked(); }, icon::kTrash);
    menu.buttonResetTeam = footer.Danger(
        "RESET TEAM", [&menu] { menu.OnResetTeamClicked(); }, icon::kTrash);
    footer.Spacer();
    // Held only in a local, like the done button below, because the menu stores neither; the focus
    // chain still needs both.
    const auto squad = footer.Secondary(
        "SQUAD", [&menu] { menu.OnPlayerEditorClicked(); }, icon::kShirt);
    menu.buttonDeployPlayer = footer.Primary(
        "DEPLOY", [&menu] { menu.OnChangePlayerClicked(); }, icon::kCheck);
    // Waits until the editor finds something to deploy.
    menu.panelTeachTouch =
        AddPanelTeachTouch(Box(menu.buttonDeployPlayer->GetNode()), "TeachTouchDeploy", -1);
    menu.audioClipPurchased = kPurchasedSound;
    const auto done = footer
                          .Primary(
                              "DONE", [&menu] { menu.OnNextClicked(); }, icon::kForward)
                          .Width(200)
                          .FocusFirst();
    ChainSideways({menu.buttonCustomizeInfo.Get(), menu.buttonResetLeague.Get(),
                   menu.buttonResetTeam.Get(), &*squad, menu.buttonDeployPlayer.Get(), &*done});
}

}  // namespace dravelin
