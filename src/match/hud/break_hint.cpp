#include "match/hud/break_hint.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/profile/game_profile.h"
#include "match/control/control_names.h"
#include "match/hud/broadcast_style.h"
#include "match/rules/game.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

// By the period that has ended. A level score after the second half or after extra time is what
// makes the match go on.
constexpr std::array<const char*, 4> kBreakNames{"HALF TIME", "LEVEL AFTER 90 MINUTES",
                                                 "EXTRA TIME, HALF TIME", "LEVEL AFTER EXTRA TIME"};
constexpr std::array<const char*, 4> kNextPeriods{"THE SECOND HALF", "EXTRA TIME",
                                                  "THE SECOND HALF OF EXTRA TIME", "THE SHOOT-OUT"};

std::size_t Index(int endedPeriod) {
    return static_cast<std::size_t>(std::clamp(endedPeriod, 1, 4) - 1);
}

}  // namespace

std::string BreakHint::TitleFor(int endedPeriod) { return kBreakNames.at(Index(endedPeriod)); }

std::string BreakHint::TextFor(int endedPeriod, ControlDevice device) {
    // On the touch controls the button of the break reads SKIP.
    const std::string_view press = device == ControlDevice::Touch ? "TAP" : "PRESS";
    return fmt::format("{} {} TO START {}", press,
                       MarkedControl(ButtonName(device, kPassButton, "SKIP")),
                       kNextPeriods.at(Index(endedPeriod)));
}

int BreakHint::FirstPlayerSlot() const {
    const GameProfile& profile = *game->pp;
    if (profile.demo) return -1;
    for (int slot = 0; slot < std::min<int>(profile.players, Joypad::kNeutralSlot); ++slot) {
        if (IsSet(profile.playersTeam[slot])) return slot;
    }
    return -1;
}

void BreakHint::OnFrame() {
    const int slot = game->IsBreakWaitingForStart() ? FirstPlayerSlot() : -1;
    if (slot < 0) {
        if (bar->IsActiveSelf()) bar->SetActive(false);
        return;
    }
    const GameProfile& profile = *game->pp;
    std::string heading = fmt::format("{}   {} {} - {} {}", TitleFor(game->period),
                                      profile.selectedTeam1->nameShort(), game->Score(Team::Team1),
                                      game->Score(Team::Team2), profile.selectedTeam2->nameShort());
    if (title->GetText() != heading) title->SetText(std::move(heading));
    // A player who picks up the other device reads its button at once.
    if (std::string wanted = TextFor(game->period, game->joypad->DeviceInUse(slot));
        text->GetText() != wanted) {
        text->SetText(std::move(wanted));
    }
    if (!bar->IsActiveSelf()) bar->SetActive(true);
}

BreakHint& BuildBreakHint(Node& hud, const Game& game) {
    using namespace broadcast;
    BreakHint& hint = hud.Add<BreakHint>();
    hint.game = &game;
    hint.bar = &Bar(hud, "BreakHint", kNight, Align::Bottom, {600, 76});
    hint.title = &Caption(*hint.bar, "", 26, kLime);
    hint.title->GetRect().Dock(Align::Top, 34, {16, 6, 16, 0});
    hint.text = &Caption(*hint.bar, "", 22);
    hint.text->GetRect().Dock(Align::Bottom, 30, {16, 0, 16, 8});
    TextStyle style = hint.text->Style();
    // It marks the control, and is no text of a player's.
    style.colorTags = true;
    hint.text->SetStyle(style);
    hint.bar->SetActive(false);
    return hint;
}

}  // namespace dravelin
