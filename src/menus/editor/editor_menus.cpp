/*
 * Adds three menus to the canvas, fills each with its view, and finally gives the team editor its
 * references to the other two.
 */
#include "menus/editor/editor_menus.h"

#include "menus/editor/menu_player_editor.h"
#include "menus/editor/menu_team_editor.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void AddEditorMenus(Node& canvas) {
    auto& editor = AddMenu<MenuTeamEditor>(canvas, "MenuTeamEditor");
    auto& players = AddMenu<MenuPlayerEditor>(canvas, "MenuPlayerEditor");
    auto& download = AddMenu<PanelDownload>(canvas, "PanelDownload", MenuMotion::Popup);
    BuildMenuTeamEditor(editor);
    BuildMenuPlayerEditor(players);
    BuildPanelDownload(download);
    // These links are set after the views are built, so BuildMenuTeamEditor cannot use them while
    // it runs.
    editor.menuPlayerEditor = players;
    editor.panelDownload = download;
}

}  // namespace dravelin
