/*
 * Shows a hint at kick-off on the easy difficulty, outside the tutorial, and later fades it out.
 * `Prepare` must run first, as `Show` and `Hide` do nothing unless it has set `shouldShow`.
 * `waiting_` records that the hint is still due, which lets `GiveWay` hide the node for a banner
 * and bring it back afterwards.
 */
#include "match/hud/easy_game_hint.h"

#include "data/profile/game_profile.h"
#include "match/rules/game.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

constexpr int kEasyDifficulty = 0;

}  // namespace

void EasyGameHint::Prepare() {
    const GameProfile& profile = *GameProfile::Instance();
    shouldShow = profile.selectedGameModeDefinition->gameMode != GameMode::Tutorial &&
                 profile.gameSettingDifficultyLevel == kEasyDifficulty;
    Disable();
}

void EasyGameHint::Show() {
    if (!shouldShow) return;
    // A kick-off soon after the last one must not be faded out by that one's hint.
    fading_.Cancel();
    CancelCalls();
    // The computer's kick-off needs no advice.
    waiting_ = game && IsSet(game->kickoff) && game->HasPlayers(game->kickoff);
    GetNode().SetActive(waiting_);
    group->alpha = 1;
    text->SetColor(kWhite.WithAlpha(0.7f));
}

void EasyGameHint::Hide() {
    if (!shouldShow) return;
    // Cleared before the fade, so that `GiveWay` cannot bring back a hint on its way out.
    // `Disable` follows at 1.5 seconds, just after the fade's 1.4.
    waiting_ = false;
    fading_ = Tween(*this, [this](float faded) { group->alpha = 1 - faded; }, {.seconds = 1.4f});
    After(1.5f, [this] { Disable(); });
}

void EasyGameHint::Disable() {
    waiting_ = false;
    GetNode().SetActive(false);
}

void EasyGameHint::GiveWay(bool bannerShown) {
    Node& node = GetNode();
    if (bannerShown && node.IsActiveSelf()) node.SetActive(false);
    if (!bannerShown && waiting_ && !node.IsActiveSelf()) node.SetActive(true);
}

}  // namespace dravelin
