#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

/// The news feed. It comes with the app configuration, so a player who is offline has none.
class GameEngineNewsfeed : public GameEngineSingleton<GameEngineNewsfeed> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNewsfeed"};
};

}  // namespace dravelin
