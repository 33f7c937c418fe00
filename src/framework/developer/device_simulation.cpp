/*
 * Compares the wanted device with the one last applied on each frame and, when they differ, swaps
 * the visible frame picture and the safe area.
 */
#include "framework/developer/device_simulation.h"

namespace dravelin {

void GameEngineDeviceSimulation::OnFrame() {
    if (deviceSimulation == currentDeviceSimulation) return;
    for (const Handle<Image>& frame : images) {
        if (frame) frame->GetNode().SetActive(false);
    }
    const bool simulates = deviceSimulation == DeviceSimulation::iPhoneX;
    if (simulates && imageDeviceIPhoneX) imageDeviceIPhoneX->GetNode().SetActive(true);
    const SizedRect area = simulates ? safeAreaIPhoneX : SizedRect{};
    safeAreaTopLeft = {area.x, area.y};
    safeAreaBottomRight = {area.width, area.height};
    // Remembering the applied choice lets later frames return at once.
    currentDeviceSimulation = deviceSimulation;
}

}  // namespace dravelin
