/*
 * Keeps the display over the pitch in step with the match: score, clocks, joypad buttons, name
 * plates and shoot-out marks. OnCreate and OnFirstFrame note the places and scales that things
 * were built with, and InitInfo fills in what stays the same for the whole match. From then on
 * OnFrame reads the game through `global` and refreshes the rest, writing the score and the
 * offline clock only when they change. Name plates, shoot-out marks and the swipe image wait for
 * calls from elsewhere. UnregisterCallbacks undoes the subscription that OnCreate makes.
 */
#include "match/hud/hud.h"

#include <fmt/format.h>

#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "match/control/joypad.h"
#include "match/control/tutorial.h"
#include "match/figure/stick.h"
#include "match/menus/menu_pause.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "online/network_manager.h"
#include "platform/formats/unicode.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

constexpr const char* kButtonLayoutKey = "ButtonLayout";
constexpr Color transparentColor = kWhite.WithAlpha(0.5f);

// Sixty units make a second: 18540 is 5 whole minutes, and the 540 left over are 9 seconds.
// Fractions are cut off, not rounded.
int MinutesOf(float time) { return static_cast<int>(time) / 3600; }
int SecondsOf(float time) { return static_cast<int>(time) % 3600 / 60; }

int StoredButtonLayout() {
    return GameEngineStorage::Instance()->plist.getInt(kButtonLayoutKey, 0);
}

// `fullScale` is a copy, so the scale as built survives and each call measures from it again, not
// from the last length drawn.
void ShowNamePlate(Image& sprintBar, Vec3 fullScale, Text& label, const Stick& figure) {
    label.GetNode().Parent()->SetActive(true);
    if (label.GetText() != figure.playerName) label.SetText(figure.playerName);
    // Only the colour is clamped: a reserve of 0.25 is mostly red, and one of 1.5 is as green as a
    // full one. The length below uses the unclamped value, but never falls to zero.
    const float reserve = Clamp01(figure.sprint);
    sprintBar.SetColor({1 - reserve, reserve, 0, 1});
    // A reserve beyond full draws the bar longer than it was built.
    fullScale.x = std::max(fullScale.x * figure.sprint, 0.01f);
    sprintBar.GetNode().SetLocalScale(fullScale);
}

// Emptying the label makes the next ShowNamePlate see a different name and write it anew.
void HideNamePlate(Text& label) {
    label.GetNode().Parent()->SetActive(false);
    label.SetText({});
}

void MoveButton(const Image& button, Vec2 place) {
    if (button.GetRect().AnchoredPosition() != place) button.GetRect().SetAnchoredPosition(place);
}

}  // namespace

// 162420 units with 2 added minutes give "45:07 +2", while at 9:59 the same 2 minutes are left
// out.
std::string FormatMatchClock(float time, int addedMinutes) {
    std::string clock = fmt::format("{}:{:02}", MinutesOf(time), SecondsOf(time));
    if (addedMinutes > 0 && MinutesOf(time) >= 10) clock += fmt::format(" +{}", addedMinutes);
    return clock;
}

void HUD::OnCreate() {
    global = Global::global();
    Items& items = *Items::Instance();
    items.onItemUnlockedByReward.Subscribe(*this, [](GameEngineItemDefinition&) {});
    if (GameProfile::Instance()->selectedGameModeDefinition->gameMode != GameMode::Tutorial) {
        items.AccountForReward(RewardConditionType::GamesPlayed);
    }
    for (Node* notice : {panelTurnPlay, panelTurnWait, swipeImage}) notice->SetActive(false);
    // PlaySwipeImage starts from here each time, so this must be read before the image is first
    // moved.
    swipeImageOrgPos = swipeImage->LocalPosition();
}

// Pairs with the subscription in OnCreate, whose subscriber is this object.
void HUD::UnregisterCallbacks() { Items::Instance()->onItemUnlockedByReward.Unsubscribe(*this); }

void HUD::OnFirstFrame() {
    GameEngine::Initialize();
    brenvoltixTV->SetActive(false);
    playerSprintBarOrgScaleLeft = playerSprintBarLeft->GetNode().LocalScale();
    playerSprintBarOrgScaleRight = playerSprintBarRight->GetNode().LocalScale();
    // The places as built, read before UpdateButtons moves anything; read later, a swapped layout
    // would be taken for the original one. Button 3 gives the left place and button 1 the right.
    buttonBottomLeftPosition = button3->GetRect().AnchoredPosition();
    buttonBottomRightPosition = button1->GetRect().AnchoredPosition();
    buttonLayout = StoredButtonLayout();
}

void HUD::InitInfo() {
    const Game& game = *global->game;
    const GameProfile& profile = *game.pp;
    for (auto* logo : {LogoLeft, logoPenalties1}) profile.selectedTeam1->SetTeamLogo(*logo);
    for (auto* logo : {LogoRight, logoPenalties2}) profile.selectedTeam2->SetTeamLogo(*logo);
    labelTeamLeft->SetText(profile.selectedTeam1->nameShort());
    labelTeamRight->SetText(profile.selectedTeam2->nameShort());
    labelMatchInfo->SetText(game.isTutor ? "TRAINING"
                            : game.isOnline
                                ? "ONLINE"
                                : ToUpper(profile.GetSelectedDifficultyStringRepresentation()));
    labelScore->SetText("0 : 0");
    labelTime->SetText(game.isOnline ? " " : "0:00");
    // Online, UpdateClocks writes to the two players' own labels, so the shared clock is hidden
    // with its parent.
    labelTime->GetNode().Parent()->SetActive(!game.isOnline);
}

