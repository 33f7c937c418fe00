/*
 * Puts the game's platform singletons before scripted game services and a counting review prompt,
 * then checks what reaches them and what comes back as events, log lines and stored flags. Both
 * are installed in the driver's prepare step, and the fixture's accessors cast them back to their
 * own types. Score requests wait in a list until a test answers them in the order it likes,
 * profile lookups are answered at once, and review steps are posted to a queue and need frames to
 * pass. Push messages are read back through a backend spy.
 */
#include "account/account_fixture.h"
#include "account/services/game_center.h"
#include "account/services/push_notification.h"
#include "account/services/services.h"
#include "account/services/sharing.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "platform/formats/picture.h"
#include "platform/services/game_services.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Game services with a signed-in player, whose score requests wait to be answered by the test.
class ScriptedGameServices : public GameServices {
public:
    // One score request with its unanswered callback. Entries stay in the list after being
    // answered, so an index names a request by its order throughout a test.
    struct Load {
        Collection collection;
        Start start;
        int rows;
        OnScores answer;
    };

    bool IsSignedIn() const override { return signedIn; }
    void ReportProgress(const std::string& id, double percent) override {
        progress.emplace_back(id, percent);
    }
    void LoadScores(const Owner&, const std::string&, Collection collection, Start start, int rows,
                    OnScores onScores) override {
        loads.push_back({collection, start, rows, std::move(onScores)});
    }
    // Answers before it returns, so the caller's handler runs inside this call. The names are made
    // from the ids, which lets a test tell a looked-up name from a missing one.
    void LoadProfiles(const Owner&, const std::vector<std::string>& ids,
                      OnProfiles onProfiles) override {
        std::vector<Profile> profiles;
        for (const std::string& id : ids) profiles.push_back({id, "Name of " + id});
        askedForProfiles.push_back(ids);
        onProfiles(profiles);
    }

    bool signedIn = true;
    std::vector<Load> loads;
    std::vector<std::vector<std::string>> askedForProfiles;
    std::vector<std::pair<std::string, double>> progress;
};

/// A review prompt that launches whenever it is asked.
class CountingReviewPrompt : public ReviewPrompt {
public:
    void RequestReviewFlow(const Owner& owner, OnInfo onInfo) override {
        ++requests;
        // Posted instead of called, so that the flow is still under way when the request returns.
        // The callback is copied into the job because it outlives this call.
        Engine::Get<AnswerQueue>().Post(owner, [onInfo] { onInfo(Info{"flow"}); });
    }
    void LaunchReviewFlow(const Owner& owner, const Info&, OnLaunched onDone) override {
        ++launches;
        Engine::Get<AnswerQueue>().Post(owner, [onDone] { onDone(true); });
    }
    int requests = 0, launches = 0;
};

DriverOptions WithScriptedPlatform() {
    DriverOptions options;
    options.prepare = [] {
        Engine::Install<GameServices>(std::make_unique<ScriptedGameServices>());
        Engine::Install<ReviewPrompt>(std::make_unique<CountingReviewPrompt>());
    };
    return options;
}

class PlatformServices : public AccountTest {
protected:
    PlatformServices() : AccountTest(WithScriptedPlatform()) {}

    static ScriptedGameServices& Platform() {
        // The cast is unchecked and holds because the fixture's constructor passes the options
        // that install this very type.
        return static_cast<ScriptedGameServices&>(Engine::Get<GameServices>());
    }
    static CountingReviewPrompt& Review() {
        return static_cast<CountingReviewPrompt&>(Engine::Get<ReviewPrompt>());
    }
    static GameEngineGameCenter& Center() { return *GameEngineGameCenter::Instance(); }
    // Puts each entry into one string in the order the game centre lists them, so that a single
    // comparison covers rank, id, name, score and sorting.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& score : Center().GetLeaderboardScores()) {
            rows.push_back(
                fmt::format("{}. {} {} {}", score.rank, score.userID, score.userName, score.score));
        }
        return rows;
    }
};

