/*
 * Stores and restores the league and team picked on a set-up screen, and links the focus between
 * the two lists. The team's key contains the league, so changing the league does not overwrite the
 * team picked in another. Reading copes with missing or outdated entries: the league falls back to
 * the first in the list, the team to null. The focus links hold for one state of the picked card,
 * so `LinkPickerFocus` has to run again when the pick or its lock changes.
 */
#include "menus/pickers/team_pick.h"

#include <string>

#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/storage/storage.h"
#include "ui/focus/focusable.h"

namespace dravelin {
namespace {

GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }

// The parts are joined without a separator: the key "Quick" and the league "North" give
// "QuickNorth_Team". Changing this form, or a league's `itemName`, loses the picks already saved.
std::string TeamKey(std::string_view key, const DivisionDefinition& league) {
    return std::string(key) + league.itemName + "_Team";
}

// Null both for a missing control and for one that has no focus component, so callers need one
// test for the two.
GameEngineFocusable* LinksOf(const Selectable* control) {
    return control ? control->GetNode().Get<GameEngineFocusable>() : nullptr;
}

}  // namespace

PanelTeamLeagueSelectLeagueNode& StoredLeagueNode(const PanelTeamLeagueSelectLeague& list,
                                                  std::string_view key) {
    const DivisionDefinition* stored =
        GameProfile::Instance()->GetDivisionByID(Save().getString(key, ""));
    // Null when nothing usable was stored or the league is not in this list.
    PanelTeamLeagueSelectLeagueNode* node = list.GetLeagueNode(stored);
    return node ? *node : list.GetFirstLeagueNode();
}

PanelTeamLeagueSelectTeamNode* StoredTeamCard(const PanelTeamLeagueSelectTeam& teams,
                                              std::string_view key,
                                              const DivisionDefinition& league) {
    const std::string id = Save().getString(TeamKey(key, league), "");
    // With no id stored this is null, and `GetTeamNode` then matches no card, since `SetTeams`
    // gives each card a team.
    const TeamDefinition* stored =
        id.empty() ? nullptr : TeamManager::Instance()->GetTeamByUniqueId(id);
    return teams.GetTeamNode(stored);
}

void StoreLeaguePick(std::string_view key, const DivisionDefinition& league) {
    Save().setString(key, league.itemName);
    GameEngineStorage::Instance()->Save();
}

void StoreTeamPick(std::string_view key, const DivisionDefinition& league,
                   const TeamDefinition& team) {
    Save().setString(TeamKey(key, league), team.uniqueID);
    GameEngineStorage::Instance()->Save();
}

bool IsPlayablePick(const PanelTeamLeagueSelectLeagueNode* league,
                    const PanelTeamLeagueSelectTeamNode* team) {
    // The lock is asked of the team manager, not read from the card, which shows the state of its
    // last refresh.
    return league && team && !TeamManager::Instance()->IsTeamLocked(*team->teamDefinition);
}

int PickedLeagueIndex(const PanelTeamLeagueSelectLeague& list, const GameEngineSnapScrollView& view,
                      const PanelTeamLeagueSelectLeagueNode* picked) {
    if (&view != list.scrollView.Get() || !picked) return -1;
    const Node& node = picked->GetNode();
    for (int index = 0; index < list.nodes->ChildCount(); ++index) {
        // Nodes are compared by address; the third child gives 2.
        if (&list.nodes->Child(index) == &node) return index;
    }
    return -1;
}

bool LinkPickerFocus(const PanelTeamLeagueSelect& picker,
                     const PanelTeamLeagueSelectTeamNode* picked, const UnlockButtonLinks& links) {
    Selectable* leagueList = picker.panelLeagueSelect->selectable.Get();
    Selectable* teamList = picker.panelTeamSelect->selectable.Get();
    GameEngineFocusable* leagues = LinksOf(leagueList);
    GameEngineFocusable* teams = LinksOf(teamList);
    // Both are checked before the first link is set, so a false result leaves no half-linked
    // lists.
    if (!leagues || !teams) return false;
    if (!picked || !picked->OffersVideo()) {
        // These direct links also replace a detour through the buttons of a card picked earlier.
        leagues->SetNavigationDown(teamList);
        teams->SetNavigationUp(leagueList);
        return true;
    }
    Selectable* video = picked->buttonVideo.Get();
    Selectable* pass = picked->buttonPass.Get();
    // Both lists lead to the video button; the pass button is reached from there, to the right.
    leagues->SetNavigationDown(video);
    teams->SetNavigationUp(video);
    // A button without a focus component is passed over, and the other one still gets its links.
    if (GameEngineFocusable* focus = LinksOf(video)) {
        if (links.upToLeagues) focus->SetNavigationUp(leagueList);
        focus->SetNavigationDown(teamList);
        focus->SetNavigationLeft(links.leftOfVideo);
        focus->SetNavigationRight(pass);
    }
    if (GameEngineFocusable* focus = LinksOf(pass)) {
        if (links.upToLeagues) focus->SetNavigationUp(leagueList);
        focus->SetNavigationDown(teamList);
        focus->SetNavigationLeft(video);
        focus->SetNavigationRight(links.rightOfPass);
    }
    return true;
}

}  // namespace dravelin
