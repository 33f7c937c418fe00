/*
 * Starts the whole game through the driver and checks what holds after boot: the menu scene, the
 * screenshot size, the device id and the clock.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene_loader.h"
#include "platform/system/device.h"
#include "support/game_driver.h"
#include "support/log_capture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

TEST(Boot, ReachesTheMenuWithoutAnErrorAndDrawsItAtAnySize) {
    // Declared before the driver, so that errors logged while the game starts are captured too.
    const LogCapture log;
    GameDriver game;
    EXPECT_TRUE(game.RunUntil([] { return Engine::Get<SceneLoader>().CurrentScene() == "Menu"; }));
    EXPECT_EQ(game.Screenshot().size, Vec2i(1136, 640));
    game.Resize({1024, 768});
    EXPECT_EQ(game.Screenshot().size, Vec2i(1024, 768));
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST(Boot, ARestartKeepsTheDeviceAndTheTimeOfDay) {
    GameDriver game;
    const std::string id = Engine::Get<Device>().UniqueId("server");
    game.RunFrames(58);
    game.LeaveFor(1h);
    game.Restart();
    game.RunFrames(59);
    EXPECT_EQ(Engine::Get<Device>().UniqueId("server"), id);
    // An exact comparison: changing either frame count above moves the expected two seconds.
    EXPECT_EQ(Engine::Get<Clock>().UtcNow(), DriverOptions().startTime + 1h + 2s);
}

}  // namespace
}  // namespace dravelin
