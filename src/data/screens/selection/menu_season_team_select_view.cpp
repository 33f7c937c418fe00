/*
 * Lays out the team screen: a card pager beside a panel with the trophy and the options, and a
 * footer with prize, XP and the two buttons. The handles go into the menu, which fills them when
 * it opens. The callbacks hold the menu by reference, so it must outlive its widgets.
 */
#include "data/screens/selection/menu_season_team_select.h"
#include "ui/focus/focusable.h"
#include "ui/scroll/scroll_indicators.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuSeasonTeamSelect(MenuSeasonTeamSelect& menu) {
    const Page page(menu, "SELECT TEAM");
    page.Back([&menu] { menu.OnBackClicked(); });
    menu.panelDivisionInfo = AddPanelSeasonInfo(page.Bar());
    page.Home([&menu] { menu.OnHomeClicked(); });

    const Area row = page.Row(kMargin).Grow();
    const auto pager = AddCardPager<PanelSeasonSelectTeam>(row).Grow();
    menu.panelSeasonSelectTeam = pager;
    // Up to 32 teams are too many for dots.
    pager->scrollView->scrollIndicators->GetNode().SetActive(false);
    const auto stakes = row.Panel().Grow();
    menu.imageTrophy = AddSpotlit(stakes);
    menu.panelOptions = AddPanelOptions(stakes);

    const Area footer = page.Footer();
    menu.panelPriceInfo = AddSeasonPrize(footer);
    menu.labelXP = footer.Label({}, Type::Heading).Tinted(kGold);
    footer.Spacer();
    menu.buttonTeamManager = footer.Secondary(
        "GET PLAYERS", [&menu] { menu.OnTeamManagerClicked(); }, icon::kShirt);
    menu.buttonNext = footer.Primary("START", [&menu] { menu.OnNextClicked(); }).Width(220);

    // Linked last, since the targets are built above. The list of difficulty buttons must not be
    // empty, as front() has no valid result then.
    auto& links = *pager->button->GetNode().Get<GameEngineFocusable>();
    links.SetNavigationDown(menu.panelOptions->buttonsDifficulty.front().Get());
    links.SetNavigationConfirm(menu.buttonNext.Get());
}

}  // namespace dravelin
