#pragma once

#include "platform/scene/node.h"

namespace dravelin {

class Camera;

/// Moves the main camera: it follows a target from a distance, or flies to a fixed pose.
class CameraMove : public Component {
public:
    void OnCreate() override;

    /// The camera keeps `moveCamX` to the right of the target, `camHeight` above it and
    /// `camDistance` along z from it.
    void Follow(Node& go, float zoomIn, float moveCamX, float camHeight, float camDistance,
                float camAngleY);
    /// Sets out slowly and closes in ever faster.
    void TransformTo(Node& transformToCam, float initTimer, float speedFactor);
    void Reset();
    float getMoveX() const { return moveX; }
    void Shake(float duration) { Start(Shaking(duration)); }
    /// One step; the match calls it once it has chosen what to show.
    void LateUpdateCamera();

    Handle<Node> follow;
    Handle<Node> transformTo;
    /// Beyond the two ends of the pitch. The camera goes no farther once one comes into view.
    Handle<Node> maxLeft;
    Handle<Node> maxRight;
    /// The present preset.
    Vec3 basePos;
    Quat orgRotation = kNoRotation;
    /// How tightly it follows.
    float lerpFactor = 1;
    /// Tilts to keep the target in the middle.
    bool doLookat = false;
    bool hover = false;
    bool freeze = false;

private:
    void Fly();
    void Trail();
    void Turn();
    void StayOverPitch(float previousX);
    Task Shaking(float duration);

    Camera* camera_ = nullptr;
    double createdAt_ = 0;
    float initFOV = 0;
    float transformTimer = 0;
    float transformSpeedFactor = 0;
    float zoom = 0;
    float moveX = 0;
    float camY = 0;
    float camZ = 0;
    float angleY = 0;
    // 0 while not yet learned.
    float maxXLeft = 0;
    float maxXRight = 0;
};

}  // namespace dravelin
