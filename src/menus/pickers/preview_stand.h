#pragma once

#include "match/character/animated_character.h"

namespace dravelin {

class Camera;
class TeamDefinition;

/// The layer of the menus' previews. Their cameras and lights see nothing else.
inline constexpr int kPreviewLayer = 30;

/// Where a preview's camera stands and what it looks at, in its place's own space.
struct PreviewLens {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;
    float nearPlane, farPlane;
};

/// A camera that draws the preview layer into the canvas, and a sun that lights only that layer.
Camera& AddPreviewCameraAndSun(Node& place, const PreviewLens& lens);

/// A figure turning on a disc of lawn, with a light and a camera that see nothing else.
class PreviewStand : public Component {
public:
    /// An empty, inactive stand in the scene. Show its `camera` on the canvas.
    static PreviewStand& Create();

    Handle<Camera> camera;

    /// Puts the team's centre forward on it, facing the viewer.
    GameEngineAnimatedCharacter& ShowPlayerOf(const TeamDefinition& team);

    void OnFrame() override;

private:
    Handle<Node> turntable_, figure_;
    /// Degrees from facing the viewer.
    float turn_ = 0;
};

}  // namespace dravelin
