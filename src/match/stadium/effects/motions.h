#pragma once

#include "platform/render/camera.h"
#include "platform/scene/node.h"

/// Small behaviours that keep a node moving. Speeds are degrees a second unless they say otherwise.
namespace dravelin {

/// Sways by a degree each way, also while the match is paused.
class FlagWave : public Component {
public:
    /// The phase, in degrees.
    int startAngle = 0;
    Vec3 org{0};
    float start = 0;
    float ang = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Jumps about on the slope between two offsets, so that one sprite is many cameras' flashes.
class FlashLights : public Component {
public:
    Vec3 leftTop{0};
    Vec3 bottomRight{0};
    Vec3 startPosition{0};
    float timer = 0;

    void OnFirstFrame() override { startPosition = GetNode().Position(); }
    void OnFrame() override;
};

/// Turns about its own vertical axis.
class Fan : public Component {
public:
    float speed = 120;

    void OnFrame() override;
};

/// Turns about the world's vertical axis.
class RotateOverTime : public Component {
public:
    /// Turns a second.
    float speed = 1;

    void OnFrame() override;
};

class BallPreview : public Component {
public:
    /// x turns it about its x axis; y and z both turn it about its y axis.
    Vec3 speed{0};

    void OnFrame() override;
};

/// Spins and bobs.
class Marker : public Component {
public:
    float speed = 360;
    float animationHeight = 0.5f;
    float initialY = 0;
    float heightPingPong = 0;

    void OnFirstFrame() override { initialY = GetNode().Position().y; }
    void OnFrame() override;
};

class LookAtCamera : public Component {
public:
    /// Empty stands for the main camera.
    Handle<Camera> lookAtCamera;
    bool lookOnlyOnAwake = false;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Look();
};

/// Turns by ten degrees a frame.
class Test : public Component {
public:
    void OnFrame() override;
};

}  // namespace dravelin