void HUD::ShowPanelTopBar(bool show) {
    panelTopBar->SetActive(show);
    // An opponent's device would not wait for a replay.
    panelRecord->SetActive(show && !global->game->isOnline);
}

void HUD::OnFrame() {
    UpdateScore();
    UpdateClocks();
    if (!global->game->pp->demo) UpdateButtons();
    UpdateKeys();
    panelEasyGameHint->GiveWay(panelOverlay->Visible());
    // Comes after UpdateKeys, so that a pause it has just brought about counts in this same frame.
    // The pause menu is asked separately because OnPauseClicked does not pause an online match.
    global->game->joypad->ignoreInput =
        global->isPaused || menuPause->IsOpen() || IsReplayBeingOperated();
}

// The sum of both scores tells whether to redraw: going from 1 - 0 to 1 - 1 moves it from 1 to 2.
// It starts at -1, so even a goalless score is written on the first frame.
void HUD::UpdateScore() {
    const auto& score = global->game->pp->matchResults.score;
    if (std::exchange(lastScoreUpdated, score[1] + score[2]) == score[1] + score[2]) return;
    labelScore->SetText(fmt::format("{} - {}", score[1], score[2]));
}

void HUD::UpdateClocks() {
    const Game& game = *global->game;
    if (game.isOnline) {
        ShowTime(*labelOnlineTimeLeft, game.networkManager->localPlayer->timer);
        ShowTime(*labelOnlineTimeRight, game.networkManager->opponentPlayer->timer);
        return;
    }
    // The whole reading counts, as a period ends and the next begins on the same second.
    const int reading = static_cast<int>(game.time) / 60;
    // Between two readings the label is left alone, so a change of the added time shows with the
    // next second.
    if (std::exchange(lastTimeUpdated, reading) != reading) ShowTime(*labelTime, game.time);
}

// Without the lower bound, a time of -90 would read "0:-1".
void HUD::ShowTime(Text& label, float time) {
    label.SetText(FormatMatchClock(std::max(time, 0.0f), global->game->timeAdd));
}

void HUD::UpdateButtons() {
    const Game& game = *global->game;
    const Color tint = menuPause->IsOpen() ? transparentColor : kWhite;
    // The replay's own controls lie where the skip button is.
    if (IsReplayBeingOperated()) button1->GetNode().SetActive(false);
    for (Image* button : {button1, button2, button3}) button->SetColor(tint);

    // With only one button in use it is the skip button, which keeps to the right whatever the
    // layout.
    if (!game.joypad->showButtons2and3) {
        button1->SetTexture(buttonSkip);
        return MoveButton(*button1, buttonBottomRightPosition);
    }
    MoveButton(*button1, buttonLayout ? buttonBottomLeftPosition : buttonBottomRightPosition);
    MoveButton(*button3, buttonLayout ? buttonBottomRightPosition : buttonBottomLeftPosition);

    const Stick* carrier = game.HasBall();
    // While nobody has the ball, the pictures and the tutorial's mode stay as the last carrier
    // left them.
    if (!carrier) return;
    const bool offense = carrier->team == Team::Team1;
    game.tutorial->SetMode(offense);
    button1->SetTexture(offense ? buttonPass : buttonDefend);
    button2->SetTexture(offense ? buttonShoot : buttonSlide);
}

// Starts from the stored value, not the member: 0 becomes 1, and anything else becomes 0.
// UpdateButtons moves the buttons on a later frame.
void HUD::SwapButtonLayout() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    buttonLayout = storage.plist.setInt(kButtonLayoutKey, StoredButtonLayout() == 0 ? 1 : 0);
    storage.Save();
}

void HUD::UpdateGameControlBlocking() {
    isGameControlAllowed = true;
    GameEngineInput::Instance()->SetCategoryActive("Default", true, GameEngineInput::kAnyPlayer);
}

void HUD::ShowPlayerInfo(const Stick* stickLeft, const Stick* stickRight) {
    if (stickLeft) {
        ShowNamePlate(*playerSprintBarLeft, playerSprintBarOrgScaleLeft, *labelPlayerLeft,
                      *stickLeft);
    }
    if (stickRight) {
        ShowNamePlate(*playerSprintBarRight, playerSprintBarOrgScaleRight, *labelPlayerRight,
                      *stickRight);
    }
}

void HUD::HidePlayerInfo(bool left, bool right) {
    if (left) HideNamePlate(*labelPlayerLeft);
    if (right) HideNamePlate(*labelPlayerRight);
}

void HUD::SetPenaltyResult(int team, bool goal, int shot) {
    ShowPenaltyScore(true);
    // From shot 6 on, both teams reuse their last mark. Team 1's kick opens a new round, so team
    // 2's mark from the round before is cleared; this relies on team 1's kick being entered first.
    if (shot >= kPenaltyMarks && team == 1) hudPenaltiesResult2.back()->SetTexture(resultOpen);
    const PenaltyMarks& marks = team == 1 ? hudPenaltiesResult1 : hudPenaltiesResult2;
    // Shots 5, 6 and 7 all land on index 5.
    marks[std::clamp(shot, 0, kPenaltyMarks - 1)]->SetTexture(goal ? resultGoal : resultMiss);
}

void HUD::PlaySwipeImage() {
    swipeImage->SetLocalPosition(swipeImageOrgPos);
    global->game->SwipeOverScreenBottomToTop(0.4f, *swipeImage);
}

}  // namespace dravelin
