/*
 * Switches the download popup between asking and showing progress, with the progress node's own
 * active flag as the only record of which it is.
 */
#include "menus/editor/panel_download.h"

#include "platform/canvas/text/text.h"

namespace dravelin {

void PanelDownload::OnCreate() {
    Menu::OnCreate();
    location = "TeamEditorDownload";
    dontShowNewsFeed = true;
}

void PanelDownload::OnMenuOpening() {
    Menu::OnMenuOpening();
    ShowDownloading(false);
}

void PanelDownload::ShowDownloading(bool show) {
    panelDownloading->SetActive(show);
    // Off during a fetch, so the button can't start a second one.
    buttonAction->SetInteractable(!show);
}

void PanelDownload::SetText(const std::string& text) { labelDownloading->SetText(text); }

bool PanelDownload::IsDownloading() const { return panelDownloading->IsActiveSelf(); }

}  // namespace dravelin
