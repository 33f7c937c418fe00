/*
 * Checks the two documents fetched over HTTP, the app config and the patch, against a loopback
 * server that stands in for the remote bucket. A test serves a document, starts or resumes the
 * game, waits for the answers and looks at the loaded values, the log and the save. The config is
 * fetched at each start and, after a success, not again until some time has passed. The patch is
 * also cached on disk, so its values outlast a restart without a download.
 */
#include "framework/config/app_config.h"
#include "framework/config/patch.h"
#include "framework_test_base.h"
#include "platform/system/device.h"
#include "support/loopback_server.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

constexpr char kConfigPath[] = "/appconfig_v1.android.plist";
constexpr char kPatchPath[] = "/patch_v1.plist";

class RemoteDocuments : public FrameworkTest {
protected:
    // Maps the bucket's address to the local server, so the addresses that the game builds stay
    // those of the real bucket.
    void Connect() { Engine::Get<HttpClient>().Route(TheBuild().BucketAddress(), server.Url()); }
    void StartAndAwait() {
        Restart(1min);
        // The route has to be in place before Initialize leads to the first request.
        Connect();
        GameEngine::Initialize();
        AwaitAnswers();
    }
    void ResumeAfter(std::chrono::minutes time) {
        // Resuming is what prompts a new download, so the clock moves on while the game is paused
        // and the pacing sees the whole time at once.
        engine->SetPaused(true);
        Engine::Get<Clock>().Advance(time);
        engine->SetPaused(false);
        AwaitAnswers();
    }
    static std::string Level(int level) {
        return Plist(fmt::format("<key>Level</key><integer>{}</integer>", level));
    }
    static GameEngineAppConfig& Config() { return *GameEngineAppConfig::Instance(); }
    static GameEnginePatch& ThePatch() { return *GameEnginePatch::Instance(); }

    LoopbackServer server;
};

TEST_F(RemoteDocuments, ConfigIsFetchedAtEveryStartAndPacedOnlyAfterASuccess) {
    StartAndAwait();
    EXPECT_TRUE(log.Contains("GameEngineAppConfig: Failed to download appconfig, HTTP status 404"));
    server.Serve(kConfigPath, {Level(1)});
    // One minute is enough here because the failed attempt before it does not count for the
    // pacing.
    ResumeAfter(1min);
    EXPECT_EQ(Config().appConfig.getInt("Level", 0), 1);

    Owner listener;
    int heard = 0;
    GameEngineAppConfig::appConfigDownloadedEvent().Subscribe(listener, [&] { ++heard; });
    // A config is already there, so subscribing calls the listener at once.
    EXPECT_EQ(heard, 1);
    ResumeAfter(59min);
    EXPECT_TRUE(log.Contains("GameEngineAppConfig: don't downloaded appconfig, too early"));
    EXPECT_EQ(heard, 1);
    // 59 and 2 minutes make 61 since the last success, which is long enough, while 59 alone was
    // not.
    ResumeAfter(2min);
    EXPECT_EQ(heard, 2);
    StartAndAwait();
    // The 404, the first success, the fetch after 61 minutes and the one at the new start, which
    // is made although a minute has passed. The attempt that came too early sent nothing.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(RemoteDocuments, TheAddressNamesThePlatformAndTheLocalTime) {
    Engine::Get<Device>().isTelevision = true;
    Engine::Get<Clock>().Advance(250ms);
    EXPECT_EQ(Config().appConfigFile,
              "http://football.storage.dravelin.invalid"
              "/appconfig_v1.androidtv.plist?nocache=1748872800.25");
}

TEST_F(RemoteDocuments, WithoutAServerBothFailInTheNextFrameWithoutALookUp) {
    Engine::Get<HttpClient>().loopbackOnly = false;
    // Asking for the two instances creates them and starts their downloads; the failures arrive
    // with the next frame and not within these calls.
    EXPECT_TRUE(Config().isDownloading && ThePatch().isDownloading);
    engine->RunFrame();
    EXPECT_FALSE(Config().isDownloading || ThePatch().isDownloading);
    EXPECT_FALSE(Config().hasDownloaded || ThePatch().hasDownloaded);
    EXPECT_EQ(log.Count("No server for this address"), 2);
}

