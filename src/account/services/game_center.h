#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

/// The platform's game services. This machine has none, so no player is ever signed in.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineGameCenter"};

    /// `index` is into the build configuration's achievements.
    void UnlockAchievement(int index);
    void UnlockAchievement(const std::string& /*identifier*/) {}
};

}  // namespace dravelin
