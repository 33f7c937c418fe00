/*
 * Lets the player choose the club for an online battle and passes the choice on through
 * GameProfile. Opening the screen fills the league list, restores the remembered league and club,
 * and sets the Next button and the focus links to match. A pick by the player is stored first and
 * then goes through the same SelectLeague and SelectTeam as the restored one. Choosing a league
 * clears the club before its cards are replaced, so the two selections belong together.
 * OnNextClicked writes the match setup before it shows the match menu.
 */
#include "online/battle/menu_online_team_select.h"

#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "menus/pickers/team_pick.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {

void MenuOnlineTeamSelect::OnCreate() {
    MatchSetupMenu::OnCreate();
    location = "OnlineTeamSelect";
    // A definition assigned before creation is kept; the profile's online mode only fills the gap.
    if (!gameModeDefinitionOnline) {
        gameModeDefinitionOnline = GameProfile::Instance()->GetGameModeDefinition(GameMode::Online);
    }
    PanelTeamLeagueSelect& picker = *panelTeamLeagueSelectLeagueHome;
    picker.panelLeagueSelect->scrollView->selectionInterface = this;
    picker.panelLeagueSelect->onLeagueSelected = [this](LeagueNode& node) {
        OnLeagueSelected(node);
    };
    picker.panelTeamSelect->onTeamSelected = [this](TeamCard* node) { OnTeamSelected(node); };
    picker.panelTeamSelect->onTeamUnlocked = [this](TeamDefinition& team) { OnTeamUnlocked(team); };
}

void MenuOnlineTeamSelect::OnMenuOpening() {
    MatchSetupMenu::OnMenuOpening();
    GameProfile::Instance()->matchResults.Reset();
    // The order matters: VerifySelection and BuildNavigation both read the league and club that
    // BuildLeagueNodes selects.
    BuildLeagueNodes();
    VerifySelection();
    BuildNavigation();
    ShowTeamManagerButton();
    // The stand is switched by hand: on here, and off again in OnMenuClosed.
    changeDress->stand->GetNode().SetActive(true);
}

void MenuOnlineTeamSelect::OnMenuClosed() {
    MatchSetupMenu::OnMenuClosed();
    changeDress->stand->GetNode().SetActive(false);
}

// Picking

void MenuOnlineTeamSelect::BuildLeagueNodes() {
    const GameProfile& profile = *GameProfile::Instance();
    const DivisionList leagues = profile.GetQuickGameDefinitions();
    PanelTeamLeagueSelectLeague& list = *panelTeamLeagueSelectLeagueHome->panelLeagueSelect;
    list.SetLeagues(leagues);
    // Cleared before the check for an empty list, so that without leagues no earlier pick remains
    // for OnNextClicked to use.
    selectedLeagueHome = nullptr;
    selectedTeamHome = nullptr;
    if (leagues.empty()) return;
    SelectLeague(StoredLeagueNode(list, kStorageKey));
    list.scrollView->EnsureFirstVisible(&selectedLeagueHome->GetNode(), false);
}

void MenuOnlineTeamSelect::SelectLeague(LeagueNode& node) {
    selectedLeagueHome = node;
    panelTeamLeagueSelectLeagueHome->panelLeagueSelect->SelectLeague(&node);
    PanelTeamLeagueSelectTeam& teams = *panelTeamLeagueSelectLeagueHome->panelTeamSelect;
    selectedTeamHome = nullptr;
    teams.SetTeams(node.divisionDefinition->TeamsSortedName(), this);
    // A league without clubs ends with no team selected, and the Next button is judged on that.
    if (teams.nodes->ChildCount() == 0) return VerifySelection();
    TeamCard& card = RememberedTeam();
    // The state is set before the list is moved to the card. If the list reports that card back,
    // OnTeamSelected finds it already selected and stores nothing.
    SelectTeam(card);
    teams.SelectTeam(&card);
}

