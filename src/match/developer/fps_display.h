#pragma once

#include <array>
#include <optional>

#include "framework/developer/frame_rate_meter.h"
#include "platform/scene/component.h"

namespace dravelin {

class DevGui;
class Game;

/// In a debug build: a line of the match's state, and two windows that bring its rare moments
/// about.
class FPSDisplay : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ResetAvgFPSCounter();

private:
    void DrawStateLine(DevGui& gui) const;
    void DrawWindows(DevGui& gui);
    void DrawMatchWindow(DevGui& gui);
    void DrawKickWindow(DevGui& gui);

    Handle<Game> game_;
    FrameRateMeter meter_;
    int totalFrames = 0;
    float totalTime = 0;
    bool hideTestMenu = false;
    int testNet = 0;
    std::optional<std::array<Rect, 2>> windows_;
};

}  // namespace dravelin
