#pragma once

#include "data/screens/season_panels.h"
#include "data/screens/season_screen.h"
#include "data/screens/selection/selection_panels.h"

namespace dravelin {

/// Chooses among the divisions of the selected game mode, and shows how each one's season stands.
class MenuSeasonSelect : public SeasonScreen {
public:
    Handle<Menu> menuSeasonTeamSelect, menuSeason;
    Handle<Text> labelHeader, labelXPNextRound;
    Handle<PanelSeasonSelectSeason> panelSeasonSelectSeason;
    /// One of these three shows at a time.
    Handle<PanelSeasonStart> panelSeasonStart;
    Handle<PanelSeasonInfoNextGame> panelSeasonNextRound;
    Handle<PanelSeasonInfoComplete> panelSeasonComplete;
    Handle<PanelPriceInfo> panelPriceInfo;
    Handle<Button> buttonNext;

    Handle<PanelSeasonSelectSeasonNode> selectedDivision;

    void OnNextClicked();
    void OnBackClicked() { OnHomeClicked(); }
    void OnVideoClicked();

    void OnCreate() override;
    void OnMenuOpening() override;
    void UpdateAutoplay() override;

private:
    void BuildDivisions();
    void OnDivisionSelected(PanelSeasonSelectSeasonNode* card);
    void SelectDivision(PanelSeasonSelectSeasonNode* card);
    void HideSeasonInfos();
    void ShowNewSeason(DivisionDefinition& division);
    void ShowRunningSeason(const DivisionDefinition& division, TeamDefinition& user);
    void CheckSelection();
};

void BuildMenuSeasonSelect(MenuSeasonSelect& menu);

}  // namespace dravelin
