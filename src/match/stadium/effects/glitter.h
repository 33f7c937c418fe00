#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace dravelin {

/// A piece of confetti on the canvas. Positions are screen pixels.
class Glitter : public Component {
public:
    enum class ScaleMode { Grow, Shrink };

    /// Degrees a second.
    float rotationChange = 0;
    float fallSpeed = 0;
    float sideSpeed = 0;
    float baseScale = 1;
    /// For each frame.
    float scaleSpeed = 0;
    ScaleMode scaleMode = ScaleMode::Shrink;
    float deactivationY = 0;

    /// Lets it fall from the height `actY` to `deacY`.
    void Activate(float minX, float maxX, float actY, float deacY);

    void OnFrame() override;

private:
    void Flutter();
};

/// Drops confetti over its rectangle, from a fixed pool.
class GlitterManager : public Component {
public:
    static constexpr int MAX_CNT_GLITTER = 50;

    /// Must give the node a graphic and a `Glitter`.
    Template glitterTemplate;
    std::vector<Glitter*> glitters;
    /// Percent, at each attempt.
    int glitterChance = 10;
    /// Seconds between attempts.
    float activationDelta = 0.01f;
    bool isEmitting = false;
    int lastActivatedIndex = -1;
    float collectedDeltaTime = 0;

    void Reset();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void DropNext();
};

}  // namespace dravelin
