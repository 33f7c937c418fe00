#pragma once

#include <array>
#include <string>

#include "match/hud/easy_game_hint.h"
#include "match/hud/panel_overlay.h"
#include "match/hud/player_info_online.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

class Dialog;
class FigurePointers;
class Game;
class GameEngineSpriteResource;
class Global;
class MenuPause;
class MenuRecord;
class Stick;
class BreakHint;
class ShootoutHint;
class SwitchHint;
class HudStack;

/// What is drawn over the pitch. "Left" is team 1 and "right" team 2. Pointers lead to objects of
/// the same scene.
class HUD : public Component {
public:
    /// The last mark of a shoot-out stands for every kick of sudden death.
    static constexpr int kPenaltyMarks = 6;
    using PenaltyMarks = std::array<Image*, kPenaltyMarks>;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // What it shows (hud.cpp)

    /// Once, as the match starts.
    void InitInfo();
    void ShowPanelTopBar(bool show);
    void ShowPauseButton(bool show) { buttonPause->GetNode().SetActive(show); }
    void ShowPenaltyScore(bool show) { hudPenalties->SetActive(show); }
    /// `team` is 1 or 2, and `shot` counts its kicks from 0.
    void SetPenaltyResult(int team, bool goal, int shot);
    /// A side without a figure stays as it is.
    void ShowPlayerInfo(const Stick* stickLeft, const Stick* stickRight);
    void HidePlayerInfo(bool left, bool right);
    void PlaySwipeImage();

    void UpdateGameControlBlocking();
    /// Exchanges the pass and sprint buttons, for later matches too.
    void SwapButtonLayout();

    // What it opens (hud_menus.cpp)

    void OnPauseClicked();
    void ShowStatsAfterGame();
    /// Opens the replay menu, or closes it.
    void OnRecordClicked();
    void ShowRecordMenu();
    void StartRecordMenuWithoutControls();
    void OnRestartClicked();
    /// From the next frame on, with the match paused.
    void ShowDialog(std::string title, std::string info);
    void OnDialogOK(Dialog& dialog);
    /// Before the scene is left.
    void UnregisterCallbacks();

    Global* global = nullptr;
    bool isGameControlAllowed = false;

    // The top bar

    Node* panelTopBar = nullptr;
    GameEngineSpriteResource* LogoLeft = nullptr;
    GameEngineSpriteResource* LogoRight = nullptr;
    Text* labelTeamLeft = nullptr;
    Text* labelTeamRight = nullptr;
    Text* labelMatchInfo = nullptr;
    Text* labelScore = nullptr;
    Text* labelTime = nullptr;

    // Menus

    Button* buttonPause = nullptr;
    Button* buttonRecord = nullptr;
    /// Holds the replay button, which the replay menu switches too.
    Node* panelRecord = nullptr;
    MenuPause* menuPause = nullptr;
    MenuRecord* menuRecord = nullptr;

    // Overlays

    PanelOverlay* panelOverlay = nullptr;
    EasyGameHint* panelEasyGameHint = nullptr;
    SwitchHint* switchHint = nullptr;
    /// A shoot-out kick that a player takes, and one that he keeps.
    ShootoutHint* kickHint = nullptr;
    ShootoutHint* saveHint = nullptr;
    BreakHint* breakHint = nullptr;
    /// Keeps the banner and the hints apart.
    HudStack* stack = nullptr;
    FigurePointers* figurePointers = nullptr;
    /// The channel's logo over a goal replay.
    Node* brenvoltixTV = nullptr;
    Node* swipeImage = nullptr;
    GameEngineSpriteResource* spriteResourceTeamFlagLeft = nullptr;
    GameEngineSpriteResource* spriteResourceTeamFlagRight = nullptr;

    // The shoot-out

    Node* hudPenalties = nullptr;
    GameEngineSpriteResource* logoPenalties1 = nullptr;
    GameEngineSpriteResource* logoPenalties2 = nullptr;
    PenaltyMarks hudPenaltiesResult1{};
    PenaltyMarks hudPenaltiesResult2{};
    TextureRef resultOpen, resultGoal, resultMiss;

    // The figures' name plates, each of which is its label's parent

    Image* playerSprintBarLeft = nullptr;
    Image* playerSprintBarRight = nullptr;
    /// The bars' scales as built; a full reserve shows them at that length.
    Vec3 playerSprintBarOrgScaleLeft{1};
    Vec3 playerSprintBarOrgScaleRight{1};
    Text* labelPlayerLeft = nullptr;
    Text* labelPlayerRight = nullptr;

    // The joypad's buttons

    Image* button1 = nullptr;
    Image* button2 = nullptr;
    Image* button3 = nullptr;
    TextureRef buttonDefend, buttonPass, buttonShoot, buttonSlide, buttonSkip;
    /// Not 0 when buttons 1 and 3 have changed places.
    int buttonLayout = 0;

    // Online play

    Node* panelTurnPlay = nullptr;
    Node* panelTurnWait = nullptr;
    PlayerInfoOnline* playerInfoLeft = nullptr;
    PlayerInfoOnline* playerInfoRight = nullptr;
    Text* labelOnlineTimeLeft = nullptr;
    Text* labelOnlineTimeRight = nullptr;

private:
    void UpdateScore();
    void UpdateClocks();
    void ShowTime(Text& label, float time);
    void UpdateButtons();
    void UpdateKeys();
    bool IsReplayBeingOperated() const;
    /// False when the scene is paused already or the menu is open.
    bool PreparePauseMenu();
    Task OpenDialog(std::string title, std::string info);

    int lastScoreUpdated = -1;
    int lastTimeUpdated = -1;
    bool menuWasShown_ = false;
    /// Local.
    Vec3 swipeImageOrgPos;
    Vec2 buttonBottomLeftPosition;
    Vec2 buttonBottomRightPosition;
};

/// "5:09" or "45:07 +2", from 3600 units to the minute. Added time shows from the tenth minute on.
std::string FormatMatchClock(float time, int addedMinutes);

/// The canvas with the menu manager, the display, the touch controls and the match's menus.
void BuildHud(Game& game, Global& global);

}  // namespace dravelin
