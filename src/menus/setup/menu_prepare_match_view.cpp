#include "menus/hub/tip.h"
#include "menus/setup/menu_prepare_match.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuPrepareMatch(MenuPrepareMatch& menu) {
    const Page page(menu, "KICK-OFF");
    page.Home([&menu] { menu.OnHomeClicked(); });

    const Area pairing = page.Row(kGap).Grow();
    pairing.Spacer();
    menu.teamLeft = AddTeamCard(pairing).Width(320);
    const Area versus = pairing.Column(kSmallGap).Width(120);
    versus.Spacer();
    versus.SlantedBar(Tone::Lime).Height(56).Label("VS", Type::Title).Tinted(kNight);
    versus.Spacer();
    menu.teamRight = AddTeamCard(pairing).Width(320);
    pairing.Spacer();

    const Area stakes = page.Row(kGap).Height(kTouchSize);
    stakes.Spacer();
    menu.panelPriceInfo = AddPanelPriceInfo(stakes, "PRIZE");
    menu.panelFeePrizeInfo = AddPanelFeePrizeInfo(stakes).Hidden();
    stakes.Spacer();

    const Area footer = page.Footer();
    // Something to read while the match is prepared and the stadium loads.
    const auto tip = footer.Label({}, Type::Body).Centered().Grow();
    tip.node().Add<Tip>().labelText = tip;
    // Only after a failed start; the cancel key never leaves this screen.
    menu.buttonPrev = footer
                          .Secondary(
                              "BACK", [&menu] { menu.OnBackClicked(); }, icon::kBack)
                          .Hidden();
}

}  // namespace dravelin
