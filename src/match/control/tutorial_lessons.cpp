/*
 * Decides in each frame which line of the training is due and shows it in a bar of the head-up
 * display. OnFrame first updates the flags and timers, partly from SwitchingMatters, then asks Due
 * for the lesson and passes it to Show or Hide, which own the bar, its text and its fade. The
 * match's endMatch value drives the close: lessons give way to the final line, and once the pause
 * menu is open a single dialog follows. OnFirstFrame must have set `game` before any of this runs.
 */
#include "match/control/tutorial_lessons.h"

#include <fmt/format.h>

#include "data/profile/game_profile.h"
#include "match/control/control_names.h"
#include "match/control/switch_hint.h"
#include "match/figure/stick.h"
#include "match/hud/broadcast_style.h"
#include "match/hud/figure_pointers.h"
#include "match/hud/hud.h"
#include "match/hud/hud_stack.h"
#include "match/menus/menu_pause.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"
#include "ui/dialog/dialog_tutor.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

constexpr float kFadeSeconds = 0.4f;
/// Once the final whistle has blown, a press goes on to the statistics.
constexpr float kSecondsBeforePressGoesOn = 2;
// Values of endMatch. Below 3 but not zero, the final line stands alone; at 3 it may name a
// button; from 4 on no line is due and the dialog may open.
constexpr int kClosingWithPress = 3, kStatisticsShown = 4;

// It holds views and owns no text, so the names must outlive it.
struct Controls {
    std::string_view verb, pass, shoot;
};

Controls ControlsOf(ControlDevice device) {
    return {device == ControlDevice::Touch ? "TAP" : "PRESS",
            ButtonName(device, kPassButton, "PASS"), ButtonName(device, kShootButton, "SHOOT")};
}

// Unlike the helper in tutorial.cpp, this one has no fallback and passes an unset team on.
Team LearnersSide(const Game& game) { return game.pp->playersTeam[0]; }

}  // namespace

std::string TutorialLessons::TextFor(Lesson lesson, ControlDevice device) {
    const Controls controls = ControlsOf(device);
    switch (lesson) {
        case Lesson::Kickoff:
            return fmt::format("{0} {1} TO KICK OFF, THEN RUN AT THE GOAL AND {0} {2} TO SHOOT",
                               controls.verb, MarkedControl(controls.pass),
                               MarkedControl(controls.shoot));
        case Lesson::Switching: return SwitchHint::TextFor(device);
        case Lesson::Over: return TextForOver(device, false);
        case Lesson::None: break;
    }
    return "";
}

// For touch with `pressGoesOn` the line ends in TAP, the marked SKIP and TO GO ON; without it,
// only the first sentence is left.
std::string TutorialLessons::TextForOver(ControlDevice device, bool pressGoesOn) {
    constexpr std::string_view kOver = "THAT'S THE END OF YOUR TRAINING!";
    if (!pressGoesOn) return std::string(kOver);
    const Controls controls = ControlsOf(device);
    // Once play is over, the on-screen pass button shows that it skips.
    const std::string_view button = device == ControlDevice::Touch ? "SKIP" : controls.pass;
    return fmt::format("{} {} {} TO GO ON", kOver, controls.verb, MarkedControl(button));
}

std::string TutorialLessons::ClosingText(bool switched, ControlDevice device) {
    if (switched) return "Well played! You know how to pass, shoot and switch player.";
    // A training in which the other side never kept the ball has not shown the switch.
    const std::string_view press = device == ControlDevice::Touch      ? "tap DEFEND"
                                   : device == ControlDevice::Keyboard ? "press J"
                                                                       : "press A";
    return fmt::format(
        "Well played! You know how to pass and shoot. When the other side has the ball, {} "
        "briefly to switch to the player nearest to it, or hold it to chase the ball.",
        press);
}

void TutorialLessons::OnFirstFrame() {
    game = Global::global()->game;
    // Leaves before the bar joins the stack, so outside a training it stays as hidden as it was
    // built.
    if (!game->isTutor || game->pp->demo) return SetEnabled(false);
    HUD& hud = *GetNode().Get<HUD>();
    hud.stack->Add(UiRect::Of(*bar));
    // A lesson must not hide whom it speaks of.
    hud.figurePointers->keepClearOf.push_back(&UiRect::Of(*bar));
}

void TutorialLessons::OnFrame() {
    HUD& hud = *GetNode().Get<HUD>();
    // Waits for the pause menu to be open, so that the dialog is pushed on top of it.
    if (game->endMatch >= kStatisticsShown && hud.menuPause->IsOpen() && !toldWhatComesNext_) {
        Hide();
        return TellWhatComesNext(hud);
    }
    // showing_ still holds the last frame's lesson here. The kick-off counts as learnt only if its
    // line was up when the kick-off ended.
    if (showing_ == Lesson::Kickoff && !IsSet(game->kickoff)) kickedOff_ = true;

    const bool matters = SwitchingMatters();
    const float seconds = Time::Delta();
    // One of the two timers is always zero: each measures an unbroken stretch, and a single frame
    // of the other kind starts it again.
    mattered_ = matters ? mattered_ + seconds : 0;
    notMattered_ = matters ? 0 : notMattered_ + seconds;
    // Only a switch in open play while the other side keeps the ball is the player's own: the
    // match hands figures over when his side wins the ball and at restarts.
    if (showing_ == Lesson::Switching && game->hasCtrl[0] != steeredWhenShown_ &&
        game->isGameRunningCached && game->HasBall() &&
        game->HasBall()->team != LearnersSide(*game)) {
        // Ends this lesson for good, as Due no longer considers it, and also shortens ClosingText.
        switched_ = true;
    }

    const Lesson due = Due();
    if (due == Lesson::None) return Hide();
    // Asked anew in each frame, so that the words follow a player who changes device while a line
    // is up.
    const ControlDevice device = game->joypad->DeviceInUse(0);
    const bool pressGoesOn =
        game->endMatch == kClosingWithPress && game->timer > kSecondsBeforePressGoesOn;
    Show(due, due == Lesson::Over ? TextForOver(device, pressGoesOn) : TextFor(due, device));
}

