#include "account/services/game_center.h"

#include "framework/core/game_engine.h"
#include "platform/services/game_services.h"
#include "platform/system/log.h"

namespace dravelin {

bool GameEngineGameCenter::IsAuthenticated() const {
    return Engine::Get<GameServices>().IsSignedIn();
}

std::string GameEngineGameCenter::GetLocalPlayerName() const {
    return IsAuthenticated() ? Engine::Get<GameServices>().PlayerName() : "";
}

std::string GameEngineGameCenter::GetAvatarURL() const {
    return IsAuthenticated() ? Engine::Get<GameServices>().PlayerPictureAddress() : "";
}

void GameEngineGameCenter::GetGooglePlayAccessToken(OnText onCode, OnText onError) {
    if (!IsAuthenticated()) return onError("GooglePlayAccessToken: Not singed in");
    Engine::Get<GameServices>().RequestServerAccessCode(*this, [=](const std::string& code) {
        code.empty() ? onError("GooglePlayAccessToken: Failed to get token") : onCode(code);
    });
}

void GameEngineGameCenter::UnlockAchievement(int index) {
    const auto& achievements = GameEngine::RequireBuildConfiguration().achievements;
    if (index < 0 || index >= std::ssize(achievements) || achievements[index].empty()) {
        return LogWarning("GameEngineGameCenter: Can't unlock achievement index {}, not set",
                          index);
    }
    UnlockAchievement(achievements[index]);
}

}  // namespace dravelin
