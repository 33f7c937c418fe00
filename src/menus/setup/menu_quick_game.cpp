#include "menus/setup/menu_quick_game.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/audio/audio.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/setup/menu_game_settings.h"
#include "ui/dialog/dialog.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

constexpr int kTwoPlayers = 2;

GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }

std::string TeamKey(const MenuQuickGame::Side& side, const DivisionDefinition& division) {
    return side.storageKey + division.itemName + "_Team";
}

bool IsTwoPlayers() { return GameProfile::Instance()->selectedNumberOfPlayers == kTwoPlayers; }

GameEngineFocusable* LinksOf(const Selectable* control) {
    return control ? control->GetNode().Get<GameEngineFocusable>() : nullptr;
}

}  // namespace

void MenuQuickGame::OnCreate() {
    MatchSetupMenu::OnCreate();
    location = "QuickGame";
    if (!menuGameSettings) menuGameSettings = FindMenu<MenuGameSettings>();
    ConnectPicker(home);
    ConnectPicker(away);
}

void MenuQuickGame::ConnectPicker(Side& side) {
    PanelTeamLeagueSelect& picker = *side.picker;
    picker.panelLeagueSelect->scrollView->selectionInterface = this;
    picker.panelLeagueSelect->onLeagueSelected = [this, &side](LeagueNode& node) {
        OnLeagueSelected(side, node);
    };
    picker.panelTeamSelect->onTeamSelected = [this, &side](TeamCard* node) {
        OnTeamSelected(side, node);
    };
    picker.panelTeamSelect->onTeamUnlocked = [this, &side](TeamDefinition& team) {
        OnTeamUnlocked(side, team);
    };
}

void MenuQuickGame::OnMenuOpening() {
    MatchSetupMenu::OnMenuOpening();
    GameProfile& profile = *GameProfile::Instance();
    profile.matchResults.Reset();
    if (profile.selectedNumberOfPlayers < 1) profile.selectedNumberOfPlayers = 1;
    Update2Players();
    BuildLeagueNodes();
    VerifySelection();
    BuildNavigation(home);
    BuildNavigation(away);
    UpdateHeaderText();
    buttonTeamManager->GetNode().SetActive(PlayerAccount::Instance()->IsUserLoggedIn() &&
                                           menuManager->menuTeamEditor);
}

// Picking

void MenuQuickGame::BuildLeagueNodes() {
    const GameProfile& profile = *GameProfile::Instance();
    const DivisionList leagues = profile.GetQuickGameDefinitions();
    for (Side* side : {&home, &away}) {
        PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        list.SetLeagues(leagues);
        side->selectedLeague = nullptr;
        side->selectedTeam = nullptr;
    }
    for (Side* side : {&home, &away}) {
        PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        if (leagues.empty()) continue;
        const DivisionDefinition* stored =
            profile.GetDivisionByID(Save().getString(side->storageKey, ""));
        LeagueNode* node = list.GetLeagueNode(stored);
        SelectLeague(*side, node ? *node : list.GetFirstLeagueNode());
    }
    for (Side* side : {&home, &away}) {
        if (!side->selectedLeague) continue;
        PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        list.scrollView->EnsureFirstVisible(&side->selectedLeague->GetNode(), false);
    }
}

void MenuQuickGame::SelectLeague(Side& side, LeagueNode& node) {
    side.selectedLeague = node;
    side.picker->panelLeagueSelect->SelectLeague(&node);
    PanelTeamLeagueSelectTeam& teams = *side.picker->panelTeamSelect;
    side.selectedTeam = nullptr;
    teams.SetTeams(node.divisionDefinition->TeamsSortedName(), this);
    if (teams.nodes->ChildCount() == 0) return VerifySelection();
    TeamCard& card = RememberedTeam(side);
    SelectTeam(side, card);
    teams.SelectTeam(&card);
}

