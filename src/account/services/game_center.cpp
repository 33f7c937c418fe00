#include "account/services/game_center.h"

#include "framework/core/game_engine.h"
#include "platform/system/log.h"

namespace dravelin {

void GameEngineGameCenter::UnlockAchievement(int index) {
    const auto& achievements = GameEngine::RequireBuildConfiguration().achievements;
    if (index < 0 || index >= std::ssize(achievements) || achievements[index].empty()) {
        return LogWarning("GameEngineGameCenter: Can't unlock achievement index {}, not set",
                          index);
    }
    UnlockAchievement(achievements[index]);
}

}  // namespace dravelin
