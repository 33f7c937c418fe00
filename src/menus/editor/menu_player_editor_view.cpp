#include "menus/editor/menu_player_editor.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildMenuPlayerEditor(MenuPlayerEditor& menu) {
    const Page page(menu, "PLAYERS");
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Spacer();
    menu.playerNodes = AddPlayerNodes(page);
    page.Spacer();
    menu.buttonNext = page.Footer()
                          .Primary(
                              "DONE", [&menu] { menu.OnNextClicked(); }, icon::kCheck)
                          .Width(200)
                          .FocusFirst();
}

}  // namespace dravelin
