#pragma once

#include "economy/coins/panel_price_info.h"
#include "menus/setup/team_pick_menu.h"

namespace dravelin {

/// Picks the two teams of a quick game, and remembers them in the local save.
class MenuQuickGame : public TeamPickMenu {
public:
    struct Side {
        /// Holds the league, and begins the keys of the team in each league.
        std::string storageKey;
        Handle<PanelTeamLeagueSelect> picker;
        Handle<LeagueNode> selectedLeague;
        Handle<TeamCard> selectedTeam;
    };

    Side home{"QuickGame_HomeDivision"}, away{"QuickGame_AwayDivision"};
    Handle<Menu> menuGameSettings;
    Handle<PanelPriceInfo> panelPriceInfo;
    Handle<Text> labelXP, labelSmallHeader;
    Handle<Node> panelXP, image1Player, image2Players;

    void OnLeagueSelected(Side& side, LeagueNode& node);
    void OnTeamSelected(Side& side, TeamCard* node);
    void OnTeamUnlocked(Side& side, const TeamDefinition& team);
    void OnNextClicked() override;
    void On2PlayerButtonClicked();
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) override;

    void OnCreate() override;
    void OnMenuOpening() override;

protected:
    /// The home side's.
    PlayersPick PlayersOwnPick() const override;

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
};

void BuildMenuQuickGame(MenuQuickGame& menu);

}  // namespace dravelin
