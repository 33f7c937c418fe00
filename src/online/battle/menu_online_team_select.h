#pragma once

#include "menus/pickers/change_dress.h"
#include "menus/setup/team_pick_menu.h"

namespace dravelin {

class GameModeDefinition;

/// Picks the team that the player takes into an online battle, with a look at its kits. The pick
/// is remembered for each league.
class MenuOnlineTeamSelect : public TeamPickMenu {
public:
    /// Holds the league's `itemName`; with it, the league's name and "_Team" hold its club's id.
    static constexpr const char* kStorageKey = "Online_HomeDivision";

    Handle<PanelTeamLeagueSelect> panelTeamLeagueSelectLeagueHome;
    Handle<LeagueNode> selectedLeagueHome;
    Handle<TeamCard> selectedTeamHome;
    Handle<Button> buttonPrev;
    Handle<ChangeDress> changeDress;
    Handle<Menu> menuOnlineMatch;
    GameModeDefinition* gameModeDefinitionOnline = nullptr;

    void OnLeagueSelected(LeagueNode& node);
    void OnTeamSelected(TeamCard* node);
    void OnTeamUnlocked(const TeamDefinition& team);
    void OnNextClicked() override;
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) override;

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuClosed() override;

protected:
    PlayersPick PlayersOwnPick() const override;

private:
    void BuildLeagueNodes();
    void SelectLeague(LeagueNode& node);
    TeamCard& RememberedTeam() const;
    void SelectTeam(TeamCard& node);
    void VerifySelection();
    void BuildNavigation();
};

void BuildMenuOnlineTeamSelect(MenuOnlineTeamSelect& menu);

}  // namespace dravelin
