#pragma once

#include "data/screens/season/knockout_panel.h"
#include "data/screens/season/round_table_panel.h"
#include "data/screens/season_panels.h"
#include "data/screens/season_screen.h"
#include "platform/canvas/events/selection.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {

/// The hub of a season, to which every one of its matches returns. Select the division and the
/// user's team in the game profile before showing it.
class MenuSeason : public SeasonScreen {
public:
    Handle<Menu> menuGameSettings, menuSeasonSelect;
    Handle<Text> labelHeader, labelHeaderSub, labelXP;
    Handle<PanelSeasonInfo> panelDivisionInfo;
    Handle<PanelPriceInfo> panelPriceInfoSeason, panelPriceInfoGame;
    Handle<Button> buttonNext;
    /// They enter a result without a match, and show in developer builds only.
    Handle<Node> buttonsDebug;

    Handle<GameEngineSnapScrollView> scrollViewPanelSeasonInfos;
    /// Holds the focus for all pages.
    Handle<Button> buttonPages;
    Handle<PanelSeasonInfoNextGame> panelSeasonInfoNextGame;
    Handle<PanelSeasonInfoComplete> panelSeasonInfoComplete;
    Handle<PanelRoundTable> panelSeasonInfoRoundTable;
    Handle<PanelKnockout> panelSeasonInfoKnockout;
    Handle<Node> panelSeasonInfoReset;
    Handle<Text> labelButtonReset;
    /// Tells a controller's user that a submit presses the reset button.
    Color resetButtonLabelController = theme::kGold;

    DivisionDefinition* selectedDivision = nullptr;
    TeamDefinition* selectedTeam = nullptr;

    void TurnPage(int step);
    /// A controller's move or submit while the pages have the focus.
    void OnPagesMove(MoveDirection direction);
    void OnSubmitClicked();

    void OnNextClicked();
    void OnBackClicked();
    void OnResetClicked();
    void OnTeamManagerClicked() { OpenTeamManager(*selectedTeam); }
    void OnTestResultClicked(int goalsFor, int goalsAgainst);

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuClosing() override;
    void UpdateAutoplay() override;

private:
    void ShowHeader();
    void BuildSeasonInfo(bool selectFirstPage);
    void ShowNextGame(TeamDefinition* opponent);
    void ShowStandings(const TeamDefinition* opponent);
    void OnPageChanged(const Node* page);
    bool IsOnPage(const Node& page) const;
    void ResetSeason();
};

void BuildMenuSeason(MenuSeason& menu);

}  // namespace dravelin
