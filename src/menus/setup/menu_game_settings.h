#pragma once

#include "economy/coins/panel_price_info.h"
#include "menus/pickers/change_dress.h"
#include "menus/setup/match_setup_menu.h"
#include "menus/setup/panel_options.h"

namespace dravelin {

/// Fixes difficulty, match time and kits. Put the mode, both teams and any division or event into
/// the game profile before showing it.
class MenuGameSettings : public MatchSetupMenu {
public:
    struct Side {
        Handle<RoundedBox> face;
        Handle<Image> imageTeamLogo;
        Handle<Text> labelTeamName;
        Handle<ChangeDress> changeDress;
    };

    /// Team 1 and team 2.
    Side left, right;
    Handle<Menu> menuPrepareMatch;
    Handle<Button> buttonEdit;
    Handle<PanelPriceInfo> panelPriceInfo;
    Handle<PanelFeePrizeInfo> panelFeePrizeInfo;
    Handle<PanelOptions> panelOptions;
    Handle<Text> labelSmallHeader, labelXP;
    Handle<Node> panelXP;

    void UpdateOptions();
    void ReloadEnergy();
    void OnNextClicked();
    void OnBackClicked();
    void OnHomeClicked();
    void OnEditClicked();

    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override;
    void UpdateAutoplay() override;

private:
    void LockFixedOptions();
    void ShowTeam(const Side& side, TeamDefinition& team, const MaterialRef& kit);
    bool IsOutOfEnergy() const;
    void ShowEnergyNotice();
    void SaveOptions() const;
};

void BuildMenuGameSettings(MenuGameSettings& menu);

}  // namespace dravelin
