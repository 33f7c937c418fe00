/*
 * Exercises the developer helpers: which of them work only with the debug flag, what the frame
 * rate label shows, and how the settings panels change graphics settings. Most tests put single
 * components on the fixture's bare engine, while the last one boots the whole game through
 * `GameDriver` and clicks its overlay. They share no state, since each one sets the engine values
 * it needs before it steps frames or clicks.
 */
#include "data/profile/game_profile.h"
#include "framework/developer/autoplay.h"
#include "framework/developer/fps_label.h"
#include "framework/developer/fps_limiter.h"
#include "framework/developer/performance_debug.h"
#include "framework/developer/record.h"
#include "framework/developer/runtime_debug.h"
#include "framework_test_base.h"
#include "platform/system/command_line.h"
#include "support/overlay_click.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

using DeveloperTools = FrameworkTest;

TEST_F(DeveloperTools, WorkOnlyInADebugBuild) {
    for (bool debug : {false, true}) {
        Restart();
        // `Restart` replaces the engine, so the flag must be set again in each round, before the
        // managers below are first asked for.
        Engine::Get<CommandLine>().debug = debug;
        MenuManager& menus = CreateMenuCanvas();
        Menu& menu = AddMenu<Menu>(MenuCanvas(menus), "Menu");
        Autoplay& autoplay = *Autoplay::Instance();
        EXPECT_EQ(autoplay.canAutoplayBeEnabled, debug);
        EXPECT_EQ(autoplay.EnableAutoplay(), debug);
        EXPECT_EQ(GameProfile::Instance()->demo, debug) << "its matches play themselves";
        // Without debug the second argument comes back as it is, here true and further down false.
        // With debug the menu's own state decides instead.
        EXPECT_EQ(autoplay.IsMenuInteractable(&menu, true), !debug) << "a closed menu";
        menus.ShowMenu(&menu);
        engine->RunFrames(20);
        EXPECT_EQ(autoplay.IsMenuInteractable(&menu, false), debug);

        GameEngineRecord::Instance()->simulateEditor = true;
        GameEngineRecord::Instance()->StartRecording();
        EXPECT_EQ(GameEngineRecord::Instance()->IsRecording(), debug);

        // The handle turns false when its component is gone, so outside debug the limiter must
        // vanish within one frame.
        const Handle<FPSLimiter> limiter = CreateNode("Limiter").Add<FPSLimiter>();
        engine->RunFrame();
        EXPECT_EQ(static_cast<bool>(limiter), debug);
    }
}

TEST_F(DeveloperTools, TheLabelFollowsThePicturesNotTheLogicFrames) {
    auto& display = CreateNode("FPS").Add<GameEngineFPSDisplay>();
    // 24.5 is rounded down to 24, and 500 stops at 99.
    for (auto [rate, label] : {std::pair{24.5f, "24 fps"}, {500.0f, "99 fps"}}) {
        Engine::Get<Screen>().pictureSeconds = 1 / rate;
        engine->RunFrames(100);
        EXPECT_EQ(display.label(), label);
    }
}

TEST_F(DeveloperTools, ThePerformancePanelCyclesItsSettings) {
    auto& panel = CreateNode("Panel").Add<GameEnginePerformanceDebug>();
    panel.labelShadowCascades = CreateNode("Cascades").Add<Text>();
    Engine::Get<GraphicsSettings>().shadowCascades = 0;
    for (const char* shown : {"Cascades 1", "Cascades 2", "Cascades 4", "Cascades 0"}) {
        panel.OnShadowCascadesClicked();
        EXPECT_EQ(panel.labelShadowCascades->GetText(), shown);
    }
}

TEST(RuntimeDebug, ItsPanelChangesTheQualityWithoutStoringIt) {
    GameDriver game({.game = {.debug = true}});
    ASSERT_TRUE(game.RunUntil([] { return FindComponent<GameEngineRuntimeDebug>() != nullptr; }));
    game.Screenshot();
    ClickOverlay(game, {38, 50});
    ClickOverlay(game, {38, 102});
    EXPECT_EQ(Engine::Get<GraphicsSettings>().Level(), 0);
    // Reading 1 and not the fallback -1 shows that the key is stored and did not follow the
    // running level to 0.
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getInt("GraphicsQuality", -1), 1);
}

}  // namespace
}  // namespace dravelin
