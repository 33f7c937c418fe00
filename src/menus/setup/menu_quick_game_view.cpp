/*
 * Lays out the quick game screen and stores its nodes in the menu's handles, while the buttons
 * call back into the menu. Both pickers must be in place before the menu's `OnCreate`, which
 * dereferences them.
 */
#include "menus/setup/menu_quick_game.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuQuickGame(MenuQuickGame& menu) {
    const Page page(menu, "QUICK GAME");
    page.Back([&menu] { menu.OnPrevClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });
    menu.labelSmallHeader = page.Label({}, Type::Caption).Centered().Tinted(kQuiet).Height(20);

    // The middle column has a fixed width, and the two pickers grow to take the rest.
    const Area pairing = page.Row(kSmallGap).Grow();
    menu.home.picker = AddTeamLeagueSelect(pairing, "HOME", Tone::Lime).Grow();
    const Area versus = pairing.Column(kSmallGap).Width(56);
    versus.Spacer();
    versus.Label("VS", Type::Title).Centered().Height(40);
    versus.Spacer();
    menu.away.picker = AddTeamLeagueSelect(pairing, "AWAY", Tone::Coral).Grow();

    const Area footer = page.Footer();
    // One button holds both captions, of which `Update2Players` shows one at a time.
    const auto players =
        footer.Plate([&menu] { menu.On2PlayerButtonClicked(); }).Size(176, kTouchSize);
    players.Named("Players");
    const Area one = players.Row(4).Centered().Named("1 PLAYER");
    menu.image1Player = one.node();
    one.Icon(picture::kPlayer, 32);
    one.Label("1 PLAYER", Type::Caption);
    // Starts hidden to match a single player, until the menu opens and sets both rows from the
    // profile.
    const Area two = players.Row(0).Centered().Named("2 PLAYERS").Hidden();
    menu.image2Players = two.node();
    two.Icon(picture::kPlayer, 32);
    two.Icon(picture::kPlayer, 32);
    two.Label("2 PLAYERS", Type::Caption);
    menu.panelPriceInfo = AddPanelPriceInfo(footer, "PRIZE");
    const auto xp = footer.Pill().Named("XP");
    menu.panelXP = xp.node();
    xp.Icon(picture::kStar, 28);
    menu.labelXP = xp.Label({}, Type::Number).Tinted(kGold);
    // Comes last because these buttons form the end of the footer.
    AddTeamPickButtons(footer, menu);
}

}  // namespace dravelin
