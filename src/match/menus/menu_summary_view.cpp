#include "match/hud/broadcast_style.h"
#include "match/menus/menu_parts.h"
#include "match/menus/menu_summary.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

// Answers the row for further buttons.
template <class Summary>
Node& AddSummaryCard(Summary& menu) {
    Node& card = AddMatchCard(menu, {560, 240});
    menu.labelWinner =
        &broadcast::Caption(card, "FULL TIME", 56, kWhite, Align::Center, {24, 24, 24, 96});
    Node& row = AddButtonRow(card);
    menu.buttonBack =
        &AddMatchButton(menu, row, "MENU", true, [&menu] { menu.OnBackToMenuClicked(); });
    return row;
}

}  // namespace

MenuSummary& BuildMenuSummary(Node& canvas) {
    auto& menu = AddMenu<MenuSummary>(canvas, "MenuSummary", MenuMotion::Popup);
    menu.buttonRestart = &AddMatchButton(menu, AddSummaryCard(menu), "RESTART", false,
                                         [&menu] { menu.OnRestartClicked(); });
    return menu;
}

MenuSummaryMultiplayer& BuildMenuSummaryMultiplayer(Node& canvas) {
    auto& menu =
        AddMenu<MenuSummaryMultiplayer>(canvas, "MenuSummaryMultiplayer", MenuMotion::Popup);
    AddSummaryCard(menu);
    return menu;
}

}  // namespace dravelin
