#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

/// On an image with a repeating texture: tiles it at the image's height, and scrolls it.
class HUDPanelBallSwitch : public Component {
public:
    void OnFrame() override;

    Vec2 offset{0};
    /// Tiles a second.
    Vec2 offsetSpeed{0};
};

}  // namespace dravelin
