/*
 * Builds the kit picker: rays behind a camera view of the preview stand, page dots below and an
 * arrow on either side. The host still has to call SetTeam and choose a kit before an arrow or a
 * swipe can turn to another.
 */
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
    // A step of -1 gives the left arrow a positive x offset and a step of 1 gives the right one a
    // negative, so both sit inward from their edge.
    const auto addArrow = [&](std::string_view art, Align side, int step) {
        return area
            .IconButton(
                art, [&dress, step] { dress.TurnDress(step); }, Tone::Night)
            .Pin(side, {kTouchSize, 64}, {static_cast<float>(-step) * kSmallGap, kMargin})
            .Named(step < 0 ? "PreviousKit" : "NextKit");
    };
    dress.buttonPrev = addArrow(icon::kBack, Align::Left, -1);
    dress.buttonNext = addArrow(icon::kForward, Align::Right, 1);
    return dress;
}

}  // namespace dravelin
