/*
 * Fills the pause menu from the match result whenever it opens, and carries out its buttons.
 * Opening locks the display's pause button; closing unlocks it and resumes the match. Leaving runs
 * through LeaveTheMatch, which first ends the match, by the game offline or by the synchronizer
 * online, and then starts the task that loads the menu scene. Game and display are looked up
 * through Global at each use, so no pointer to them is kept here.
 */
#include "match/menus/menu_pause.h"

#include <fmt/format.h>

#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/input/input.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/menus/leave_match.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "online/game_synchronizer.h"
#include "online/network_manager.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

Game& TheGame() { return *Global::global()->game; }
HUD& TheHud() { return *Global::global()->hud; }
void Click(bool immediately) { GameEngineAudio::Instance()->Click(immediately); }

}  // namespace

void StatisticRow::Show(int team1, int team2, std::string_view unit) const {
    const std::array values{team1, team2};
    // Each bar shows its team's share of the sum: 3 and 1 give 0.75 and 0.25. At 0 and 0 the total
    // is taken as 1, which leaves both bars empty instead of dividing by zero.
    const auto total = static_cast<float>(std::max(team1 + team2, 1));
    for (std::size_t side = 0; side < values.size(); ++side) {
        labels[side]->SetText(fmt::format("{}{}", values[side], unit));
        bars[side]->SetValue(static_cast<float>(values[side]) / total);
    }
}

void MenuPause::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateControls();
    TheHud().buttonPause->SetInteractable(false);

    const GameProfile& profile = *GameProfile::Instance();
    const MatchResult& result = profile.matchResults;
    labelScore->SetText(fmt::format("{} - {}", result.score[1], result.score[2]));
    labelTeamAbbrLeft->SetText(profile.selectedTeam1->nameShort());
    labelTeamAbbrRight->SetText(profile.selectedTeam2->nameShort());
    profile.selectedTeam1->SetTeamLogo(*imageTeamLogoLeft);
    profile.selectedTeam2->SetTeamLogo(*imageTeamLogoRight);

    SetPosessionStatsInPercent();
    // The counts are indexed by team, 1 and 2, while the labels and bars of a row start at 0.
    const auto show = [](const StatisticRow& row, const MatchResult::PerTeam& counts) {
        row.Show(counts[1], counts[2]);
    };
    show(labelStatsGoals, result.score);
    show(labelStatsShotsOnGoal, result.shotsOnGoal);
    show(labelStatsPasses, result.passes);
    show(labelStatsPassesCompleted, result.passesCompleted);
    show(labelStatsCorners, result.corners);
    show(labelStatsPenalties, result.penalties);
}

void MenuPause::SetPosessionStatsInPercent() {
    const auto [first, second] = GameProfile::Instance()->matchResults.PossessionInPercent();
    labelStatsBallPossession.Show(first, second, " %");
}

void MenuPause::UpdateControls() {
    const bool shown = Joypad::AreControlsWanted();
    Joypad& joypad = *TheGame().joypad;
    buttonHide->GetNode()
        .GetInChildren<Text>(Search::IncludeInactive)
        ->SetText(shown ? "HIDE CONTROLS" : "SHOW CONTROLS");
    // Without visible controls, or without the second and third button among them, there is
    // nothing to swap.
    buttonSwap->GetNode().SetActive(shown && joypad.showButtons2and3);
    (TheHud().buttonLayout ? nodeSprintPreview : nodePassPreview)->MoveToLast();
    joypad.UpdateControls();
}

void MenuPause::OnFrame() {
    using enum Defs::GameEngineInputActionID;
    Menu::OnFrame();
    // One press must not act twice, so keys are ignored while the menu is covered or closing, and
    // when its navigation has only just come back.
    if (!IsInteractable() || IsClosing || navigationJustEnabled) return;
    GameEngineInput& input = *GameEngineInput::Instance();
    if (input.GetButtonDown(Pause, GameEngineInput::kAnyPlayer) ||
        input.GetButtonDown(UICancel, GameEngineInput::kAnyPlayer)) {
        OnResumeClicked();
    }
}

// The match goes on as the menu starts to fade, so that a key pressed meanwhile is not lost.
void MenuPause::OnMenuClosing() {
    Menu::OnMenuClosing();
    TheHud().buttonPause->SetInteractable(true);
    Global::global()->Resume();
}

void MenuPause::OnResumeClicked() {
    // An ended match has no pause button on the display, so neither a click nor a key can resume
    // from its statistics.
    if (!TheHud().buttonPause->IsRunning()) return;
    Click(true);
    CancelCalls();
    menuManager->PopMenu(false);
}

void MenuPause::OnShowControlsClicked() {
    Click(false);
    // Stored first, because UpdateControls reads the wish back to choose the caption.
    Joypad::StoreControlsWanted(!Joypad::AreControlsWanted());
    UpdateControls();
}

void MenuPause::OnButtonSwapClicked() {
    Click(false);
    TheHud().SwapButtonLayout();
    UpdateControls();
}

void MenuPause::OnRestartClicked() {
    Click(true);
    RestartMatch();
}

void MenuPause::OnBackToMenuClicked() {
    // No click sound here, as both ways play their own.
    if (GivesUp()) return AskToGiveUp();
    LeaveTheMatch();
}

bool MenuPause::GivesUp() const {
    const Game& game = TheGame();
    return !game.endMatch && !game.isTutor;
}

// One key on the button must not forfeit, so the question starts on the way back to the match.
void MenuPause::AskToGiveUp() {
    Click(false);
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText("GIVE UP");
    dialog.labelTitle->SetText("Give up this match? It counts as lost.");
    dialog.labelButtonLeft->SetText("GIVE UP");
    dialog.labelButtonRight->SetText("PLAY ON");
    dialog.onLeftButton = Guarded([this](Dialog&) { LeaveTheMatch(); });
    dialog.onCloseIsRight = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
}

// Reached from the question's left button, directly when nothing is forfeited, and from autoplay.
// Online, an ended match is left without telling the synchronizer again.
void MenuPause::LeaveTheMatch() {
    Click(true);
    CancelCalls();
    Game& game = TheGame();
    if (!game.isOnline) {
        game.GiveUp();
    } else if (!game.endMatch) {
        game.gameSynchronizer->LeaveGame(0, true);
    }
    Start(LoadMenu());
}

Task MenuPause::LoadMenu() {
    // A scaled wait would depend on the match's time scale, which LeaveMatchForMenu resets only
    // afterwards.
    co_await Seconds(0.2f, TimeBase::Unscaled);
    GameProfile::Instance()->startedLevelScene = false;
    LeaveMatchForMenu();
}

void MenuPause::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    if (Random().Range(0, 500) == 1) NetworkManager::Instance()->Disconnect();
    // A draw of 1 leaves the match without asking; 0 and 2 to 9 resume it, which makes resuming
    // nine times as likely.
    const int draw = Random().Range(0, 300);
    if (draw == 1) {
        LeaveTheMatch();
    } else if (draw <= 9) {
        OnResumeClicked();
    }
}

}  // namespace dravelin