/// The team last picked in the side's league; else its first, which the away side leaves to the
/// home side.
MenuQuickGame::TeamCard& MenuQuickGame::RememberedTeam(const Side& side) const {
    const PanelTeamLeagueSelectTeam& teams = *side.picker->panelTeamSelect;
    const std::string id =
        Save().getString(TeamKey(side, *side.selectedLeague->divisionDefinition), "");
    const TeamDefinition* stored =
        id.empty() ? nullptr : TeamManager::Instance()->GetTeamByUniqueId(id);
    if (TeamCard* card = teams.GetTeamNode(stored)) return *card;
    TeamCard& first = teams.GetFirstTeamNode();
    const bool takenByHome = &side == &away && home.selectedTeam &&
                             first.teamDefinition == home.selectedTeam->teamDefinition;
    return takenByHome ? teams.GetTeamNode(1) : first;
}

void MenuQuickGame::SelectTeam(Side& side, TeamCard& node) {
    side.selectedTeam = node;
    if (home.selectedTeam && away.selectedTeam) ShowPrize();
    VerifySelection();
}

void MenuQuickGame::ShowPrize() {
    const GameProfile& profile = *GameProfile::Instance();
    if (!PlayerAccount::Instance()->IsUserLoggedIn()) {
        labelXP->SetText("+0 XP");
        panelPriceInfo->SetPrice(0);
        return;
    }
    const TeamDefinition* team1 = home.selectedTeam->teamDefinition;
    const TeamDefinition* team2 = away.selectedTeam->teamDefinition;
    const GameModeDefinition* mode = profile.selectedGameModeDefinition;
    constexpr int kNormalFactor = -1;
    panelPriceInfo->SetPrice(mode, nullptr, nullptr, team1, team2, kNormalFactor, false);
    const int xp = profile.GetXP(mode, nullptr, nullptr, team1, team2, kNormalFactor);
    labelXP->SetText("+" + std::to_string(xp) + "XP");
}

void MenuQuickGame::VerifySelection() {
    const TeamManager& teams = *TeamManager::Instance();
    const auto usable = [&](const Side& side) {
        return side.selectedLeague && side.selectedTeam &&
               !teams.IsTeamLocked(*side.selectedTeam->teamDefinition);
    };
    buttonNext->SetInteractable(usable(home) && usable(away));
}

void MenuQuickGame::Update2Players() {
    const bool two = IsTwoPlayers();
    image2Players->SetActive(two);
    image1Player->SetActive(!two);
    panelPriceInfo->GetNode().SetActive(!two);
    panelXP->SetActive(!two && PlayerAccount::Instance()->IsUserLoggedIn());
    UpdateHeaderText();
}

void MenuQuickGame::UpdateHeaderText() {
    if (IsTwoPlayers()) {
        labelSmallHeader->SetText("PLAY AGAINST EACH OTHER USING TWO CONTROLLERS");
    } else if (PlayerAccount::Instance()->IsUserLoggedIn()) {
        labelSmallHeader->SetText("THE BETTER YOUR OPPONENT THE MORE PRIZE MONEY");
    } else {
        labelSmallHeader->SetText("GO ONLINE TO EARN PRIZE MONEY");
    }
}

/// Down from the leagues to the teams, or through the ways to unlock the chosen team.
void MenuQuickGame::BuildNavigation(const Side& side) {
    const PanelTeamLeagueSelect& picker = *side.picker;
    GameEngineFocusable* leagues = LinksOf(picker.panelLeagueSelect->selectable.Get());
    GameEngineFocusable* teams = LinksOf(picker.panelTeamSelect->selectable.Get());
    if (!leagues || !teams) return;
    Selectable* teamList = picker.panelTeamSelect->selectable.Get();
    const TeamCard* card = side.selectedTeam.Get();
    if (!card || !card->OffersVideo()) {
        leagues->SetNavigationDown(teamList);
        teams->SetNavigationUp(picker.panelLeagueSelect->selectable.Get());
        return;
    }
    Selectable* video = card->buttonVideo.Get();
    Selectable* pass = card->buttonPass.Get();
    leagues->SetNavigationDown(video);
    teams->SetNavigationUp(video);
    if (GameEngineFocusable* links = LinksOf(video)) {
        links->SetNavigationDown(teamList);
        links->SetNavigationLeft(home.picker->panelTeamSelect->selectable.Get());
        links->SetNavigationRight(pass);
    }
    if (GameEngineFocusable* links = LinksOf(pass)) {
        links->SetNavigationDown(teamList);
        links->SetNavigationLeft(video);
        links->SetNavigationRight(away.picker->panelTeamSelect->selectable.Get());
    }
}

