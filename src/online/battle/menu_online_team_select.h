#pragma once

#include "menus/pickers/change_dress.h"
#include "menus/pickers/panel_team_league_select.h"
#include "menus/setup/match_setup_menu.h"

namespace dravelin {

class GameModeDefinition;

/// Picks the team that the player takes into an online battle, with a look at its kits. The pick
/// is remembered for each league.
class MenuOnlineTeamSelect : public MatchSetupMenu, public IGameEngineSnapScrollViewSelection {
public:
    using LeagueNode = PanelTeamLeagueSelectLeagueNode;
    using TeamCard = PanelTeamLeagueSelectTeamNode;

    /// Holds the league's `itemName`; with it, the league's name and "_Team" hold its club's id.
    static constexpr const char* kStorageKey = "Online_HomeDivision";

    Handle<Menu> menuGameModeSelect;
    Handle<PanelTeamLeagueSelect> panelTeamLeagueSelectLeagueHome;
    Handle<LeagueNode> selectedLeagueHome;
    Handle<TeamCard> selectedTeamHome;
    Handle<Button> buttonNext, buttonPrev, buttonTeamManager;
    Handle<ChangeDress> changeDress;
    Handle<Menu> menuOnlineMatch;
    GameModeDefinition* gameModeDefinitionOnline = nullptr;

    void OnLeagueSelected(LeagueNode& node);
    void OnTeamSelected(TeamCard* node);
    void OnTeamUnlocked(const TeamDefinition& team);
    void OnNextClicked();
    void OnPrevClicked();
    void OnHomeClicked();
    void OnTeamManagerClicked();
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) override;

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuClosed() override;
    void UpdateAutoplay() override;

private:
    void BuildLeagueNodes();
    void SelectLeague(LeagueNode& node);
    TeamCard& RememberedTeam() const;
    void SelectTeam(TeamCard& node);
    void VerifySelection();
    void BuildNavigation();
    void PreselectInEditor() const;
};

void BuildMenuOnlineTeamSelect(MenuOnlineTeamSelect& menu);

}  // namespace dravelin
