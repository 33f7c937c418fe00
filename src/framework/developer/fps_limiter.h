#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dravelin {

/// A developer's note of the frame rate wanted on one machine. It limits nothing, and removes
/// itself from any build but a debug build.
class FPSLimiter : public Component {
public:
    std::string machineName;
    int desiredFPS = 60;
    bool physicsAutoSimOff = false;

    void OnFirstFrame() override;
};

}  // namespace dravelin
