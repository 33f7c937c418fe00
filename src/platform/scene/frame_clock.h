#pragma once

#include "platform/scene/engine.h"

namespace dravelin {

/// The state behind `Time`, advanced by the engine.
struct FrameClock : Service {
    void BeginFrame();
    /// True for as long as the scaled time that has passed holds another physics step.
    bool NextPhysicsStep();

    std::int64_t frame = 0;
    float scale = 1;
    float scaledDelta = kFrameSeconds;
    double scaledNow = 0;
    double unsimulated = 0;
    bool inPhysicsStep = false;
};

}  // namespace dravelin
