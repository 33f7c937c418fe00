#pragma once

#include "economy/coins/panel_price_info.h"
#include "menus/pickers/team_card.h"

namespace dravelin {

/// Shows the pairing while an event's fee is paid and the backend starts the match, and loads the
/// stadium once both are done. It has no back key.
class MenuPrepareMatch : public Menu {
public:
    /// The daily-event screen; it may be missing.
    Handle<Menu> menuOnlineChallenges;
    Handle<Button> buttonPrev;
    Handle<PanelTeamLeagueSelectTeamNode> teamLeft, teamRight;
    Handle<PanelPriceInfo> panelPriceInfo;
    Handle<PanelFeePrizeInfo> panelFeePrizeInfo;

    bool paymentInProgress = false;
    bool matchReady = false;

    void OnBackClicked();
    void OnHomeClicked();

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;

private:
    void ShowPrize();
    void StartEvent();
    void StartFeeEvent();
    void StartMatch();
    void OnMatchReady();
    void OnMatchRefused(Menu* screen);
    void OnMatchFailed();
    void OnPayFeeFinished();
    void StartGame();

    /// Owns the delays and answers of one visit, so that none of them reaches into the next.
    std::optional<Owner> visit_;
};

void BuildMenuPrepareMatch(MenuPrepareMatch& menu);

}  // namespace dravelin
