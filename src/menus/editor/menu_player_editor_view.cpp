/*
 * Lays out the player cards between two spacers, with a button below that closes the menu.
 */
#include "menus/editor/menu_player_editor.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// The eleven in two lines, large enough to tell the faces apart.
constexpr int kSquadColumns = 6;
constexpr float kSquadCardHeight = 176;

}  // namespace

void BuildMenuPlayerEditor(MenuPlayerEditor& menu) {
    const Page page(menu, "PLAYERS");
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Spacer();
    const auto squad = page.Panel().Named("Squad");
    // OnCreate and OnMenuOpening use these cards without testing them, so this must have run
    // before either.
    menu.playerNodes = AddPlayerNodes(squad, kSquadColumns, kSquadCardHeight);
    page.Spacer();
    // This button takes the focus first, so confirming at once leaves the menu.
    menu.buttonNext = page.Footer()
                          .Primary(
                              "DONE", [&menu] { menu.OnNextClicked(); }, icon::kCheck)
                          .Width(200)
                          .FocusFirst();
}

}  // namespace dravelin
