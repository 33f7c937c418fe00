/*
 * Turns the design size and vertical angle into a horizontal angle, then finds the vertical angle
 * that keeps it on the current screen.
 */
#include "framework/graphics/camera.h"

#include "platform/formats/log.h"
#include "platform/system/screen.h"

namespace dravelin {

void GameEngineCamera::UpdateCameraFOV_VerticalMinus(Camera* camera) {
    const Screen& screen = Engine::Get<Screen>();
    const float designAspect =
        static_cast<float>(designTimeWidth) / static_cast<float>(designTimeHeight);
    // Visible extent grows with the tangent of the half angle, so the aspect scales tangents, not
    // angles.
    const float designHalfHeight = std::tan(designTimeVerticalFieldOfView * kRadiansPerDegree / 2);
    hFOVInRads = 2 * std::atan(designAspect * designHalfHeight);
    // The default design gives about 91.4 degrees across; a screen of aspect 1.5 then needs about
    // 68.7 degrees vertically.
    const float vertical =
        2 * std::atan(std::tan(hFOVInRads / 2) / screen.Aspect()) * kDegreesPerRadian;

    LogInfo(
        "GameEngineCamera: Screen resolution change. Recomputing aspect ratio ({}) and field "
        "of view ({})",
        screen.Aspect(), vertical);
    LogInfo("GameEngineCamera: Orientation {} w/h: {}/{}",
            screen.Orientation() == ScreenOrientation::Landscape ? "Landscape" : "Portrait",
            screen.size.x, screen.size.y);
    for (Camera* each : camera ? std::vector{camera} : FindComponents<Camera>()) {
        each->fieldOfView = vertical;
    }
}

}  // namespace dravelin
