#pragma once

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace dravelin {

class Camera;

/// A league's ball turning under a light, with a camera that sees nothing else.
class BallPreviewStand : public Component {
public:
    /// An empty, inactive stand in the scene. Show its `camera` on the canvas.
    static BallPreviewStand& Create();

    Handle<Camera> camera;
    /// Whose texture is the ball's.
    MaterialRef material;

    void OnFrame() override;

private:
    Handle<Node> ball_;
};

}  // namespace dravelin
