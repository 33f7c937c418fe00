#pragma once

#include "framework/core/singleton.h"
#include "platform/render/camera.h"

namespace dravelin {

/// Keeps the width of the scene that was visible at the design size on screens of other shapes.
class GameEngineCamera : public GameEngineSingleton<GameEngineCamera> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineCamera"};

    /// Degrees.
    float designTimeVerticalFieldOfView = 60;
    int designTimeWidth = 1136;
    int designTimeHeight = 640;
    /// The design size's horizontal angle, as of the last update.
    float hFOVInRads = 0;

    /// Null updates every camera of the scene.
    void UpdateCameraFOV_VerticalMinus(Camera* camera);
};

/// Marks a camera that needs the depth of its picture, which this renderer keeps for every camera.
class GameEngineCameraEnableDepthBuffer : public Component {};

}  // namespace dravelin
