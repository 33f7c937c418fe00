#pragma once

#include <string_view>

#include "menus/pickers/panel_team_league_select.h"

namespace dravelin {

// What a set-up screen does with a league-and-team picker it hosts. The pick is remembered in the
// local save, saved at once: the league's `itemName` under the screen's key, and in each league
// the club's `uniqueID` under the key + the league's `itemName` + "_Team".

/// The node of the league stored under `key`, else the list's first. The list must not be empty.
PanelTeamLeagueSelectLeagueNode& StoredLeagueNode(const PanelTeamLeagueSelectLeague& list,
                                                  std::string_view key);
/// The card of the club stored under `key` for `league`; null when none is stored, or the club
/// is no longer in the list.
PanelTeamLeagueSelectTeamNode* StoredTeamCard(const PanelTeamLeagueSelectTeam& teams,
                                              std::string_view key,
                                              const DivisionDefinition& league);
void StoreLeaguePick(std::string_view key, const DivisionDefinition& league);
void StoreTeamPick(std::string_view key, const DivisionDefinition& league,
                   const TeamDefinition& team);

/// A league and a club are picked, and the club may be played.
bool IsPlayablePick(const PanelTeamLeagueSelectLeagueNode* league,
                    const PanelTeamLeagueSelectTeamNode* team);

/// The index, among the list's nodes, of the picked league: the answer to the list's snap scroll
/// view. -1 for any other view, or when the league is not in the list.
int PickedLeagueIndex(const PanelTeamLeagueSelectLeague& list, const GameEngineSnapScrollView& view,
                      const PanelTeamLeagueSelectLeagueNode* picked);

/// Where the focus goes from a picked club's unlock buttons, beyond down to the list of clubs and
/// across to each other.
struct UnlockButtonLinks {
    /// Up to the league list; otherwise up is left as it was.
    bool upToLeagues = false;
    Selectable* leftOfVideo = nullptr;
    Selectable* rightOfPass = nullptr;
};

/// Links the focus down from the leagues to the clubs, or, while the picked club offers a video
/// that unlocks it, through its unlock buttons. False, linking nothing, when the lists take no
/// focus.
bool LinkPickerFocus(const PanelTeamLeagueSelect& picker,
                     const PanelTeamLeagueSelectTeamNode* picked, const UnlockButtonLinks& links);

}  // namespace dravelin
