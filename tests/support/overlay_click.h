#pragma once

#include "platform/system/screen.h"
#include "support/game_driver.h"

namespace dravelin {

/// Clicks in a developer overlay, which counts pixels from the upper left corner. The overlays run
/// only once a picture has been drawn.
inline void ClickOverlay(GameDriver& driver, Vec2 fromTopLeft) {
    const Vec2 position(fromTopLeft.x, Engine::Get<Screen>().size.y - fromTopLeft.y);
    for (const DeviceEvent& event :
         {DeviceEvent(MouseMoveEvent{position}),
          DeviceEvent(MouseButtonEvent{MouseButton::Left, true, position}),
          DeviceEvent(MouseButtonEvent{MouseButton::Left, false, position})}) {
        driver.Send(event);
        driver.RunFrames(3);
    }
}

}  // namespace dravelin
