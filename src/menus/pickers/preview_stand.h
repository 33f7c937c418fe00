#pragma once

#include "match/character/animated_character.h"

namespace dravelin {

class Camera;
class TeamDefinition;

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
