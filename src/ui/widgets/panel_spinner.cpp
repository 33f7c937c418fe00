/*
 * Turns a busy panel's image a little further on each frame.
 */
#include "ui/widgets/panel_spinner.h"

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

void TurnAsSpinner(Node& node) {
    const Quat turn = FromAxisAngle(kForward, -360 * Time::Delta(TimeBase::Unscaled));
    // Each frame builds on the last rotation, so normalizing keeps rounding errors from piling up.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * turn));
}

void GameEnginePanelSpinner::OnFrame() { TurnAsSpinner(image->GetNode()); }

}  // namespace dravelin