/// The club last picked in the league, else its first, as when the club has left the league.
MenuOnlineTeamSelect::TeamCard& MenuOnlineTeamSelect::RememberedTeam() const {
    const PanelTeamLeagueSelectTeam& teams = *panelTeamLeagueSelectLeagueHome->panelTeamSelect;
    TeamCard* card = StoredTeamCard(teams, kStorageKey, *selectedLeagueHome->divisionDefinition);
    return card ? *card : teams.GetFirstTeamNode();
}

void MenuOnlineTeamSelect::SelectTeam(TeamCard& node) {
    selectedTeamHome = node;
    changeDress->SetTeam(*node.teamDefinition);
    // Kit 0 exists only if the club has kits at all.
    if (!node.teamDefinition->materialDresses.empty()) changeDress->SetDress(0);
    VerifySelection();
}

void MenuOnlineTeamSelect::VerifySelection() {
    buttonNext->SetInteractable(IsPlayablePick(selectedLeagueHome.Get(), selectedTeamHome.Get()));
}

/// Down from the leagues to the clubs, or through the ways to unlock the chosen club; the unlock
/// buttons lead up to the leagues and round to the clubs, as the screen has no other picker.
void MenuOnlineTeamSelect::BuildNavigation() {
    const PanelTeamLeagueSelect& picker = *panelTeamLeagueSelectLeagueHome;
    Selectable* teamList = picker.panelTeamSelect->selectable.Get();
    const UnlockButtonLinks links{
        .upToLeagues = true, .leftOfVideo = teamList, .rightOfPass = teamList};
    if (!LinkPickerFocus(picker, selectedTeamHome.Get(), links)) return;
    // Below the clubs lies the way on; the kit's arrows are above it.
    GameEngineFocusable& teams = *teamList->GetNode().Get<GameEngineFocusable>();
    teams.SetNavigationDown(buttonNext.Get());
    teams.downAuto = true;
}

// The picker

void MenuOnlineTeamSelect::OnLeagueSelected(LeagueNode& node) {
    GameEngineAudio::Instance()->Click(false);
    // Storing belongs to the player's pick. SelectLeague stores nothing itself, so restoring a
    // league on opening does not write it again.
    StoreLeaguePick(kStorageKey, *node.divisionDefinition);
    SelectLeague(node);
    BuildNavigation();
}

void MenuOnlineTeamSelect::OnTeamSelected(TeamCard* node) {
    // A page without a card, as while the list is rebuilt, changes nothing.
    if (!node || node == selectedTeamHome.Get() || !selectedLeagueHome) return;
    StoreTeamPick(kStorageKey, *selectedLeagueHome->divisionDefinition, *node->teamDefinition);
    SelectTeam(*node);
    BuildNavigation();
}

// The selection stays as it is; what an unlock can change is whether the chosen club may be
// played.
void MenuOnlineTeamSelect::OnTeamUnlocked(const TeamDefinition& /*team*/) { VerifySelection(); }

int MenuOnlineTeamSelect::GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) {
    return PickedLeagueIndex(*panelTeamLeagueSelectLeagueHome->panelLeagueSelect, view,
                             selectedLeagueHome.Get());
}

// Buttons

TeamPickMenu::PlayersPick MenuOnlineTeamSelect::PlayersOwnPick() const {
    return {selectedLeagueHome.Get(), selectedTeamHome.Get()};
}

void MenuOnlineTeamSelect::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!selectedTeamHome) return;
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedTeam1 = selectedTeamHome->teamDefinition;
    // No opponent is known at this point. This and the division and event below are cleared
    // because other screens set them too: the challenges screen fills in an away team and an
    // event, which would otherwise carry over into the online match.
    profile.selectedTeam2 = nullptr;
    profile.homeMatch = true;
    profile.selectedGameModeDefinition = gameModeDefinitionOnline;
    profile.selectedDivisionDefinition = nullptr;
    profile.selectedEventConfiguration = nullptr;
    // The kit is set on the team definition itself, through the team stored above. Without a
    // chosen kit the team keeps the one it has.
    if (changeDress->selectedDress) {
        profile.selectedTeam1->SetSelectedMaterialTeam1(changeDress->selectedDress);
    }
    if (menuOnlineMatch) menuManager->ShowMenu(menuOnlineMatch.Get());
}

}  // namespace dravelin
