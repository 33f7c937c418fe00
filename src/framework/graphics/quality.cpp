/*
 * Restores the stored quality level on creation, or picks a default by device when no valid one is
 * stored. Changes go through one setter, which applies the level and the shader limits, raises the
 * change event and stores the result. Queries read the level from the graphics settings, so no
 * second copy can drift from it.
 */
#include "framework/graphics/quality.h"

#include <array>

#include "framework/config/device.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"
#include "platform/render/graphics_settings.h"

namespace dravelin {
namespace {

constexpr std::string_view kGraphicsQuality = "GraphicsQuality";
// Lies outside the valid range, so a missing entry leads to the automatic choice.
constexpr int kNotChosen = -1;

}  // namespace

Event<>& GameEngineQuality::OnQualityChanged() {
    struct Changed : Service, Event<> {};
    return Engine::Get<Changed>();
}

void GameEngineQuality::OnCreate() {
    const int stored = GameEngineStorage::Instance()->plist.getInt(kGraphicsQuality, kNotChosen);
    if (stored >= 0 && stored < GraphicsSettings::kLevelCount) {
        SetQualityLevel(stored);
    } else {
        AutoChooseQualityLevel();
    }
}

int GameEngineQuality::GetQualityLevel() const { return Engine::Get<GraphicsSettings>().Level(); }

std::string_view GameEngineQuality::GetQualityLevelName() const {
    return std::array{"Low", "Medium", "High"}[GetQualityLevel()];
}

bool GameEngineQuality::lightsEnabled() const {
    return std::array{lightsOnLow, lightsOnMedium, lightsOnHigh}[GetQualityLevel()];
}

void GameEngineQuality::SetQualityLevel(int level) {
    GraphicsSettings& graphics = Engine::Get<GraphicsSettings>();
    graphics.SetLevel(level);
    // Read back because the applied level can differ from the request; it indexes the limits below
    // and is what gets stored.
    const int applied = graphics.Level();
    graphics.detailLimit = shaderGlobalMaximumgLOD;
    if (const auto shader = FindShader(lightingShaderName)) {
        graphics.shaderDetailLimits[*shader] =
            std::array{shaderLightingMaximumgLOD_Low, shaderLightingMaximumgLOD_Medium,
                       shaderLightingMaximumgLOD_High}[applied];
    }
    // Raised once the limits are in place, so listeners see the new level fully applied.
    OnQualityChanged().Raise();
    GameEngineStorage::Instance()->plist.setInt(kGraphicsQuality, applied);
}

void GameEngineQuality::NextQualityLevel() {
    SetQualityLevel((GetQualityLevel() + 1) % GraphicsSettings::kLevelCount);
}

// The device default is stored as well, so a later creation finds it and does not choose again.
void GameEngineQuality::AutoChooseQualityLevel() {
    SetQualityLevel(GameEngineDevice::Instance()->IsAndroidTV() ? defaultQualityAndroidTV
                                                                : defaultQualityAndroid);
    LogInfo("GameEngineQuality: default auto quality set to {}", GetQualityLevel());
}

}  // namespace dravelin
