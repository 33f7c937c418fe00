#include "match/hud/broadcast_style.h"
#include "match/replay/menu_record.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/slider.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

MenuRecord& BuildMenuRecord(Node& canvas) {
    auto& menu = AddMenu<MenuRecord>(canvas, "MenuRecord");
    Node& controls = AddRect(menu.GetNode(), "Controls").Stretch().GetNode();
    menu.controls = &controls;
    float x = -200;
    const auto button = [&](const char* name, std::function<void()> act) {
        Node& node = broadcast::Bar(controls, name, broadcast::kPanel, Align::Bottom, {72, 48},
                                    {x += 80, 24});
        node.Add<Button>().onClick.Subscribe(menu, std::move(act));
        return node.Get<Button>();
    };
    menu.buttonRewind = button("Rewind", [&menu] { menu.PlayRewind(); });
    menu.buttonPrev = button("Prev", [&menu] { menu.PlaybackPrev(); });
    menu.buttonPlayPause = button("PlayPause", [&menu] { menu.Play(); });
    menu.buttonNext = button("Next", [&menu] { menu.PlaybackNext(); });
    menu.buttonRecord = button("Record", [&menu] { menu.Record(); });
    menu.buttonClose = button("Close", [&menu] { menu.OnCloseClicked(); });
    menu.imageRecordOn = &controls.AddChild("On");
    menu.imageRecordOff = &controls.AddChild("Off");
    menu.imagePause = &controls.AddChild("Pause");
    menu.imagePlay = &controls.AddChild("Play");
    menu.sliderPosition = &AddWidget<Slider>(controls, "Position");
    menu.labelTimeStart = &broadcast::Figure(controls, 20);
    menu.labelTimeEnd = &broadcast::Figure(controls, 20);
    return menu;
}

}  // namespace dravelin
