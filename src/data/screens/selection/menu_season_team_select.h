#pragma once

#include "data/screens/season_panels.h"
#include "data/screens/season_screen.h"
#include "data/screens/selection/selection_panels.h"
#include "menus/setup/panel_options.h"

namespace dravelin {

/// Chooses the user's team and the difficulty for the selected division, and starts its season.
class MenuSeasonTeamSelect : public SeasonScreen {
public:
    Handle<Menu> menuSeason;
    Handle<PanelSeasonInfo> panelDivisionInfo;
    Handle<PanelSeasonSelectTeam> panelSeasonSelectTeam;
    Handle<PanelOptions> panelOptions;
    Handle<PanelPriceInfo> panelPriceInfo;
    Handle<Image> imageTrophy;
    Handle<Text> labelXP;
    Handle<Button> buttonNext;

    Handle<PanelSeasonSelectTeamNode> selectedTeam;

    /// Shows what the season is worth with the chosen team and difficulty.
    void UpdateOptions();
    void OnNextClicked();
    void OnBackClicked();
    void OnTeamManagerClicked();

    void OnCreate() override;
    void OnMenuOpening() override;
    void UpdateAutoplay() override { OnNextClicked(); }

private:
    void BuildTeams(DivisionDefinition& division);
    void OnTeamSelected(PanelSeasonSelectTeamNode* card);
};

void BuildMenuSeasonTeamSelect(MenuSeasonTeamSelect& menu);

}  // namespace dravelin
