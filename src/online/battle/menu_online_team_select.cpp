#include "online/battle/menu_online_team_select.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/audio/audio.h"
#include "framework/storage/storage.h"
#include "menus/editor/menu_team_editor.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }

std::string TeamKey(const DivisionDefinition& division) {
    return MenuOnlineTeamSelect::kStorageKey + division.itemName + "_Team";
}

GameEngineFocusable* LinksOf(const Selectable* control) {
    return control ? control->GetNode().Get<GameEngineFocusable>() : nullptr;
}

}  // namespace

void MenuOnlineTeamSelect::OnCreate() {
    MatchSetupMenu::OnCreate();
    location = "OnlineTeamSelect";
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
    BuildLeagueNodes();
    VerifySelection();
    BuildNavigation();
    buttonTeamManager->GetNode().SetActive(PlayerAccount::Instance()->IsUserLoggedIn() &&
                                           menuManager->menuTeamEditor);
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
    selectedLeagueHome = nullptr;
    selectedTeamHome = nullptr;
    if (leagues.empty()) return;
    const DivisionDefinition* stored = profile.GetDivisionByID(Save().getString(kStorageKey, ""));
    LeagueNode* node = list.GetLeagueNode(stored);
    SelectLeague(node ? *node : list.GetFirstLeagueNode());
    list.scrollView->EnsureFirstVisible(&selectedLeagueHome->GetNode(), false);
}

void MenuOnlineTeamSelect::SelectLeague(LeagueNode& node) {
    selectedLeagueHome = node;
    panelTeamLeagueSelectLeagueHome->panelLeagueSelect->SelectLeague(&node);
    PanelTeamLeagueSelectTeam& teams = *panelTeamLeagueSelectLeagueHome->panelTeamSelect;
    selectedTeamHome = nullptr;
    teams.SetTeams(node.divisionDefinition->TeamsSortedName(), this);
    if (teams.nodes->ChildCount() == 0) return VerifySelection();
    TeamCard& card = RememberedTeam();
    SelectTeam(card);
    teams.SelectTeam(&card);
}

/// The club last picked in the league, else its first, as when the club has left the league.
MenuOnlineTeamSelect::TeamCard& MenuOnlineTeamSelect::RememberedTeam() const {
    const PanelTeamLeagueSelectTeam& teams = *panelTeamLeagueSelectLeagueHome->panelTeamSelect;
    const std::string id = Save().getString(TeamKey(*selectedLeagueHome->divisionDefinition), "");
    const TeamDefinition* stored =
        id.empty() ? nullptr : TeamManager::Instance()->GetTeamByUniqueId(id);
    if (TeamCard* card = teams.GetTeamNode(stored)) return *card;
    return teams.GetFirstTeamNode();
}

void MenuOnlineTeamSelect::SelectTeam(TeamCard& node) {
    selectedTeamHome = node;
    changeDress->SetTeam(*node.teamDefinition);
    if (!node.teamDefinition->materialDresses.empty()) changeDress->SetDress(0);
    VerifySelection();
}

void MenuOnlineTeamSelect::VerifySelection() {
    const bool usable = selectedLeagueHome && selectedTeamHome &&
                        !TeamManager::Instance()->IsTeamLocked(*selectedTeamHome->teamDefinition);
    buttonNext->SetInteractable(usable);
}

