/*
 * Lays out the division screen: a card pager beside a stack of three season panels, with the
 * prize, the XP label and NEXT in the footer. Each widget's handle goes into the menu, which fills
 * and switches them later. The callbacks hold the menu by reference, so it must outlive its
 * widgets.
 */
#include "data/screens/selection/menu_season_select.h"
#include "ui/focus/focusable.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuSeasonSelect(MenuSeasonSelect& menu) {
    const Page page(menu, "SELECT SEASON");
    menu.labelHeader = page.Title();
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });

    const Area row = page.Row(kMargin).Grow();
    const auto pager = AddCardPager<PanelSeasonSelectSeason>(row).Grow(2);
    menu.panelSeasonSelectSeason = pager;
    const Area infos = row.Stack().Grow(3);
    menu.panelSeasonStart = AddPanelSeasonStart(infos, [&menu] { menu.OnVideoClicked(); });
    menu.panelSeasonNextRound = AddPanelNextGame(infos);
    menu.panelSeasonComplete = AddPanelSeasonComplete(infos);

    const Area footer = page.Footer();
    menu.panelPriceInfo = AddSeasonPrize(footer);
    footer.Spacer();
    menu.labelXPNextRound = footer.Label({}, Type::Heading).Tinted(kGold);
    menu.buttonNext = footer.Primary("NEXT", [&menu] { menu.OnNextClicked(); }).Width(220);

    // Clicking the card does the same as NEXT.
    pager->button->onClick.Subscribe(menu, [&menu] { menu.OnNextClicked(); });
    // Set last, because both targets must exist before the focus link can name them.
    pager->button->GetNode().Get<GameEngineFocusable>()->down = {menu.panelSeasonStart->buttonVideo,
                                                                 menu.buttonNext};
}

}  // namespace dravelin
