#pragma once

#include <vector>

#include "framework/developer/frame_rate_meter.h"
#include "platform/render/lighting.h"

namespace dravelin {

class DevGui;

/// A frame-rate switch that opens a panel of graphics settings. What it changes is not saved.
class GameEngineRuntimeDebug : public Component {
public:
    bool showMenu = false;
    /// Effects that the panel switches on and off.
    std::vector<Handle<Component>> lensFlares;
    std::vector<Handle<Sun>> lights;

    void OnFirstFrame() override;
    void OnFrame() override { meter_.Update(); }

private:
    void Draw(DevGui& gui);
    void DrawSettings(DevGui& gui);

    FrameRateMeter meter_;
    float fontSize_ = 0;
    Rect rectFPS_;
    Rect screenRect_;
};

}  // namespace dravelin