TEST_F(PlatformServices, WithoutASignedInPlayerTheGameServicesDoNothing) {
    Platform().signedIn = false;
    // Success and failure handlers write to the same list, so the final comparison also shows that
    // no success was reported and that the two errors came in order. The achievement has no
    // handler and is simply not passed on.
    std::vector<std::string> heard;
    Center().GetGooglePlayAccessToken([&](const std::string& code) { heard.push_back(code); },
                                      [&](const std::string& error) { heard.push_back(error); });
    Center().Authenticate([&] { heard.push_back("in"); },
                          [&](const std::string& error) { heard.push_back(error); });
    Center().UnlockAchievement("Champion");
    game.RunFrames(3);
    EXPECT_THAT(heard,
                ElementsAre("GooglePlayAccessToken: Not singed in", "Google Play login cancelled"));
    EXPECT_THAT(Platform().progress, IsEmpty());
    EXPECT_EQ(Center().GetLocalPlayerName(), "");
}

TEST_F(PlatformServices, ConfiguredIndexesReachTheirIdsAndOthersOnlyWarn) {
    auto& build = GameEngine::RequireBuildConfiguration();
    // Two ways of being unset: achievement index 1 exists but is empty, while leaderboard index 1
    // lies past the end. Both end in a warning.
    build.achievements = {"FirstGoal", ""};
    build.leaderboards = {"Goals"};
    int finished = 0;
    GameEngineGameCenter::OnSubmitScoreFinished().Subscribe(*this, [&] { ++finished; });
    LogCapture log;
    Center().UnlockAchievement(0);
    Center().UnlockAchievement(1);
    // The score comes first and the leaderboard index second, so this one asks for the missing
    // board and the next for "Goals".
    Center().SubmitScore(12, 1);
    Center().SubmitScore(12, 0);
    game.RunFrames(3);
    EXPECT_THAT(Platform().progress, ElementsAre(std::pair<std::string, double>("FirstGoal", 100)));
    EXPECT_TRUE(log.Contains("GameEngineGameCenter: Can't unlock achievement index 1, not set"));
    EXPECT_TRUE(log.Contains("GameEngineGameCenter: Can't submit to leaderboard index 1, not set"));
    EXPECT_EQ(finished, 1) << "a failed report still ends";
}

TEST_F(PlatformServices, ALeaderboardListsEachPlayerOnceByRankWithTheirNames) {
    using S = GameServices::Score;
    int changes = 0;
    GameEngineGameCenter::OnLeaderboardScoresChanged().Subscribe(*this, [&] { ++changes; });
    // Asks for ten top rows, no friends' rows and five around the player. A count of zero sends no
    // request, so two go out, the one around the player first.
    Center().LoadLeaderboardScores("Goals", 10, 0, 5);
    ASSERT_THAT(Platform().loads, SizeIs(2));
    EXPECT_EQ(Platform().loads[0].start, GameServices::Start::PlayerCentered);
    EXPECT_EQ(Platform().loads[0].rows, 5);
    EXPECT_EQ(Platform().loads[1].start, GameServices::Start::TopScores);
    EXPECT_EQ(Platform().loads[1].rows, 10);

    // Ann comes in both answers, with 38 and then 99, and the first one stays. The top player
    // arrives last and is still listed first, since rows are sorted by rank.
    Platform().loads[0].answer({S{7, "me", 40}, S{8, "ann", 38}});
    Platform().loads[1].answer({S{1, "top", 90}, S{8, "ann", 99}});
    EXPECT_THAT(Rows(), ElementsAre("1. top Name of top 90", "7. me Name of me 40",
                                    "8. ann Name of ann 38"));
    // The second lookup asks for the new player alone, as the other names are known by then.
    EXPECT_THAT(Platform().askedForProfiles.back(), ElementsAre("top"));
    EXPECT_EQ(changes, 4) << "after each answer and each name lookup";

    // A new load replaces the old one. The late answer to request 0 adds no row and raises no
    // event, so the count is still 4 when the empty answer to request 2 makes it 5; with no
    // players there is no name lookup to add another.
    Center().LoadLeaderboardScores("Goals", 0, 3, 0);
    Platform().loads[0].answer({S{9, "late", 1}});
    EXPECT_THAT(Rows(), IsEmpty()) << "an answer to the last load but one is dropped";
    Platform().loads[2].answer({});
    EXPECT_EQ(Platform().loads[2].collection, GameServices::Collection::Social);
    EXPECT_EQ(changes, 5);
}

