/*
 * Lets the player choose a league and a team for the home and the away side, with one set of
 * methods that take the side as an argument. Opening clears both sides and restores their picks
 * from storage; a pick in a list is stored first and then goes through the same selection methods.
 * Each team selection ends in a check that sets whether the next button works, which autoplay goes
 * by too. The way on copies both teams into the shared `GameProfile` before the settings screen is
 * shown.
 */
#include "menus/setup/menu_quick_game.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/input/input.h"
#include "menus/pickers/team_pick.h"
#include "menus/setup/menu_game_settings.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// Serves both as the profile's player count and as the number of controllers that mode needs.
constexpr int kTwoPlayers = 2;

bool IsTwoPlayers() { return GameProfile::Instance()->selectedNumberOfPlayers == kTwoPlayers; }

}  // namespace

void MenuQuickGame::OnCreate() {
    MatchSetupMenu::OnCreate();
    location = "QuickGame";
    if (!menuGameSettings) menuGameSettings = FindMenu<MenuGameSettings>();
    ConnectPicker(home);
    ConnectPicker(away);
}

// The callbacks keep a reference to `side`, so it must be the menu's own `home` or `away` and not
// a copy. The side's picker must be built by now, as it is dereferenced at once.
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
    // A count below one, such as 0, becomes one player, while a choice of two survives from visit
    // to visit.
    if (profile.selectedNumberOfPlayers < 1) profile.selectedNumberOfPlayers = 1;
    Update2Players();
    BuildLeagueNodes();
    // With no leagues nothing is selected and no other check runs, so without this one the next
    // button would keep its state from the last visit.
    VerifySelection();
    BuildNavigation(home);
    BuildNavigation(away);
    UpdateHeaderText();
    ShowTeamManagerButton();
}

// Picking

void MenuQuickGame::BuildLeagueNodes() {
    const GameProfile& profile = *GameProfile::Instance();
    const DivisionList leagues = profile.GetQuickGameDefinitions();
    // Both sides are cleared before either is filled. Otherwise the new home team would be paired
    // with the away card of the last visit, and a prize worked out for it.
    for (Side* side : {&home, &away}) {
        PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        list.SetLeagues(leagues);
        side->selectedLeague = nullptr;
        side->selectedTeam = nullptr;
    }
    // Home goes first, because the away side looks at the home team when it has no stored team of
    // its own.
    for (Side* side : {&home, &away}) {
        PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        if (leagues.empty()) continue;
        SelectLeague(*side, StoredLeagueNode(list, side->storageKey));
    }
    for (Side* side : {&home, &away}) {
        if (!side->selectedLeague) continue;
        PanelTeamLeagueSelectLeague& list = *side->picker->panelLeagueSelect;
        list.scrollView->EnsureFirstVisible(&side->selectedLeague->GetNode(), false);
    }
}

void MenuQuickGame::SelectLeague(Side& side, LeagueNode& node) {
    // The league is set before the team is looked up, since `RememberedTeam` reads the division
    // from it.
    side.selectedLeague = node;
    side.picker->panelLeagueSelect->SelectLeague(&node);
    PanelTeamLeagueSelectTeam& teams = *side.picker->panelTeamSelect;
    side.selectedTeam = nullptr;
    teams.SetTeams(node.divisionDefinition->TeamsSortedName(), this);
    // A league without teams leaves the side's team null. `SelectTeam`, which otherwise makes the
    // check, is skipped, so it is made here.
    if (teams.nodes->ChildCount() == 0) return VerifySelection();
    TeamCard& card = RememberedTeam(side);
    SelectTeam(side, card);
    // The card is already the side's team, so if the list reports it back, `OnTeamSelected` drops
    // it and a restored default is not stored as a pick.
    teams.SelectTeam(&card);
}

/// The team last picked in the side's league; else its first, which the away side leaves to the
/// home side.
MenuQuickGame::TeamCard& MenuQuickGame::RememberedTeam(const Side& side) const {
    // Needs a selected league and a list with at least one card.
    const PanelTeamLeagueSelectTeam& teams = *side.picker->panelTeamSelect;
    if (TeamCard* card =
            StoredTeamCard(teams, side.storageKey, *side.selectedLeague->divisionDefinition)) {
        return *card;
    }
    TeamCard& first = teams.GetFirstTeamNode();
    // Teams are compared by definition, since each side has cards of its own. With nothing stored
    // and both sides on a league of A and B, home takes A, and away finds A taken and gets card 1,
    // which is B. A stored away team is returned earlier, even if it equals home's.
    const bool takenByHome = &side == &away && home.selectedTeam &&
                             first.teamDefinition == home.selectedTeam->teamDefinition;
    return takenByHome ? teams.GetTeamNode(1) : first;
}

void MenuQuickGame::SelectTeam(Side& side, TeamCard& node) {
    side.selectedTeam = node;
    // While the screen opens, the away team is still null when home is selected, so the prize is
    // worked out once, after the second side.
    if (home.selectedTeam && away.selectedTeam) ShowPrize();
    VerifySelection();
}

