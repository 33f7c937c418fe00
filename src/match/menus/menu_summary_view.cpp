/*
 * Builds both end screens on one shared popup, whose title serves as the winner's label. The
 * shared part is a template because the two menus have the fields it sets in common, but no base
 * class that declares them.
 */
#include "match/menus/menu_summary.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {
namespace {

// Answers the row for further buttons.
template <class Summary>
theme::Box AddSummaryPopup(Summary& menu) {
    menu.dontShowNewsFeed = true;
    const theme::Popup popup(menu, "FULL TIME");
    menu.labelWinner = &*popup.Title();
    popup.Art(theme::picture::kBall).Height(128);
    menu.buttonBack =
        &*popup.Footer().Primary("MENU", [&menu] { menu.OnBackToMenuClicked(); }).FocusFirst();
    return popup.Footer();
}

}  // namespace

MenuSummary& BuildMenuSummary(Node& canvas) {
    auto& menu = AddMenu<MenuSummary>(canvas, "MenuSummary", MenuMotion::Popup);
    const theme::Box footer = AddSummaryPopup(menu);
    // Comes after MENU in the row, which keeps the first focus.
    menu.buttonRestart = &*footer.Secondary("RESTART", [&menu] { menu.OnRestartClicked(); });
    return menu;
}

MenuSummaryMultiplayer& BuildMenuSummaryMultiplayer(Node& canvas) {
    auto& menu =
        AddMenu<MenuSummaryMultiplayer>(canvas, "MenuSummaryMultiplayer", MenuMotion::Popup);
    // The answered row is dropped, as this screen gets no further button.
    AddSummaryPopup(menu);
    return menu;
}

}  // namespace dravelin