// The pickers

void MenuQuickGame::OnLeagueSelected(Side& side, LeagueNode& node) {
    GameEngineAudio::Instance()->Click(false);
    Save().setString(side.storageKey, node.divisionDefinition->itemName);
    GameEngineStorage::Instance()->Save();
    SelectLeague(side, node);
    BuildNavigation(side);
}

void MenuQuickGame::OnTeamSelected(Side& side, TeamCard* node) {
    // A page without a card, as while the list is rebuilt, changes nothing.
    if (!node || node == side.selectedTeam.Get() || !side.selectedLeague) return;
    Save().setString(TeamKey(side, *side.selectedLeague->divisionDefinition),
                     node->teamDefinition->uniqueID);
    GameEngineStorage::Instance()->Save();
    SelectTeam(side, *node);
    BuildNavigation(side);
}

void MenuQuickGame::OnTeamUnlocked(Side& side, const TeamDefinition& team) {
    Side& other = &side == &home ? away : home;
    other.picker->panelTeamSelect->UpdateTeam(team);
    VerifySelection();
}

int MenuQuickGame::GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) {
    for (const Side* side : {&home, &away}) {
        const PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        if (&view != list.scrollView.Get() || !side->selectedLeague) continue;
        const Node& node = side->selectedLeague->GetNode();
        for (int index = 0; index < list.nodes->ChildCount(); ++index) {
            if (&list.nodes->Child(index) == &node) return index;
        }
    }
    return -1;
}

// Buttons

void MenuQuickGame::On2PlayerButtonClicked() {
    GameEngineAudio::Instance()->Click(false);
    GameProfile& profile = *GameProfile::Instance();
    if (IsTwoPlayers()) {
        profile.selectedNumberOfPlayers = 1;
    } else if (GameEngineInput::Instance()->ConnectedControllersCount() < kTwoPlayers) {
        Dialog& dialog = Dialog::Create();
        dialog.labelHeader->SetText("2 PLAYER MODE");
        dialog.labelTitle->SetText(
            "Connect 2 controllers or MFI controllers to play against each other");
        dialog.labelText->SetText("");
        dialog.labelButtonLeft->SetText("OK");
        dialog.panelButtonRight->SetActive(false);
        dialog.onCloseIsLeft = true;
        dialog.initialSelectedObject = dialog.panelButtonLeft;
        menuManager->PushMenu(&dialog);
    } else {
        profile.selectedNumberOfPlayers = kTwoPlayers;
    }
    Update2Players();
}

void MenuQuickGame::PreselectInEditor() const {
    MenuTeamEditor::SelectDivisionAndTeam(*home.selectedLeague->divisionDefinition,
                                          *home.selectedTeam->teamDefinition);
}

void MenuQuickGame::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!home.selectedTeam || !away.selectedTeam) return;
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedTeam1 = home.selectedTeam->teamDefinition;
    profile.selectedTeam2 = away.selectedTeam->teamDefinition;
    profile.homeMatch = true;
    profile.selectedDivisionDefinition = nullptr;
    profile.selectedEventConfiguration = nullptr;
    PreselectInEditor();
    menuManager->ShowMenu(menuGameSettings.Get());
}

void MenuQuickGame::OnTeamManagerClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuManager->menuTeamEditor || !home.selectedTeam) return;
    PreselectInEditor();
    menuManager->ShowMenu(menuManager->menuTeamEditor.Get());
    menuManager->menuTeamEditor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

void MenuQuickGame::OnPrevClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuGameModeSelect ? menuGameModeSelect.Get()
                                             : menuManager->menuGameMode.Get());
}

void MenuQuickGame::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void MenuQuickGame::UpdateAutoplay() {
    if (buttonNext->IsInteractable()) OnNextClicked();
}

}  // namespace dravelin
