/*
 * Covers the root object and what hangs on it: the startup order of the managers, its screen and
 * location events, and the choice and reading of the build configuration. It also checks how the
 * kind of device and downloaded title data switch features on or off, and how the camera adapts to
 * the screen. Most tests use the fixture's bare engine and set device, build or command line
 * values before asking a manager for its answer. The last one boots the full game against a
 * loopback server.
 */
#include <gmock/gmock.h>

#include "account/player_account.h"
#include "framework/config/app_config.h"
#include "framework/config/device.h"
#include "framework/config/patch.h"
#include "framework/graphics/camera.h"
#include "framework_test_base.h"
#include "platform/formats/json.h"
#include "platform/system/command_line.h"
#include "platform/system/device.h"
#include "support/game_driver.h"
#include "support/loopback_server.h"

namespace dravelin {
namespace {

using Root = FrameworkTest;

// The names are compared in sequence, so adding, removing or moving a manager in the startup has
// to be matched in this list.
TEST_F(Root, StartsTheManagersInOrder) {
    GameEngine::Initialize();
    std::vector<std::string> names;
    for (const Node* node : SceneRoot().Children()) names.push_back(node->name);
    EXPECT_THAT(
        names, testing::ElementsAre("GameEngine", "GameProfile", "Items", "GameEngineAnalytics",
                                    "GameEngineAppConfig", "GameEngineDevice", "GameEngineStorage",
                                    "GameEngineServices", "GameEngineQuality", "GameEngineAds",
                                    "GameEngineGameCenter", "GameEngineNewsfeed", "GameEngineAudio",
                                    "GameEngineInput", "GameEngineRecord"));
    EXPECT_TRUE(Engine::Get<Screen>().keepAwake);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Root, AnnouncesScreenChangesOncePerCheckAlsoWhilePaused) {
    GameEngine::Initialize();
    // With the time scale at 0, a check that counted scaled time would never come round.
    Time::SetScale(0);
    Owner listener;
    int changes = 0;
    GameEngine::screenPropertiesChanged().Subscribe(listener, [&] { ++changes; });
    // Sets one width per frame and then holds the last one. Twelve frames leave time for a check
    // after the final change.
    const auto resizeThrough = [&](std::initializer_list<int> widths) {
        for (int frame = 0; frame < 12; ++frame) {
            if (frame < std::ssize(widths)) Engine::Get<Screen>().size.x = widths.begin()[frame];
            engine->RunFrame();
        }
    };
    // The width passes through 800 but ends at 1136, which counts as no change.
    resizeThrough({800, 1136});
    EXPECT_EQ(changes, 0);
    // Four widths in four frames lie within one check and give a single notice.
    resizeThrough({900, 1000, 1100, 1200});
    EXPECT_EQ(changes, 1);
}

TEST_F(Root, AnnouncesEveryLocationEvenTheSame) {
    Owner listener;
    std::vector<std::string> heard;
    GameEngine::locationChangedEvent().Subscribe(
        listener, [&](const std::string& location) { heard.push_back(location); });
    GameEngine::Instance()->SetLocation("Game");
    GameEngine::Instance()->SetLocation("Game");
    EXPECT_THAT(heard, testing::ElementsAre("Game", "Game"));
}

TEST_F(Root, KeepsLookingForAMissingConfiguration) {
    Engine::Get<CommandLine>().debug = true;
    std::string& active = GameEngineBuildSettings::getTemplate().activeConfigurationName;
    // Keeps the shipped name so that it can be put back below. The name "debug" finds nothing,
    // although a configuration called "Debug" exists.
    const std::string shipped = std::exchange(active, "debug");
    EXPECT_EQ(GameEngine::buildConfiguration(), nullptr);
    EXPECT_TRUE(log.Contains("No configuration active or missing. Built with: 'debug'"));
    EXPECT_THROW(GameEngine::RequireBuildConfiguration(), ContentError);

    // A failed lookup is not remembered: once the name is right again, the next call succeeds
    // without a restart.
    active = shipped;
    EXPECT_EQ(TheBuild().configurationName, "Debug");
    EXPECT_EQ(TheBuild().appName, "Dravelin Football");
}

TEST_F(Root, RefusesAConfigurationWithAMisspeltFlagOrAKeyThatCannotSave) {
    const Json shared = ReadContentJson(GameEngineBuildSettings::kFile).at("shared");
    const auto read = [&shared](const char* own) {
        return GameEngineBuildSettings::ReadConfiguration(shared, Json::parse(own));
    };
    // Shows first that `read` accepts a correct flag, so the throws below come from the one bad
    // entry in each text.
    EXPECT_FALSE(read(R"({"IsTouchSupported": false})").IsTouchSupported);
    // In turn: a flag name with a letter missing, a save key that is too short, an empty patch key
    // and an unknown build target.
    for (const char* own : {R"({"IsTouchSuported": true})", R"({"saveKey": "short"})",
                            R"({"patchKey": ""})", R"({"buildTarget": "Toaster"})"}) {
        EXPECT_THROW(read(own), std::invalid_argument) << own;
    }
}

TEST_F(Root, ATelevisionLosesThePointerFeaturesUnlessTheBuildIsForAmazon) {
    using Target = GameEngineBuildConfiguration::BrenvoltixBuildTarget;
    struct Case {
        bool television;
        Target target;
        std::string platform;
    };
    // A television is "androidtv" and loses touch and keyboard, but with `Target::Amazon` it
    // counts as plain "android" and keeps both. Patch downloads stay on in all three cases.
    for (const Case& c : {Case{false, Target::Android, "android"},
                          {true, Target::Android, "androidtv"},
                          {true, Target::Amazon, "android"}}) {
        // A fresh engine lets `GameEngineDevice` be created after the device and the target are
        // set.
        Restart();
        Engine::Get<Device>().isTelevision = c.television;
        TheBuild().buildTarget = c.target;
        EXPECT_EQ(GameEngineDevice::Instance()->platformName, c.platform);
        EXPECT_EQ(TheBuild().touchSupported(), c.platform == "android");
        EXPECT_EQ(TheBuild().keyboardSupported(), c.platform == "android");
        EXPECT_TRUE(TheBuild().supportsPatchDownload());
    }
}

TEST_F(Root, TitleDataForcesTheSocialNetworkForItsKindOfDeviceAndOnWins) {
    // While this optional is empty, the flag of the build alone decides.
    auto& forced = PlayerAccount::Instance()->titleData.GameConfiguration;
    TheBuild().IsFacebookSDKSupported = true;
    EXPECT_TRUE(TheBuild().isFacebookSDKSupported());
    forced.emplace().ForceFacebookSDKDisable = true;
    // This device is no television, so the television's own flag does not lift the general
    // disable.
    forced->ForceFacebookSDKAndroidTVEnable = true;
    EXPECT_FALSE(TheBuild().isFacebookSDKSupported());
    // Disable is still set here, so with both flags present enable wins.
    forced->ForceFacebookSDKEnable = true;
    EXPECT_TRUE(TheBuild().isFacebookSDKSupported());
}

TEST_F(Root, ANarrowerScreenWidensTheVerticalFieldOfView) {
    Camera& camera = CreateNode("Camera").Add<Camera>();
    Engine::Get<Screen>().size = {1024, 768};
    // The call gets no camera, yet the one created above changes, so the update finds it by
    // itself.
    GameEngineCamera::Instance()->UpdateCameraFOV_VerticalMinus(nullptr);
    EXPECT_NEAR(camera.fieldOfView, 75.09f, 0.01f);
}

TEST(Boot, FetchesBothDocumentsFromTheServerItIsGiven) {
    LoopbackServer server;
    server.Serve("/files/appconfig_v1.android.plist", {"<plist><dict/></plist>"});
    server.Serve("/files/patch_v1.plist", {"<plist><dict/></plist>"});
    GameDriver game({.game = {.serverUrl = server.Url("/")}});
    EXPECT_TRUE(game.RunUntil([] {
        // `IsAwake` comes first because `Instance` would create the manager, and the test must see
        // the boot do that.
        return GameEngineAppConfig::IsAwake() && GameEngineAppConfig::Instance()->hasDownloaded &&
               GameEnginePatch::IsAwake() && GameEnginePatch::Instance()->hasDownloaded;
    }));
}

}  // namespace
}  // namespace dravelin
