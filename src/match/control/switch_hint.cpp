/*
 * Watches the match each frame and shows a bar that explains the switch button when a human player
 * needs it. The sign of `shown_` splits the work: while it is negative the frames add up how long
 * the need has lasted, otherwise they time the bar and look for a reason to hide it. A showing is
 * marked in the save before the bar appears, and once none is left the watching stops for good.
 */
#include "match/control/switch_hint.h"

#include <fmt/format.h>

#include "data/profile/game_profile.h"
#include "framework/storage/storage.h"
#include "match/control/control_names.h"
#include "match/figure/stick.h"
#include "match/hud/broadcast_style.h"
#include "match/rules/game.h"
#include "menus/options/teach_hints.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

// Used for the fade and for turning the bar off, so that the bar goes inactive just as the fade
// ends.
constexpr float kFadeSeconds = 0.4f;

}  // namespace

// Part of the storage key, so a changed format would make showings already given count as new.
std::string SwitchHint::HintName(int showing) { return fmt::format("SwitchPlayer{}", showing); }

std::string SwitchHint::TextFor(ControlDevice device) {
    const std::string name = MarkedControl(ButtonName(device, kPassButton, "DEFEND"));
    return fmt::format("TAP {0} TO SWITCH PLAYER, HOLD {0} TO CHASE THE BALL", name);
}

void SwitchHint::OnFrame() {
    if (shown_ >= 0) {
        shown_ += Time::Delta();
        // A player who picks up the other device reads its button at once.
        if (std::string wanted = TextFor(game->joypad->DeviceInUse(slot_));
            text->GetText() != wanted) {
            text->SetText(std::move(wanted));
        }
        // Any change of the slot's figure counts, whether or not the button caused it.
        const bool switched = game->hasCtrl[slot_] != figure_;
        if (switched || shown_ > kShowSeconds || game->end) Hide();
        return;
    }
    if (exhausted_) return;
    const int slot = SlotThatNeedsIt();
    // Only a frame in which no slot needs the hint resets the wait; it runs on if the need passes
    // from one slot to another.
    mattered_ = slot < 0 ? 0 : mattered_ + Time::Delta();
    if (mattered_ < kWaitSeconds || lastPeriod_ == game->period) return;
    // Asked last, because a successful call uses up a showing.
    exhausted_ = !TakeShowing();
    if (!exhausted_) Show(slot);
}

int SwitchHint::SlotThatNeedsIt() const {
    const GameProfile& profile = *game->pp;
    const Stick* carrier = game->HasBall();
    // The training teaches it in its own words.
    if (profile.demo || game->isTutor || !game->start || game->end || !game->isGameRunningCached ||
        !carrier || game->syncPlaybackModeActive) {
        return -1;
    }
    for (int slot = 0; slot < std::min<int>(profile.players, Joypad::kNeutralSlot); ++slot) {
        const Team side = profile.playersTeam[slot];
        const int who = game->hasCtrl[slot];
        // The test for kNobody has to come before the distance is asked for with `who` below.
        if (!IsSet(side) || carrier->team == side || who == kNobody) continue;
        if (game->distToBall(who) > kFarFromBall) return slot;
    }
    return -1;
}

bool SwitchHint::TakeShowing() {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    // Takes the first showing not yet marked: with 1 marked and 2 not, it marks 2 and returns
    // true.
    for (int showing = 1; showing <= kShowings; ++showing) {
        const std::string key = TeachHint::StorageKey(HintName(showing));
        if (storage.plist.getBool(key, false)) continue;
        storage.plist.setBool(key, true);
        storage.Save();
        return true;
    }
    return false;
}

void SwitchHint::Show(int slot) {
    slot_ = slot;
    figure_ = game->hasCtrl[slot];
    lastPeriod_ = game->period;
    shown_ = 0;
    text->SetText(TextFor(game->joypad->DeviceInUse(slot)));
    // A fade or a delayed switch-off left over from Hide would otherwise dim or remove the bar
    // just shown.
    fading_.Cancel();
    CancelCalls();
    group->alpha = 1;
    bar->SetActive(true);
}

void SwitchHint::Hide() {
    // Frames go back to watching at once, while the bar stays active until the fade is over.
    shown_ = -1;
    fading_ =
        Tween(*this, [this](float faded) { group->alpha = 1 - faded; }, {.seconds = kFadeSeconds});
    After(kFadeSeconds, [this] { bar->SetActive(false); });
}

SwitchHint& BuildSwitchHint(Node& hud, Game& game) {
    using namespace broadcast;
    // The component sits on the hud and not on the bar, which it turns on and off itself.
    SwitchHint& hint = hud.Add<SwitchHint>();
    hint.game = &game;
    hint.bar = &Bar(hud, "SwitchHint", kNight, Align::Bottom, {600, 40});
    hint.text = &Caption(*hint.bar, "", 22);
    TextStyle style = hint.text->Style();
    // It marks the key, and is no text of a player's.
    style.colorTags = true;
    hint.text->SetStyle(style);
    hint.group = &hint.bar->Add<CanvasGroup>();
    hint.bar->SetActive(false);
    return hint;
}

}  // namespace dravelin
