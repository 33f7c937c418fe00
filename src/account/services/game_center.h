#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

/// The platform's game services. This machine has none, so no player is ever signed in.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineGameCenter"};

    void UnlockAchievement(const std::string& /*identifier*/) {}
};

}  // namespace dravelin
