#include "menus/pickers/change_dress.h"
#include "platform/canvas/graphics/camera_view.h"
#include "platform/render/camera.h"

namespace dravelin {

using namespace theme;

Element<ChangeDress> AddChangeDress(Box parent) {
    constexpr float kDotsHeight = 20;
    const Area area = parent.Stack().Named("ChangeDress");
    auto& dress = area.node().Add<ChangeDress>();
    dress.stand = PreviewStand::Create();
    area.Art(picture::kRays).Stretch({.bottom = kDotsHeight});
    area.View(*dress.stand->camera).Stretch({.bottom = kDotsHeight})->catchesPointer = true;
    const Area dots = area.Row(kSmallGap).Centered().Dock(Align::Bottom, kDotsHeight);
    dress.scrollIndicators = dots.node().Add<GameEngineScrollIndicators>();
    dress.selectable =
        area.Stepper([&dress](int step) { dress.TurnDress(step); }, Box::Arrows::Yes);
    return dress;
}

}  // namespace dravelin
