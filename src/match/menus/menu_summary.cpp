/*
 * Carries out the buttons of the two plain end screens. Going back starts a task that leaves the
 * scene, while a restart happens at once. The online screen hides its button on opening and shows
 * it after four seconds.
 */
#include "match/menus/menu_summary.h"

#include "framework/audio/audio.h"
#include "match/menus/leave_match.h"
#include "platform/canvas/controls/button.h"
#include "platform/math/random.h"

namespace dravelin {
namespace {

bool AutoplayPresses() { return Random().Range(0, 100) < 5; }

Task LoadMenu() {
    // Lets the click's handler return before the scene that holds its menu is ended.
    co_await NextFrame();
    LeaveMatchForMenu();
}

}  // namespace

void MenuSummary::OnBackToMenuClicked() {
    GameEngineAudio::Instance()->Click(true);
    Start(LoadMenu());
}

void MenuSummary::OnRestartClicked() {
    GameEngineAudio::Instance()->Click(true);
    RestartMatch();
}

void MenuSummary::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    // Each call draws anew, so a restart comes only in about 5 % of the remaining 95 %.
    if (AutoplayPresses()) {
        OnBackToMenuClicked();
    } else if (AutoplayPresses()) {
        OnRestartClicked();
    }
}

void MenuSummaryMultiplayer::OnMenuOpen() {
    Menu::OnMenuOpen();
    buttonBack->GetNode().SetActive(false);
    After(4, [this] { ShowBackToMenuButton(); });
}

void MenuSummaryMultiplayer::ShowBackToMenuButton() { buttonBack->GetNode().SetActive(true); }

void MenuSummaryMultiplayer::OnBackToMenuClicked() {
    GameEngineAudio::Instance()->Click(true);
    Start(LoadMenu());
}

void MenuSummaryMultiplayer::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (AutoplayPresses()) OnBackToMenuClicked();
}

}  // namespace dravelin
