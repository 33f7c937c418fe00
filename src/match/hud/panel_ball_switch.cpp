/*
 * Scrolls the texture each frame, wrapping the offset into 0 to 1 so that it never grows.
 */
#include "match/hud/panel_ball_switch.h"

#include "platform/canvas/graphics/image.h"

namespace dravelin {

void HUDPanelBallSwitch::OnFrame() {
    offset = glm::fract(offset + offsetSpeed * Time::Delta());
    Image& image = *GetNode().Get<Image>();
    // An image of 224 by 36 shows 224 / 36, about 6.2 tiles across and one down.
    image.SetRegion({offset, offset + image.GetRect().Size() / image.GetRect().Height()});
}

}  // namespace dravelin
