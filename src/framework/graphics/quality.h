#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace dravelin {

/// The graphics quality: chosen by device on the first start, and from then on the player's choice.
class GameEngineQuality : public GameEngineSingleton<GameEngineQuality> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineQuality"};

    enum class QualityLevel { Low, Medium, High };

    QualityLevel defaultQualityAndroid = QualityLevel::Medium;
    QualityLevel defaultQualityAndroidTV = QualityLevel::High;
    int shaderGlobalMaximumgLOD = 200;
    /// The shader that the next three limit, when the renderer has it.
    std::string lightingShaderName = "Brenvoltix/Sprites/Lighting";
    int shaderLightingMaximumgLOD_Low = 0;
    int shaderLightingMaximumgLOD_Medium = 200;
    int shaderLightingMaximumgLOD_High = 200;
    bool lightsOnLow = false;
    bool lightsOnMedium = true;
    bool lightsOnHigh = true;

    int GetQualityLevel() const;
    QualityLevel GetQualityLevelEnum() const { return QualityLevel{GetQualityLevel()}; }
    std::string_view GetQualityLevelName() const;
    bool lightsEnabled() const;

    /// Applies the nearest valid level and stores it for the next save.
    void SetQualityLevel(int level);
    void SetQualityLevel(QualityLevel level) { SetQualityLevel(static_cast<int>(level)); }
    /// After `High` comes `Low`.
    void NextQualityLevel();
    void AutoChooseQualityLevel();

    static Event<>& OnQualityChanged();

    void OnCreate() override;
};

}  // namespace dravelin
