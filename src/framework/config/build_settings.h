#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "framework/config/build_configuration.h"
#include "platform/formats/json_fwd.h"
#include "platform/scene/engine.h"

namespace dravelin {

/// The build configurations and the name of the one in use, which `--debug` changes. Each
/// configuration is the file's "shared" values with its own on top.
class GameEngineBuildSettings : public Service {
public:
    static constexpr std::string_view kFile = "settings/build.json";

    /// Reads the file once in a run. Throws `ContentError`.
    static GameEngineBuildSettings& getTemplate() { return Engine::Get<GameEngineBuildSettings>(); }

    GameEngineBuildSettings();

    /// Throws for an unknown member, a value of the wrong kind or an unusable cipher key.
    static GameEngineBuildConfiguration ReadConfiguration(const Json& shared, const Json& own);

    /// The first of exactly that name, or null.
    GameEngineBuildConfiguration* GetActiveConfiguration();

    std::string activeConfigurationName;
    std::deque<GameEngineBuildConfiguration> configurations;
};

}  // namespace dravelin
