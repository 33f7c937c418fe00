/*
 * Checks how a quality level from 0 to 2 is chosen at start, stored in the save, applied to the
 * graphics settings and used to thin out the scene. The stored level decides if it is in range,
 * otherwise the kind of device does. Changing the level notifies subscribers, and the rule
 * components compare it with their own minimum.
 */
#include "framework/graphics/quality_components.h"
#include "framework_test_base.h"
#include "platform/render/graphics_settings.h"
#include "platform/system/device.h"

namespace dravelin {
namespace {

using Quality = FrameworkTest;
using Level = GameEngineQuality::QualityLevel;

TEST_F(Quality, AStoredLevelIsAppliedAndAnythingElseIsChosenByDevice) {
    struct Case {
        int stored;
        bool television;
        int level;
    };
    // -1, 3 and -9 are out of range, so the device decides: 2 for a television, 1 otherwise. A
    // stored 0 is valid and holds even on a television.
    for (Case c : {Case{-1, false, 1}, {-1, true, 2}, {0, true, 0}, {3, false, 1}, {-9, true, 2}}) {
        Save().setInt("GraphicsQuality", c.stored);
        Restart();
        Engine::Get<Device>().isTelevision = c.television;
        GameEngineQuality::Initialize();
        EXPECT_EQ(Engine::Get<GraphicsSettings>().Level(), c.level) << c.stored;
        EXPECT_EQ(Save().getInt("GraphicsQuality", -1), c.level);
    }
}

TEST_F(Quality, EachLevelChangesTheDrawing) {
    GameEngineQuality& quality = *GameEngineQuality::Instance();
    const GraphicsSettings& graphics = Engine::Get<GraphicsSettings>();
    quality.lightingShaderName = "Lit";
    std::vector<Shadows> shadows;
    GameEngineQuality::OnQualityChanged().Subscribe(quality,
                                                    [&] { shadows.push_back(graphics.shadows); });
    // 99 is limited to 2, and the next step wraps round to 0 and then goes to 1. The callback
    // reads the shadows while it is notified, so the settings have to be applied before the event:
    // Soft, Off, Hard for 2, 0, 1.
    quality.SetQualityLevel(99);
    EXPECT_EQ(Save().getInt("GraphicsQuality", -1), 2);
    quality.NextQualityLevel();
    EXPECT_EQ(graphics.DetailOf(Shader::Lit), 0);
    quality.NextQualityLevel();
    EXPECT_EQ(shadows, (std::vector{Shadows::Soft, Shadows::Off, Shadows::Hard}));
}

TEST_F(Quality, ComponentsThinTheSceneOutsideTheirRange) {
    GameEngineQuality::Instance()->SetQualityLevel(Level::Low);
    // Returns a handle because the rule may destroy the node, after which the handle tests false.
    // The fields are set in the fill function so that they are in place when the rule acts.
    const auto make = [](Level minimum, bool justDisable) -> Handle<Node> {
        const auto fill = [=](Node& node) {
            auto& rule = node.Add<GameEngineDestroyObjectOnQuality>();
            rule.minimumQualityLevel = minimum;
            rule.justDisable = justDisable;
        };
        return Instantiate(fill, "Flags");
    };
    EXPECT_TRUE(make(Level::Low, false)->IsActive());
    EXPECT_FALSE(make(Level::Medium, true)->IsActive());
    EXPECT_FALSE(make(Level::Medium, false));

    Handle<Component> effect;
    Build([&] {
        auto& rule = CreateNode("Effects").Add<GameEngineDestroyComponentsOnQuality>();
        rule.minimumQualityLevel = Level::High;
        // The empty entry must be skipped without keeping the component after it from being
        // destroyed.
        rule.components = {nullptr, effect = rule.GetNode().Add<Component>()};
    });
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace dravelin
