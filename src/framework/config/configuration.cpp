/*
 * Looks up the active build configuration when the component is created and keeps a pointer into
 * the settings' own list; when none matches, it logs the name that was sought and leaves the
 * pointer null instead of throwing.
 */
#include "framework/config/configuration.h"

#include "framework/config/build_settings.h"
#include "platform/formats/log.h"

namespace dravelin {

void GameEngineConfiguration::OnCreate() {
    GameEngineBuildSettings& settings = GameEngineBuildSettings::getTemplate();
    buildConfiguration = settings.GetActiveConfiguration();
    if (buildConfiguration) {
        LogInfo("GameEngineConfiguration: Active build configuration: {}",
                buildConfiguration->configurationName);
    } else {
        LogError(
            "GameEngineConfiguration: Build error. No configuration active or missing. Built "
            "with: '{}'",
            settings.activeConfigurationName);
    }
}

}  // namespace dravelin
