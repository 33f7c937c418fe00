#pragma once

#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/menu.h"

namespace dravelin {

class InputField;

/// The popup over the team editor in which the user types the address of a picture or of a league
/// kit. The editor does the fetching; this only asks and shows the progress.
class PanelDownload : public Menu {
public:
    enum class DownloadType { Logo, LogoDivision, BallDivision, Home, Away, DivisionConfiguration };

    Handle<Text> labelHeader, labelText;
    Handle<InputField> inputURL;
    Handle<Button> buttonAction;
    /// Its `labelDownloading` shows the progress.
    Handle<Node> panelDownloading;
    Handle<Text> labelDownloading;
    DownloadType type = DownloadType::Logo;
    std::function<void()> onAction, onClose;

    void ShowDownloading(bool show);
    void SetText(const std::string& text);
    bool IsDownloading() const;

    void OnCreate() override;
    void OnMenuOpening() override;
};

void BuildPanelDownload(PanelDownload& panel);

}  // namespace dravelin
