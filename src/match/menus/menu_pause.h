#pragma once

#include <array>
#include <string_view>

#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineSpriteResource;
class Text;
namespace theme {
class Meter;
}

/// One figure for each team, with bars that compare them.
struct StatisticRow {
    void Show(int team1, int team2, std::string_view unit = {}) const;

    std::array<Text*, 2> labels{};
    std::array<theme::Meter*, 2> bars{};
};

/// The pause menu, which after the final whistle is the screen of statistics.
class MenuPause : public Menu {
public:
    void OnFrame() override;
    void UpdateAutoplay() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;

    /// Does nothing while the display's pause button is hidden.
    void OnResumeClicked();
    void OnShowControlsClicked();
    void OnButtonSwapClicked();
    void OnRestartClicked();
    /// While the match runs, it only asks whether to give it up.
    void OnBackToMenuClicked();
    /// Whether leaving now forfeits the match.
    bool GivesUp() const;

    void UpdateControls();
    void SetPosessionStatsInPercent();

    Button* buttonResume = nullptr;
    Button* buttonHide = nullptr;
    Button* buttonSwap = nullptr;
    Button* buttonRestart = nullptr;
    Button* buttonBack = nullptr;
    /// On the swap button, in the order of the touch buttons that the menu covers.
    Node* nodeSprintPreview = nullptr;
    Node* nodePassPreview = nullptr;
    Text* labelPause = nullptr;
    Text* labelAbortHint = nullptr;
    Text* labelBack = nullptr;
    Text* labelTeamAbbrLeft = nullptr;
    Text* labelTeamAbbrRight = nullptr;
    Text* labelScore = nullptr;
    GameEngineSpriteResource* imageTeamLogoLeft = nullptr;
    GameEngineSpriteResource* imageTeamLogoRight = nullptr;
    StatisticRow labelStatsGoals, labelStatsBallPossession, labelStatsShotsOnGoal, labelStatsPasses,
        labelStatsPassesCompleted, labelStatsCorners, labelStatsPenalties;

private:
    void AskToGiveUp();
    void LeaveTheMatch();
    Task LoadMenu();
};

MenuPause& BuildMenuPause(Node& canvas);

}  // namespace dravelin