/// Down from the leagues to the clubs, or through the ways to unlock the chosen club.
void MenuOnlineTeamSelect::BuildNavigation() {
    const PanelTeamLeagueSelect& picker = *panelTeamLeagueSelectLeagueHome;
    Selectable* leagueList = picker.panelLeagueSelect->selectable.Get();
    Selectable* teamList = picker.panelTeamSelect->selectable.Get();
    GameEngineFocusable* leagues = LinksOf(leagueList);
    GameEngineFocusable* teams = LinksOf(teamList);
    if (!leagues || !teams) return;
    // Below the clubs lies the way on; the kit's arrows are above it.
    teams->SetNavigationDown(buttonNext.Get());
    teams->downAuto = true;
    const TeamCard* card = selectedTeamHome.Get();
    if (!card || !card->OffersVideo()) {
        leagues->SetNavigationDown(teamList);
        teams->SetNavigationUp(leagueList);
        return;
    }
    Selectable* video = card->buttonVideo.Get();
    Selectable* pass = card->buttonPass.Get();
    leagues->SetNavigationDown(video);
    teams->SetNavigationUp(video);
    if (GameEngineFocusable* links = LinksOf(video)) {
        links->SetNavigationUp(leagueList);
        links->SetNavigationDown(teamList);
        links->SetNavigationLeft(teamList);
        links->SetNavigationRight(pass);
    }
    if (GameEngineFocusable* links = LinksOf(pass)) {
        links->SetNavigationUp(leagueList);
        links->SetNavigationDown(teamList);
        links->SetNavigationRight(teamList);
        links->SetNavigationLeft(video);
    }
}

// The picker

void MenuOnlineTeamSelect::OnLeagueSelected(LeagueNode& node) {
    GameEngineAudio::Instance()->Click(false);
    Save().setString(kStorageKey, node.divisionDefinition->itemName);
    GameEngineStorage::Instance()->Save();
    SelectLeague(node);
    BuildNavigation();
}

void MenuOnlineTeamSelect::OnTeamSelected(TeamCard* node) {
    // A page without a card, as while the list is rebuilt, changes nothing.
    if (!node || node == selectedTeamHome.Get() || !selectedLeagueHome) return;
    Save().setString(TeamKey(*selectedLeagueHome->divisionDefinition),
                     node->teamDefinition->uniqueID);
    GameEngineStorage::Instance()->Save();
    SelectTeam(*node);
    BuildNavigation();
}

void MenuOnlineTeamSelect::OnTeamUnlocked(const TeamDefinition& /*team*/) { VerifySelection(); }

int MenuOnlineTeamSelect::GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) {
    const PanelTeamLeagueSelectLeague& list = *panelTeamLeagueSelectLeagueHome->panelLeagueSelect;
    if (&view != list.scrollView.Get() || !selectedLeagueHome) return -1;
    const Node& node = selectedLeagueHome->GetNode();
    for (int index = 0; index < list.nodes->ChildCount(); ++index) {
        if (&list.nodes->Child(index) == &node) return index;
    }
    return -1;
}

// Buttons

void MenuOnlineTeamSelect::PreselectInEditor() const {
    MenuTeamEditor::SelectDivisionAndTeam(*selectedLeagueHome->divisionDefinition,
                                          *selectedTeamHome->teamDefinition);
}

void MenuOnlineTeamSelect::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!selectedTeamHome) return;
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedTeam1 = selectedTeamHome->teamDefinition;
    profile.selectedTeam2 = nullptr;
    profile.homeMatch = true;
    profile.selectedGameModeDefinition = gameModeDefinitionOnline;
    profile.selectedDivisionDefinition = nullptr;
    profile.selectedEventConfiguration = nullptr;
    if (changeDress->selectedDress) {
        profile.selectedTeam1->SetSelectedMaterialTeam1(changeDress->selectedDress);
    }
    if (menuOnlineMatch) menuManager->ShowMenu(menuOnlineMatch.Get());
}

void MenuOnlineTeamSelect::OnTeamManagerClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuManager->menuTeamEditor || !selectedTeamHome) return;
    PreselectInEditor();
    menuManager->ShowMenu(menuManager->menuTeamEditor.Get());
    menuManager->menuTeamEditor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

void MenuOnlineTeamSelect::OnPrevClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuGameModeSelect ? menuGameModeSelect.Get()
                                             : menuManager->menuGameMode.Get());
}

void MenuOnlineTeamSelect::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void MenuOnlineTeamSelect::UpdateAutoplay() {
    if (buttonNext->IsInteractable()) OnNextClicked();
}

}  // namespace dravelin
