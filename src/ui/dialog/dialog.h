#pragma once

#include <functional>

#include "platform/canvas/controls/scroll_rect.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class GameEngineMenuManager;

/// The templates, in dialog_view.cpp. The second keeps a long `labelText` in `scrollRect`.
void BuildDialog(Node& node);
void BuildScrollingDialog(Node& node);

/// A popup with up to three buttons, which destroys itself when it has closed:
///
///     Dialog& dialog = Dialog::Create();
///     dialog.labelTitle->SetText("Leave the match?");
///     dialog.labelButtonLeft->SetText("CANCEL");
///     dialog.initialSelectedObject = dialog.panelButtonLeft;
///     menuManager->PushMenu(&dialog);
class Dialog : public Menu {
public:
    using ButtonDelegate = std::function<void(Dialog&)>;

    /// A closed copy of the template, on the canvas of the scene's menu manager.
    static Dialog& Create(const Template& dialogTemplate = BuildDialog);

    // Set by the template

    /// Each carries its `Button`.
    Handle<Node> panelButtonLeft, panelButtonRight, panelButtonMiddle;
    Handle<ScrollRect> scrollRect;
    Handle<Graphic> buttonImageLeft, buttonImageRight, buttonImageMiddle;
    Handle<Text> labelHeader, labelTitle, labelText;
    /// A button without a caption is hidden.
    Handle<Text> labelButtonLeft, labelButtonRight, labelButtonMiddle;
    Handle<UiRect> contentRect;

    // Set by the caller

    /// They run after the dialog was popped, when the menu under it is current again.
    ButtonDelegate onLeftButton, onRightButton, onMiddleButton;
    bool dontCloseOnButtonClick = false;
    bool dontCloseOnLeftClick = false, dontCloseOnRightClick = false,
         dontCloseOnMiddleClick = false;
    /// The button that the cancel key stands for; with none set it does nothing.
    bool onCloseIsLeft = false, onCloseIsRight = false, onCloseIsMiddle = false;
    Handle<Component> userObject1;

    virtual void OnLeftButtonClicked() { Click(dontCloseOnLeftClick, onLeftButton); }
    void OnRightButtonClicked() { Click(dontCloseOnRightClick, onRightButton); }
    void OnMiddleButtonClicked() { Click(dontCloseOnMiddleClick, onMiddleButton); }
    void OnCloseClicked();

    void OnCreate() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override { GetNode().Destroy(); }
    /// After a random 2 to 4 s, presses the button that has the first focus.
    void UpdateAutoplay() override;

private:
    void Click(bool dontClose, ButtonDelegate callback);
    void ClickFocusButton();

    AutoplayAnswerDelay autoplayAnswer_;
};

/// What a click on any dialog's button begins with: the sound and, if wanted, the pop.
void AcknowledgeDialogClick(GameEngineMenu& dialog, bool close);

/// Opens `url` in the system's browser. Where none opens, a dialog headed `header` gives the
/// address instead, so that a link never seems to do nothing.
void OpenPageOrShowAddress(GameEngineMenuManager& menus, std::string header,
                           const std::string& url);
/// The dialog of `OpenPageOrShowAddress`, for a caller that has tried the browser itself and has
/// something to put away before the dialog comes.
void ShowPageAddress(GameEngineMenuManager& menus, std::string header, const std::string& url);

}  // namespace dravelin
