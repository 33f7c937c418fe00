#include "match/hud/easy_game_hint.h"

#include "data/profile/game_profile.h"
#include "platform/animation/tween.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

constexpr int kEasyDifficulty = 0;
constexpr float kAlpha = 0.7f;

}  // namespace

void EasyGameHint::Prepare() {
    const GameProfile& profile = *GameProfile::Instance();
    shouldShow = profile.selectedGameModeDefinition->gameMode != GameMode::Tutorial &&
                 profile.gameSettingDifficultyLevel == kEasyDifficulty;
    Disable();
}

void EasyGameHint::Show() {
    if (!shouldShow) return;
    GetNode().SetActive(true);
    GetNode().Get<Text>()->SetColor(kWhite.WithAlpha(kAlpha));
}

void EasyGameHint::Hide() {
    if (!shouldShow) return;
    Text* text = GetNode().Get<Text>();
    TweenValue(*text, kAlpha, 0.0f, [text](float alpha) { text->SetAlpha(alpha); },
               {.seconds = 1.4f});
    After(1.5f, [this] { Disable(); });
}

void EasyGameHint::Disable() { GetNode().SetActive(false); }

}  // namespace dravelin
