#include "match/hud/shootout_hint.h"

#include <fmt/format.h>

#include "data/profile/game_profile.h"
#include "match/control/control_names.h"
#include "match/hud/broadcast_style.h"
#include "match/rules/game.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"

namespace dravelin {
namespace {

// The arrows or W and S on the keys, the stick elsewhere.
std::string UpOrDown(ControlDevice device) {
    if (device == ControlDevice::Keyboard)
        return MarkedControl("UP") + " OR " + MarkedControl("DOWN");
    return fmt::format("THE {} UP OR DOWN", MarkedControl("STICK"));
}

}  // namespace

std::string ShootoutHint::TextFor(Role role, ControlDevice device) {
    if (role == Role::Keeper) return fmt::format("YOUR SAVE: HOLD {} TO DIVE", UpOrDown(device));
    // A tap, for a ball held half a second flies over the bar. The on-screen button says what it
    // does.
    const std::string_view does = device == ControlDevice::Touch ? "" : " TO SHOOT";
    return fmt::format("YOUR KICK: TAP {}{}, HOLD {} TO AIM",
                       MarkedControl(ButtonName(device, kShootButton, "SHOOT")), does,
                       UpOrDown(device));
}

float ShootoutHint::TimeSpan() { return Game::kLongestHumanPause - Game::kTakerSettleSeconds; }

float ShootoutHint::TimeLeft() const {
    return Clamp01((Game::kLongestHumanPause - game->timer) / TimeSpan());
}

int ShootoutHint::SlotNow() const {
    const Game& match = *game;
    // A kick is the player's until it is struck; the keeper's dive starts then.
    if (match.shootout == 0 || match.penaltyStep != 1 || match.chearer != kNobody ||
        match.endMatch || match.pp->demo) {
        return -1;
    }
    const bool taker = role == Role::Taker;
    if (taker && (match.timer <= Game::kTakerSettleSeconds || match.lastButtonPushed != 0)) {
        return -1;
    }
    const int figure = taker ? match.hasBall : Game::KeeperOf(Opponent(match.penalty));
    if (figure == kNobody) return -1;
    for (int slot = 0; slot < std::min<int>(match.pp->players, Joypad::kNeutralSlot); ++slot) {
        if (IsSet(match.pp->playersTeam[slot]) && match.hasCtrl[slot] == figure) return slot;
    }
    return -1;
}

void ShootoutHint::OnFrame() {
    const int slot = SlotNow();
    if (slot < 0) {
        if (bar->IsActiveSelf()) bar->SetActive(false);
        return;
    }
    // A player who picks up the other device reads its controls at once.
    if (std::string wanted = TextFor(role, game->joypad->DeviceInUse(slot));
        text->GetText() != wanted) {
        text->SetText(std::move(wanted));
    }
    if (clock) ShowClock();
    if (!bar->IsActiveSelf()) bar->SetActive(true);
}

void ShootoutHint::ShowClock() {
    clock->SetColor(IsHurrying() ? broadcast::kCoral : broadcast::kLime);
    clock->GetNode().SetLocalScale({std::max(TimeLeft(), 0.01f), 1, 1});
}

ShootoutHint& BuildShootoutHint(Node& hud, const Game& game, ShootoutHint::Role role) {
    using namespace broadcast;
    const bool taker = role == ShootoutHint::Role::Taker;
    ShootoutHint& hint = hud.Add<ShootoutHint>();
    hint.role = role;
    hint.game = &game;
    hint.bar = &Bar(hud, taker ? "KickHint" : "SaveHint", kNight, Align::Bottom, {600, 40});
    hint.text = &Caption(*hint.bar, "", 22, kWhite, Align::Center, Insets::Symmetric(12, 2));
    TextStyle style = hint.text->Style();
    // It marks the controls, and is no text of a player's.
    style.colorTags = true;
    hint.text->SetStyle(style);
    if (taker) {
        Image& track = Fill(*hint.bar, "Time", kEdge);
        track.GetRect().Dock(Align::Bottom, 4, {24, 0, 28, 4});
        hint.clock = &Fill(track.GetNode(), "Left", kLime);
        hint.clock->GetRect().SetPivot({0, 0.5f});
    }
    hint.bar->SetActive(false);
    return hint;
}

}  // namespace dravelin
