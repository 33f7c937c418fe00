/*
 * Feeds simulated touches to a developer window and counts how often its handler runs and its
 * button reports a tap, once a raised overlay draw event has woken the GUI.
 */
#include "platform/render/dev_gui.h"

#include <gtest/gtest.h>

#include "platform/input/raw_input.h"
#include "platform/render/overlay.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

TEST(DevGui, SleepsUntilAPictureIsDrawnAndThenTakesTapsAndDrags) {
    Engine engine;
    Owner owner;
    Rect area{{100, 100}, {260, 140}};
    int passes = 0;
    int taps = 0;
    Engine::Get<DevGui>().onPass.Subscribe(owner, [&](DevGui& gui) {
        ++passes;
        // The label changes on every pass, so a touch that spans several frames has to find its
        // button again by something other than the text.
        gui.Window("Test", area, 20, [&] { taps += gui.Button("Pass " + std::to_string(passes)); });
    });
    const auto swipe = [&](Vec2 from, Vec2 to) {
        auto& touches = Engine::Get<RawInput>().touches;
        for (const auto& [phase, at] : {std::pair{TouchPhase::Began, from},
                                        {TouchPhase::Moved, to},
                                        {TouchPhase::Ended, to}}) {
            // Touch positions count y upwards while the window counts it downwards, hence the
            // flip.
            touches = {{.phase = phase, .position = {at.x, Engine::Get<Screen>().size.y - at.y}}};
            engine.RunFrame();
        }
        touches.clear();
        engine.RunFrame();
    };

    engine.RunFrames(3);
    EXPECT_EQ(passes, 0);

    OverlayList list;
    Engine::Get<Overlay>().onDrawOnTop.Raise(list);
    engine.RunFrames(3);
    Engine::Get<Overlay>().onDrawOnTop.Raise(list);
    EXPECT_FALSE(list.indices.empty());

    // y 146 lies past the 140 given as the lower edge, so this tap lands only if the window
    // reaches beyond its given height.
    swipe({180, 146}, {180, 146});
    EXPECT_EQ(taps, 1);
    // The drag moves by (50, 100), which takes the corner from (100, 100) to (150, 200) and must
    // not count as a tap.
    swipe({180, 110}, {230, 210});
    EXPECT_EQ(area.min, Vec2(150, 200));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace dravelin
