#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/helpers/math.h"
#include "platform/canvas/graphics/image.h"

namespace dravelin {

/// A design aid that shows a phone's frame and safe area. In the game it removes itself as soon as
/// it is created, so `Instance` answers null.
class GameEngineDeviceSimulation : public GameEngineSingleton<GameEngineDeviceSimulation> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineDeviceSimulation"};

    enum class DeviceSimulation { None, iPhoneX };

    std::vector<Handle<Image>> images;
    Handle<Image> imageDeviceIPhoneX;
    SizedRect safeAreaIPhoneX;
    Vec2 safeAreaTopLeft;
    Vec2 safeAreaBottomRight;
    DeviceSimulation deviceSimulation = DeviceSimulation::None;
    DeviceSimulation currentDeviceSimulation = DeviceSimulation::None;

    void OnCreate() override { GetNode().Destroy(); }
    void OnFrame() override;
};

}  // namespace dravelin