TEST_F(RemoteDocuments, TheFirstConfigFixesTheInstallType) {
    const auto priced = [](std::string flag) {
        return Plist("<key>Pricing</key><dict><key>AppIsFreeOnAppStore</key>" + flag + "</dict>");
    };
    // A config without the flag means PAID. The flag counts as true as a boolean or as the text
    // TRUE. The last row has to give PAID, as the check after the loop builds on it.
    for (auto [document, type] : {std::pair{Level(1), "PAID"},
                                  {priced("<true/>"), "FREE"},
                                  {priced("<string>TRUE</string>"), "FREE"},
                                  {priced("<integer>0</integer>"), "PAID"}}) {
        // The type is decided while it is UNKNOWN, so each row has to reset it before its start.
        Save().setString("InstallType", "UNKNOWN");
        server.Serve(kConfigPath, {document});
        StartAndAwait();
        EXPECT_EQ(Save().getString("InstallType", ""), type) << document;
    }
    // The stored type is PAID by now, and a config that says free must not change it.
    server.Serve(kConfigPath, {priced("<true/>")});
    StartAndAwait();
    EXPECT_EQ(GameEngineStorage::Instance()->appFirstInstallType,
              GameEngineStorage::InstallType::PAID);
}

TEST_F(RemoteDocuments, ADownloadedPatchIsAppliedAndCachedUnderItsOwnKey) {
    struct Receiver : Component {
        std::string heard;
        void OnMessage(std::string_view name) override { heard += name; }
    };
    Receiver& receiver = CreateNode("Receiver").Add<Receiver>();
    GameEnginePatch::patchDownloadedDelegate().Subscribe(receiver, [&] { receiver.heard += "!"; });
    server.Serve(kPatchPath, {Level(5)});
    Connect();
    // Holds its own default, 1, and the key under which a patch may override it. The value is
    // looked up on each call, so this one object shows the state before the answer, after it and
    // after the restart.
    const GameEngineSerializablePatchableInt level{1, "Level"};
    EXPECT_EQ(level.value(), 1);
    AwaitAnswers();
    EXPECT_EQ(level.value(), 5);
    // The message to the components comes before the event to the subscribers, and both come once.
    EXPECT_EQ(receiver.heard, "ApplyPatch!");
    EXPECT_FALSE(
        GameEnginePropertyList().LoadFromFile(folder / "patch_v1.plist", TheBuild().saveKey));

    Restart();
    // With downloads turned off, the 5 below can only come from the cached file, and a patch from
    // the cache counts as downloaded.
    TheBuild().IsPatchDownloadSupported = false;
    EXPECT_EQ(level.value(), 5);
    EXPECT_TRUE(ThePatch().hasDownloaded && !ThePatch().isDownloading);
}

// A document past its bounds is refused before it is parsed, as one that does not parse.
TEST_F(RemoteDocuments, ADocumentThatDoesNotParseChangesNothing) {
    std::string many = "<key>Level</key><integer>2</integer>";
    for (int i = 0; i < 30'000; ++i) many += "<key>n</key><true/>";
    struct Case {
        std::string document, reason;
    };
    // Both documents begin with a well-formed Level of 2, so a 2 further down would mean that part
    // of a refused document had been applied.
    for (const Case& c : {Case{Plist("<key>Level</key><integer>2</integer><key>k</key><real/>"),
                               "not a property list"},
                          Case{Plist(many), "too large a property list"}}) {
        SCOPED_TRACE(c.reason);
        server.Serve(kConfigPath, {Level(1)});
        server.Serve(kPatchPath, {Level(1)});
        StartAndAwait();
        GameEnginePatch::Initialize();
        AwaitAnswers();
        const std::string cache = Read(folder / "patch_v1.plist");

        server.Serve(kConfigPath, {c.document});
        server.Serve(kPatchPath, {c.document});
        // Two hours are past the pacing of the config, so the refused document is really
        // requested.
        ResumeAfter(2h);
        EXPECT_TRUE(log.Contains("Failed to download appconfig, " + c.reason));
        EXPECT_EQ(Config().appConfig.getInt("Level", 0), 1);

        StartAndAwait();
        GameEnginePatch::Initialize();
        AwaitAnswers();
        EXPECT_TRUE(log.Contains("Patch: Failed to download patch, " + c.reason));
        // After the new start the values of the patch come from the cache, yet a refused download
        // leaves hasDownloaded false.
        EXPECT_FALSE(Config().hasDownloaded || ThePatch().hasDownloaded ||
                     ThePatch().isDownloading);
        EXPECT_EQ(ThePatch().plist.getInt("Level", 0), 1);
        EXPECT_EQ(Read(folder / "patch_v1.plist"), cache);
    }
}

}  // namespace
}  // namespace dravelin