TEST_F(PlatformServices, TheRatingPromptWaitsADayAndComesOncePerVersion) {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    const UtcTime now = Engine::Get<Clock>().UtcNow();
    // 23 and 25 hours lie on either side of the day's wait. The first must leave the flag unset,
    // or the version would have used up its prompt without showing it.
    storage.installVersionDateUTC = now - 23h;
    GameEngine::Instance()->AskToRateApp(false);
    game.RunFrames(5);
    EXPECT_FALSE(storage.plist.getBool(GameEngineServices::kRateDoneVersionKey, false));
    EXPECT_EQ(Review().requests, 0);

    storage.installVersionDateUTC = now - 25h;
    GameEngine::Instance()->AskToRateApp(false);
    // Checked before a frame has run, while the review request is still to be answered.
    EXPECT_TRUE(storage.plist.getBool(GameEngineServices::kRateDoneVersionKey, false))
        << "marked before anything shows";
    game.RunFrames(5);
    // The flag alone stops this second attempt, so the counts below stay at one.
    GameEngine::Instance()->AskToRateApp(false);
    game.RunFrames(5);
    EXPECT_EQ(Review().requests, 1);
    EXPECT_EQ(Review().launches, 1);

    game.Restart();
    // Fetches the storage again after the restart, so that the flag comes from what was saved and
    // not from the reference taken before.
    EXPECT_TRUE(GameEngineStorage::Instance()->plist.getBool(
        GameEngineServices::kRateDoneVersionKey, false))
        << "saved at once";
}

TEST_F(PlatformServices, AReviewFlowUnderWayIsNotStartedAgain) {
    std::vector<bool> done;
    GameEngineServices& services = *GameEngineServices::Instance();
    services.ShowRateBoxNative([&](bool ok) { done.push_back(ok); });
    // No frame has passed, so the first flow is still waiting for its answer. This call is dropped
    // together with its handler, which is why one result is heard and not two.
    services.ShowRateBoxNative([&](bool ok) { done.push_back(ok); });
    game.RunFrames(6);
    EXPECT_THAT(done, ElementsAre(true));
    EXPECT_EQ(Review().requests, 1);
}

TEST_F(PlatformServices, PushMessagesAndSharedPicturesGoWhereTheyShould) {
    LogInQuietly();
    GameEnginePushNotification::Instance()->SendPushNotification("friend", "Ann wants to play!");
    game.RunFrames(3);
    AwaitBackend(game);
    ASSERT_THAT(Spy().FieldsOf("SendPushNotification"), SizeIs(1));
    const Json sent = Spy().FieldsOf("SendPushNotification")[0];
    EXPECT_EQ(sent["OtherPlayerID"], "friend");
    EXPECT_EQ(sent["Message"], "Ann wants to play!");
    GameEnginePushNotification& push = *GameEnginePushNotification::Instance();
    EXPECT_FALSE(push.ArePushNotificationEnabled());
    // Relinking here, before push is enabled and a token is set, must send nothing. The single
    // registration found further down covers both calls.
    push.RelinkPlayerAccount();
    GameEngine::RequireBuildConfiguration().IsPushNotificationSupported = true;
    push.RegisterPushNotifications();
    EXPECT_TRUE(push.pushNotificationsEnabled);
    // Set by hand, since registering here only switches the feature on.
    push.token = "device";
    LogCapture log;
    push.RelinkPlayerAccount();
    game.RunFrames(3);
    AwaitBackend(game);
    ASSERT_THAT(Spy().FieldsOf("RegisterPushToken"), SizeIs(1)) << "only with a token";
    EXPECT_EQ(Spy().FieldsOf("RegisterPushToken")[0]["DeviceToken"], "device");
    EXPECT_FALSE(log.Contains("Failed to enable push notifications"));

    Picture picture(Vec2i(4, 2));
    // In a picture four pixels wide, index 5 is the second pixel of the second row. One red pixel
    // off the centre shows whether the file keeps the order of rows and columns: with the rows
    // flipped it would come back at index 1.
    picture.pixels[5] = {255, 0, 0, 255};
    GameEngineSharing::Instance()->ShareTexture2D("Look", "My team", picture);
    const auto file = ReadFile(GameEngineStorage::GetInternalStoragePath("shareImage.png"));
    ASSERT_TRUE(file);
    const std::optional<Picture> shared = DecodePicture(*file);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->size, Vec2i(4, 2));
    EXPECT_EQ(shared->pixels[5], picture.pixels[5]);
}

}  // namespace
}  // namespace dravelin