TutorialLessons::Lesson TutorialLessons::Due() {
    if (game->endMatch) return game->endMatch < kStatisticsShown ? Lesson::Over : Lesson::None;
    if (!switched_) {
        // While switching matters notMattered_ is 0, so the line stays; afterwards it lingers for
        // one second, which keeps it from flickering.
        if (showing_ == Lesson::Switching && notMattered_ < kSwitchLingerSeconds) {
            return Lesson::Switching;
        }
        if (mattered_ >= kSwitchWaitSeconds) return Lesson::Switching;
    }
    // The test against kNobody is needed: with no figure steered and no one on the ball, the last
    // comparison would hold too.
    const bool playerKicksOff = IsSet(game->kickoff) && game->kickoff == LearnersSide(*game) &&
                                game->hasBall != kNobody && game->hasCtrl[0] == game->hasBall;
    if (!kickedOff_ && !game->intro && playerKicksOff) return Lesson::Kickoff;
    return Lesson::None;
}

// The other side has the ball, and a team-mate is clearly nearer to it than the player's figure.
bool TutorialLessons::SwitchingMatters() const {
    const Stick* carrier = game->HasBall();
    const Team side = LearnersSide(*game);
    const int steered = game->hasCtrl[0];
    if (!game->start || game->end || !game->isGameRunningCached || !carrier ||
        carrier->team == side || steered == kNobody) {
        return false;
    }
    const float own = game->distToBall(steered);
    for (const Stick* mate : game->Outfield(side)) {
        if (mate->KI == steered || !mate->active || !mate->isSelectable) continue;
        // With the player's figure 12 from the ball, a mate at 7.5 counts (11.5 < 12), but one at
        // 8 does not.
        if (game->distToBall(*mate) + kNearer < own) return true;
    }
    return false;
}

void TutorialLessons::Show(Lesson lesson, std::string line) {
    // Done before the early return, because the same lesson can change its words, as when the
    // final line gains its button.
    if (text->GetText() != line) text->SetText(std::move(line));
    if (showing_ == lesson) return;
    showing_ = lesson;
    // Taken only when the lesson changes; it is the figure against which OnFrame detects a switch.
    steeredWhenShown_ = game->hasCtrl[0];
    // A lesson may come within 0.4 seconds of Hide. Without both cancellations the old fade would
    // dim it and the pending call would turn its bar off.
    fading_.Cancel();
    CancelCalls();
    group->alpha = 1;
    bar->SetActive(true);
}

void TutorialLessons::Hide() {
    // Hide is called in each frame without a lesson; this keeps the fade from starting over.
    if (showing_ == Lesson::None) return;
    showing_ = Lesson::None;
    fading_ =
        Tween(*this, [this](float faded) { group->alpha = 1 - faded; }, {.seconds = kFadeSeconds});
    After(kFadeSeconds, [this] { bar->SetActive(false); });
}

void TutorialLessons::TellWhatComesNext(HUD& hud) {
    // OnFrame tests this flag, so the dialog opens once.
    toldWhatComesNext_ = true;
    auto& tutor = static_cast<DialogTutor&>(Dialog::Create(BuildDialogTutor));
    tutor.labelHeader->SetText("TRAINING COMPLETE");
    tutor.texts = {ClosingText(switched_, game->joypad->DeviceInUse(0)), "",
                   "Next comes your first real match: choose QUICK GAME in the menu, pick two "
                   "teams and play on Easy."};
    tutor.labelButtonRight->SetText("GO ON");
    tutor.onRightButton = Guarded([&hud](Dialog&) { hud.menuPause->OnBackToMenuClicked(); });
    tutor.onCloseIsRight = true;
    tutor.initialSelectedObject = tutor.panelButtonRight;
    hud.global->menuManager->PushMenu(&tutor);
    dialog_ = tutor;
}

TutorialLessons& BuildTutorialLessons(Node& hud) {
    using namespace broadcast;
    // The component must sit on the node that carries the HUD, since it looks that up on its own
    // node.
    TutorialLessons& lessons = hud.Add<TutorialLessons>();
    lessons.bar = &Bar(hud, "TutorialLesson", kNight, Align::Bottom, {720, 40});
    lessons.text = &Caption(*lessons.bar, "", 22);
    TextStyle style = lessons.text->Style();
    // It marks the keys, and is no text of a player's.
    style.colorTags = true;
    lessons.text->SetStyle(style);
    lessons.group = &lessons.bar->Add<CanvasGroup>();
    // Matches showing_, which starts as None; Hide returns early in that state and would not turn
    // the bar off.
    lessons.bar->SetActive(false);
    return lessons;
}

}  // namespace dravelin
