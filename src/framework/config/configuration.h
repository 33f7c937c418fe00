#pragma once

#include "framework/config/build_configuration.h"
#include "framework/core/singleton.h"

namespace dravelin {

/// Put it in a scene to have the name of the active build configuration logged.
class GameEngineConfiguration : public GameEngineSingleton<GameEngineConfiguration> {
public:
    static constexpr TemplateAttribute kTemplate{};

    GameEngineBuildConfiguration* buildConfiguration = nullptr;

    void OnCreate() override;
};

}  // namespace dravelin
