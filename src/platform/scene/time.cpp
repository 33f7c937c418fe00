/*
 * Keeps game time by counting frames: `BeginFrame` advances the shared `FrameClock`,
 * `NextPhysicsStep` pays the scaled time out in fixed steps, and the `Time` functions read that
 * clock.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/frame_clock.h"

namespace dravelin {

void FrameClock::BeginFrame() {
    ++frame;
    scaledDelta = kFrameSeconds * scale;
    scaledNow += scaledDelta;
    unsimulated += scaledDelta;
}

bool FrameClock::NextPhysicsStep() {
    // At scale 0.5 a step falls due every second frame, at scale 2 two per frame. The call that
    // answers false also switches `Delta` back to the frame's length.
    inPhysicsStep = unsimulated >= kPhysicsStepSeconds;
    if (inPhysicsStep) unsimulated -= kPhysicsStepSeconds;
    return inPhysicsStep;
}

float Time::Delta(TimeBase base) {
    if (base == TimeBase::Unscaled) return kFrameSeconds;
    const FrameClock& clock = Engine::Get<FrameClock>();
    return clock.inPhysicsStep ? kPhysicsStepSeconds : clock.scaledDelta;
}

double Time::Now(TimeBase base) {
    const FrameClock& clock = Engine::Get<FrameClock>();
    if (base == TimeBase::Scaled) return clock.scaledNow;
    return static_cast<double>(clock.frame) * kFrameSeconds;
}

std::int64_t Time::Frame() { return Engine::Get<FrameClock>().frame; }

float Time::Scale() { return Engine::Get<FrameClock>().scale; }

void Time::SetScale(float scale) { Engine::Get<FrameClock>().scale = std::max(0.0f, scale); }

}  // namespace dravelin
