#pragma once

#include "economy/coins/panel_price_info.h"
#include "menus/pickers/panel_team_league_select.h"
#include "menus/setup/match_setup_menu.h"

namespace dravelin {

/// Picks the two teams of a quick game, and remembers them in the local save.
class MenuQuickGame : public MatchSetupMenu, public IGameEngineSnapScrollViewSelection {
public:
    using LeagueNode = PanelTeamLeagueSelectLeagueNode;
    using TeamCard = PanelTeamLeagueSelectTeamNode;

    struct Side {
        /// Holds the league, and begins the keys of the team in each league.
        std::string storageKey;
        Handle<PanelTeamLeagueSelect> picker;
        Handle<LeagueNode> selectedLeague;
        Handle<TeamCard> selectedTeam;
    };

    Side home{"QuickGame_HomeDivision"}, away{"QuickGame_AwayDivision"};
    Handle<Menu> menuGameModeSelect, menuGameSettings;
    Handle<Button> buttonNext, buttonTeamManager;
    Handle<PanelPriceInfo> panelPriceInfo;
    Handle<Text> labelXP, labelSmallHeader;
    Handle<Node> panelXP, image1Player, image2Players;

    void OnLeagueSelected(Side& side, LeagueNode& node);
    void OnTeamSelected(Side& side, TeamCard* node);
    void OnTeamUnlocked(Side& side, const TeamDefinition& team);
    void OnNextClicked();
    void OnPrevClicked();
    void OnHomeClicked();
    void On2PlayerButtonClicked();
    void OnTeamManagerClicked();
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) override;

    void OnCreate() override;
    void OnMenuOpening() override;
    void UpdateAutoplay() override;

private:
    void ConnectPicker(Side& side);
    void BuildLeagueNodes();
    void SelectLeague(Side& side, LeagueNode& node);
    TeamCard& RememberedTeam(const Side& side) const;
    void SelectTeam(Side& side, TeamCard& node);
    void ShowPrize();
    void VerifySelection();
    void Update2Players();
    void UpdateHeaderText();
    void BuildNavigation(const Side& side);
    void PreselectInEditor() const;
};

void BuildMenuQuickGame(MenuQuickGame& menu);

}  // namespace dravelin