void MenuQuickGame::ShowPrize() {
    const GameProfile& profile = *GameProfile::Instance();
    // Both teams must be selected before the code below this branch, which dereferences them.
    // Logged out, both figures are zero and the teams don't matter.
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
    const auto playable = [](const Side& side) {
        return IsPlayablePick(side.selectedLeague.Get(), side.selectedTeam.Get());
    };
    // One side that isn't playable is enough to block the way on. Autoplay waits for the same
    // flag.
    buttonNext->SetInteractable(playable(home) && playable(away));
}

// Only visibility and the header change here. The prize and XP are filled in for two players as
// well, so they are up to date when the panels return for one player.
void MenuQuickGame::Update2Players() {
    const bool two = IsTwoPlayers();
    image2Players->SetActive(two);
    image1Player->SetActive(!two);
    panelPriceInfo->GetNode().SetActive(!two);
    panelXP->SetActive(!two && PlayerAccount::Instance()->IsUserLoggedIn());
    UpdateHeaderText();
}

void MenuQuickGame::UpdateHeaderText() {
    // Two players are tested first, so their text shows whether or not someone is logged in.
    if (IsTwoPlayers()) {
        labelSmallHeader->SetText("PLAY AGAINST EACH OTHER USING TWO CONTROLLERS");
    } else if (PlayerAccount::Instance()->IsUserLoggedIn()) {
        labelSmallHeader->SetText("THE BETTER YOUR OPPONENT THE MORE PRIZE MONEY");
    } else {
        labelSmallHeader->SetText("GO ONLINE TO EARN PRIZE MONEY");
    }
}

/// Down from the leagues to the teams, or through the ways to unlock the chosen team; across, the
/// unlock buttons lead to the home team on the left and the away team on the right.
void MenuQuickGame::BuildNavigation(const Side& side) {
    // The links name the home and away lists whichever side is being linked. The side's selected
    // team is passed in as well, so the links are built again after each pick.
    const UnlockButtonLinks links{
        .leftOfVideo = home.picker->panelTeamSelect->selectable.Get(),
        .rightOfPass = away.picker->panelTeamSelect->selectable.Get(),
    };
    LinkPickerFocus(*side.picker, side.selectedTeam.Get(), links);
}

// The pickers

void MenuQuickGame::OnLeagueSelected(Side& side, LeagueNode& node) {
    GameEngineAudio::Instance()->Click(false);
    // Only the league changes in storage. Teams are kept per league, so `SelectLeague` brings back
    // the one last picked in this league.
    StoreLeaguePick(side.storageKey, *node.divisionDefinition);
    SelectLeague(side, node);
    BuildNavigation(side);
}

void MenuQuickGame::OnTeamSelected(Side& side, TeamCard* node) {
    // A page without a card, as while the list is rebuilt, changes nothing.
    if (!node || node == side.selectedTeam.Get() || !side.selectedLeague) return;
    // Stored under the side and its current league, the same pair that `RememberedTeam` looks up.
    StoreTeamPick(side.storageKey, *side.selectedLeague->divisionDefinition, *node->teamDefinition);
    SelectTeam(side, *node);
    BuildNavigation(side);
}

void MenuQuickGame::OnTeamUnlocked(Side& side, const TeamDefinition& team) {
    // Both lists are built from the same leagues, so a team unlocked on one side can be on show on
    // the other. The check follows because either side's pick may have become playable.
    Side& other = &side == &home ? away : home;
    other.picker->panelTeamSelect->UpdateTeam(team);
    VerifySelection();
}

int MenuQuickGame::GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) {
    for (const Side* side : {&home, &away}) {
        const int index =
            PickedLeagueIndex(*side->picker->panelLeagueSelect, view, side->selectedLeague.Get());
        // Zero is a valid index, so only a negative one passes the question on to the other side.
        if (index >= 0) return index;
    }
    return -1;
}

// Buttons

void MenuQuickGame::On2PlayerButtonClicked() {
    GameEngineAudio::Instance()->Click(false);
    GameProfile& profile = *GameProfile::Instance();
    // Going back to one player needs no controllers. With only one connected, the switch to two
    // shows the dialog and leaves the count as it was.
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

TeamPickMenu::PlayersPick MenuQuickGame::PlayersOwnPick() const {
    return {home.selectedLeague.Get(), home.selectedTeam.Get()};
}

void MenuQuickGame::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Needed for the dereferences below and for `PreselectInEditor`, which wants a whole pick. A
    // side's league is set before its team, so a team implies a league.
    if (!home.selectedTeam || !away.selectedTeam) return;
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedTeam1 = home.selectedTeam->teamDefinition;
    profile.selectedTeam2 = away.selectedTeam->teamDefinition;
    profile.homeMatch = true;
    // Clears any division and event still set in the shared profile, so they don't go along into a
    // quick game.
    profile.selectedDivisionDefinition = nullptr;
    profile.selectedEventConfiguration = nullptr;
    PreselectInEditor();
    menuManager->ShowMenu(menuGameSettings.Get());
}

}  // namespace dravelin
