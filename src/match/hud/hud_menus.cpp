// The menus and the dialog that the head-up display opens.

#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "match/hud/hud.h"
#include "match/menus/menu_pause.h"
#include "match/replay/menu_record.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// A key works only while its button on the display is running and interactable, so the two cannot
// disagree about what is allowed.
bool IsPressed(const Button& button, Defs::GameEngineInputActionID action) {
    return GameEngineInput::Instance()->GetButtonDown(action, GameEngineInput::kAnyPlayer) &&
           button.IsRunning() && button.IsInteractable();
}

}  // namespace

void HUD::UpdateKeys() {
    using enum Defs::GameEngineInputActionID;
    // A replay counts as a menu here too, so while it is open the key does not reach
    // OnRecordClicked.
    const bool menuShown = global->menuManager->CurrentMenu != nullptr;
    // The key that has just closed a menu must not open another.
    if (std::exchange(menuWasShown_, menuShown) || menuShown) return;
    if (IsPressed(*buttonPause, Pause)) {
        OnPauseClicked();
    } else if (IsPressed(*buttonRecord, SwitchCharacter)) {
        OnRecordClicked();
    }
}

// Sets up the pause menu for the state of the match, even when it then returns false. A running
// offline match offers restart and "GIVE UP"; a running tutorial offers restart but "MENU"; after
// the end only "MENU" is left of these.
bool HUD::PreparePauseMenu() {
    const Game& game = *global->game;
    const bool running = !game.endMatch;
    const bool givesUp = running && !game.isTutor;
    for (const Button* button :
         {menuPause->buttonResume, menuPause->buttonHide, menuPause->buttonSwap}) {
        button->GetNode().SetActive(running);
    }
    // Once the result is in, a second match would count as another round of the season.
    menuPause->buttonRestart->GetNode().SetActive(running && !game.isOnline);
    menuPause->labelBack->SetText(givesUp ? "GIVE UP" : "MENU");
    menuPause->labelAbortHint->GetNode().SetActive(givesUp);
    return !global->isPaused && !menuPause->IsOpen();
}

void HUD::OnPauseClicked() {
    if (!PreparePauseMenu()) return;
    GameEngineAudio::Instance()->Click(false);
    if (!global->game->isOnline) global->Pause();
    global->menuManager->PushMenu(menuPause);
}

// Uses the pause menu without pausing, which OnDialogOK relies on for a match that has ended.
void HUD::ShowStatsAfterGame() {
    if (!PreparePauseMenu()) return;
    global->menuManager->PushMenu(menuPause);
    if (!global->game->isOnline) ShowPanelTopBar(false);
    ShowPenaltyScore(false);
}

void HUD::OnRestartClicked() { global->Restart(); }

// A replay begun by StartRecordMenuWithoutControls does not count, so it neither hides button 1
// nor makes the joypad ignore input.
bool HUD::IsReplayBeingOperated() const {
    return menuRecord->IsOpen() && menuRecord->controls->IsActiveSelf();
}

void HUD::OnRecordClicked() {
    MenuManager& menus = *global->menuManager;
    if (menus.CurrentMenu == menuPause) return;
    if (menus.CurrentMenu != menuRecord) return ShowRecordMenu();
    menuRecord->OnPlayback(false);
    menus.ShowMenu(nullptr, false, -1);
    GameEngine::Instance()->SetLocation(Global::kLocation);
}

void HUD::ShowRecordMenu() {
    if (menuRecord->IsOpen()) return;
    // The match, which looks after the name plates, stands still from here on.
    HidePlayerInfo(true, true);
    menuRecord->OnPlayback(true);
    // An earlier StartRecordMenuWithoutControls may have left them off.
    menuRecord->controls->SetActive(true);
    global->menuManager->ShowMenu(menuRecord, false, -1);
}

void HUD::StartRecordMenuWithoutControls() {
    ShowRecordMenu();
    // Must follow ShowRecordMenu, which switches the controls on. If the menu was open already,
    // this is all that changes.
    menuRecord->controls->SetActive(false);
}

void HUD::ShowDialog(std::string title, std::string info) {
    Start(OpenDialog(std::move(title), std::move(info)));
}

// The strings are taken by value because the coroutine uses them only after its wait, when the
// caller's own may be gone.
Task HUD::OpenDialog(std::string title, std::string info) {
    co_await NextFrame();
    Dialog& dialog = Dialog::Create();
    dialog.labelButtonLeft->SetText("OK");
    dialog.labelHeader->SetText(std::move(title));
    dialog.labelTitle->SetText(std::move(info));
    dialog.onLeftButton = Guarded([this](Dialog& answered) { OnDialogOK(answered); });
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonLeft;
    global->menuManager->PushMenu(&dialog);
    ShowPauseButton(false);
    // Unlike OnPauseClicked, this pauses online matches as well, so OnDialogOK has to resume them.
    global->Pause();
}

void HUD::OnDialogOK(Dialog& /*dialog*/) {
    GameEngineAudio::Instance()->Click(false);
    ShowPauseButton(!global->game->endMatch && !menuRecord->IsOpen());
    // Under the pause menu an offline match waits for that to close.
    const Game& game = *global->game;
    // Only a running offline match with the pause menu open stays paused, since OnPauseClicked
    // paused it. Online or after the end that menu holds no pause of its own, so the dialog's is
    // lifted even beneath it.
    if (!menuPause->IsOpen() || game.isOnline || game.endMatch) global->Resume();
}

}  // namespace dravelin
