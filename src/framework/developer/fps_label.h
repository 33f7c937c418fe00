#pragma once

#include <string>

#include "framework/developer/frame_rate_meter.h"
#include "platform/scene/component.h"

namespace dravelin {

class DevGui;

/// The frame rate, small, at the bottom of the screen.
class GameEngineFPSDisplay : public Component {
public:
    const std::string& label() const { return label_; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Draw(DevGui& gui) const;

    FrameRateMeter meter_;
    int oldFPS_ = -1;
    std::string label_;
};

}  // namespace dravelin
