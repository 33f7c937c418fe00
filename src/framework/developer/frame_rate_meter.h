#pragma once

#include "platform/system/screen.h"

namespace dravelin {

/// The smoothed rate at which pictures reach the screen, for the developer overlays.
class FrameRateMeter {
public:
    /// Call once a frame.
    void Update() {
        deltaTime_ += (Engine::Get<Screen>().pictureSeconds - deltaTime_) * kSmoothing;
    }

    /// At most 99.
    float Rate() const { return deltaTime_ > 1 / kMaxRate ? 1 / deltaTime_ : kMaxRate; }

private:
    static constexpr float kSmoothing = 0.1f;
    static constexpr float kMaxRate = 99;

    float deltaTime_ = 0;
};

}  // namespace dravelin
