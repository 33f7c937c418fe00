#pragma once

#include <vector>

#include "framework/graphics/quality.h"

/// Components that fit a scene to the graphics quality. Each decides once, when it is created, so
/// set its fields inside a `Build`.
namespace dravelin {

struct QualityRange {
    GameEngineQuality::QualityLevel minimumQualityLevel = GameEngineQuality::QualityLevel::Low;
    GameEngineQuality::QualityLevel maximumQualityLevel = GameEngineQuality::QualityLevel::High;

    bool HoldsCurrentLevel() const;
};

/// Outside the range, destroys the listed components.
class GameEngineDestroyComponentsOnQuality : public Component, public QualityRange {
public:
    std::vector<Handle<Component>> components;

    void OnCreate() override;
};

/// Outside the range, destroys or deactivates its node.
class GameEngineDestroyObjectOnQuality : public Component, public QualityRange {
public:
    bool justDisable = false;

    void OnCreate() override;
};

class GameEngineDestroyOnAwake : public Component {
public:
    void OnCreate() override { GetNode().Destroy(); }
};

/// A base for behaviour that adapts to the level.
class GameEngineOnQuality : public Component {
public:
    virtual void OnQuality(int /*qualityLevel*/) {}

    void OnCreate() override { OnQuality(GameEngineQuality::Instance()->GetQualityLevel()); }
};

}  // namespace dravelin
