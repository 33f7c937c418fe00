/*
 * Lays out the download popup from title to footer and stores in the panel the controls that its
 * code changes later.
 */
#include "menus/editor/panel_download.h"
#include "platform/canvas/controls/input_field.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

void BuildPanelDownload(PanelDownload& panel) {
    const Popup popup(panel, "DOWNLOAD", {720, 0});
    panel.labelHeader = popup.Title();
    popup.Close([&panel] {
        // Looked up at the moment of the click, so the callbacks can be set or swapped after
        // building, and an unset one makes the click do nothing.
        if (panel.onClose) panel.onClose();
    });
    panel.labelText = popup.Label({}, Type::Body).Verbatim().Height(52);
    panel.inputURL = popup.Input("https://").Height(kTouchSize);
    // Starts hidden, which IsDownloading reads as no fetch running.
    const auto busy = popup.Row(kSmallGap).Named("Downloading").Height(64).Hidden();
    panel.panelDownloading = busy.node();
    busy.Icon(picture::kBusy, 40);
    panel.labelDownloading = busy.Label({}, Type::Note).Verbatim().Grow();
    panel.buttonAction = popup.Footer()
                             .Primary(
                                 "DOWNLOAD",
                                 [&panel] {
                                     if (panel.onAction) panel.onAction();
                                 },
                                 icon::kDownload)
                             .Width(240)
                             .FocusFirst();
}

}  // namespace dravelin
