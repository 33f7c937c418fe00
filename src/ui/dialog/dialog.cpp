/*
 * Runs a popup from its creation to the click that answers it. `Create` makes it with empty
 * captions, the caller fills in texts and callbacks and pushes it, and `OnMenuOpen` then shows the
 * buttons that got a caption. Clicks, the cancel key and autoplay all end in `Click`, which pops
 * the dialog before it runs the callback.
 */
#include "ui/dialog/dialog.h"

#include "framework/audio/audio.h"
#include "platform/system/browser.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void AcknowledgeDialogClick(GameEngineMenu& dialog, bool close) {
    GameEngineAudio::Instance()->Click(false);
    // A second click in the same frame must not pop the menu underneath.
    MenuManager* manager = dialog.menuManager.Get();
    if (close && manager && manager->CurrentMenu == &dialog) manager->PopMenu(false);
}

Dialog& Dialog::Create(const Template& dialogTemplate) {
    Node& canvas = MenuCanvas(*GameEngineMenuManager::menuManager());
    return *Instantiate(dialogTemplate, "Dialog", &canvas).Get<Dialog>();
}

// The template must have set all three captions and the middle panel, as they are used here
// unchecked.
void Dialog::OnCreate() {
    Menu::OnCreate();
    for (const auto& caption : {labelButtonLeft, labelButtonRight, labelButtonMiddle}) {
        caption->SetText("");
    }
    panelButtonMiddle->SetActive(false);
}

// Captions count as they are at this moment; one set later does not bring its button up.
void Dialog::OnMenuOpen() {
    panelButtonLeft->SetActive(!labelButtonLeft->GetText().empty());
    panelButtonRight->SetActive(!labelButtonRight->GetText().empty());
    panelButtonMiddle->SetActive(!labelButtonMiddle->GetText().empty());
    Menu::OnMenuOpen();
}

// By value: the callback may give the dialog's button a new one while it runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Dialog::Click(bool dontClose, ButtonDelegate callback) {
    // Either flag alone keeps the dialog open. The pop comes first, so a menu that the callback
    // pushes lands on the one beneath.
    AcknowledgeDialogClick(*this, !dontCloseOnButtonClick && !dontClose);
    if (callback) callback(*this);
}

void Dialog::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (autoplayAnswer_.Elapsed()) ClickFocusButton();
}

// Any other focus, or none, counts as the right button.
void Dialog::ClickFocusButton() {
    if (initialSelectedObject == panelButtonLeft.Get()) return OnLeftButtonClicked();
    if (initialSelectedObject == panelButtonMiddle.Get()) return OnMiddleButtonClicked();
    OnRightButtonClicked();
}

// The flags are tested one by one, so at most one should be set: two would press two buttons.
void Dialog::OnCloseClicked() {
    if (onCloseIsLeft) OnLeftButtonClicked();
    if (onCloseIsRight) OnRightButtonClicked();
    if (onCloseIsMiddle) OnMiddleButtonClicked();
}

void OpenPageOrShowAddress(GameEngineMenuManager& menus, std::string header,
                           const std::string& url) {
    // An empty address is passed over without a dialog.
    if (url.empty() || Engine::Get<Browser>().Open(url)) return;
    ShowPageAddress(menus, std::move(header), url);
}

void ShowPageAddress(GameEngineMenuManager& menus, std::string header, const std::string& url) {
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText(std::move(header));
    dialog.labelTitle->SetText("No web browser could be opened here. The page is at\n" + url);
    dialog.labelText->SetText({});
    // Without a caption the left button stays hidden, as does the middle one, which `OnCreate`
    // emptied; OK is the only answer.
    dialog.labelButtonLeft->SetText({});
    dialog.labelButtonRight->SetText("OK");
    dialog.onCloseIsRight = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menus.PushMenu(&dialog);
}

}  // namespace dravelin
