#include "economy/ads/ads.h"

#include "account/account_fixture.h"
#include "economy/ads/ads_adapter_video_ads.h"
#include "economy/ads/house_advert.h"
#include "economy/ads/video_ad_network.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "platform/audio/audio.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/events/selection.h"
#include "platform/scene/scene.h"
#include "support/canvas_search.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Result = GameEngineAdsRewardedVideoResult;

/// The game's own network, which can be told to fail as another network might.
class ScriptedNetwork : public VideoAdNetwork {
public:
    enum class Fault { None, LoadFails, LoadNeverEnds, ShowFails };
    Fault fault = Fault::None;
    int loads = 0;

    void Load(const std::string& unit, const Owner& owner, VideoAdListener& listener) override {
        // Counts failed requests too, as it comes before the fault is looked at. With
        // LoadNeverEnds the listener hears nothing at all, so only a time limit of the game can
        // end the wait.
        ++loads;
        if (fault == Fault::LoadNeverEnds) return;
        if (fault != Fault::LoadFails)
            return VideoAdNetwork::Load(std::move(unit), owner, listener);
        Tell(owner, listener, [unit](VideoAdListener& heard) {
            heard.OnAdFailedToLoad(unit, VideoAdListener::LoadError::NoFill, "No fill");
        });
    }
    // Loading works under ShowFails, so this error reaches the game only after an advert was
    // ready.
    void Show(std::string unit, const Owner& owner, VideoAdListener& listener) override {
        if (fault != Fault::ShowFails)
            return VideoAdNetwork::Show(std::move(unit), owner, listener);
        Tell(owner, listener, [unit](VideoAdListener& heard) {
            heard.OnShowFailure(unit, VideoAdListener::ShowError::Internal, "Broken player");
        });
    }
};

class Adverts : public AccountTest {
protected:
    // Leaves a logged-in player, a menu on screen and an empty list of sent calls, so a test sees
    // only what it causes itself. The counts of shown and hidden adverts come from the two events.
    Adverts() : AccountTest(WithScriptedNetwork()) {
        LogInQuietly();
        MenuManager& menus = CreateMenuCanvas();
        game.RunFrames();
        const auto build = [](Node& node) { MakeMenu<Menu>(node, MenuMotion::Page); };
        host = Instantiate(build, "Host", &MenuCanvas(menus)).Get<Menu>();
        menus.ShowMenu(host.Get());
        GameEngineAds::OnShowInterstitial().Subscribe(*this, [this] { ++shown; });
        GameEngineAds::OnHideInterstitial().Subscribe(*this, [this] { ++hidden; });
        game.RunSeconds(0.5f);
        Spy().sent.clear();
    }

    // Static because the base constructor needs the options before this object exists. The network
    // is installed through prepare, and the cast in Network holds only because of that.
    static DriverOptions WithScriptedNetwork() {
        DriverOptions options;
        options.prepare = [] {
            Engine::Install<VideoAdNetwork>(std::make_unique<ScriptedNetwork>());
        };
        return options;
    }
    static ScriptedNetwork& Network() {
        return static_cast<ScriptedNetwork&>(Engine::Get<VideoAdNetwork>());
    }
    static GameEngineAds& Ads() { return *GameEngineAds::Instance(); }
    // Searched anew on each call, since the canvas goes away with the advert. Null means that none
    // is showing.
    static HouseAdvert* Advert() {
        Node* canvas = FindNode("CanvasAdvert");
        return canvas ? canvas->Get<HouseAdvert>() : nullptr;
    }

    void StartNetwork() {
        Ads().InitializeAdapter();
        game.RunFrames(2);
    }
    /// Asks for a rewarded video for the shop, and notes how it ends.
    void AskForVideo() {
        Ads().ShowRewardedVideo(
            *host, "Shop", [this] { ++rewards; },
            [this](Result result, const GameEnginePlayerAccountErrorExecuteServerScript* error) {
                results.push_back(result);
                hadError = error != nullptr;
            });
    }
    // A failed assertion leaves only this function and not the test that called it. A caller that
    // must stop wraps the call in ASSERT_NO_FATAL_FAILURE.
    void AwaitAdvert() {
        ASSERT_TRUE(game.RunUntil([] { return Advert() != nullptr; })) << "no advert showed";
    }

    Handle<Menu> host;
    // Results and counts add up over a test, whereas hadError tells only about the last answer.
    std::vector<Result> results;
    int rewards = 0, shown = 0, hidden = 0;
    bool hadError = false;
};

TEST_F(Adverts, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    StartNetwork();
    AskForVideo();
    AwaitAdvert();
    EXPECT_TRUE(host->IsSpinnerActive()) << "the screen waits under the advert";
    game.RunFrames(2);
    EXPECT_EQ(shown, 1);
    // After 2 seconds the advert is not over. Closing it must neither run the reward callback nor
    // tell the backend of a watched video, but the hide event and the end of the spinner come as
    // after a full one.
    game.RunSeconds(2);
    game.Tap("CLOSE");
    game.RunFrames(3);
    AwaitBackend(game);
    EXPECT_THAT(results, ElementsAre(Result::Aborted));
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(Spy().Names(), Not(Contains("RewardedVideoWatched")));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(host->IsSpinnerActive());

    AskForVideo();
    AwaitAdvert();
    EXPECT_TRUE(game.Shows("REWARD IN 5"));
    game.RunSeconds(HouseAdvert::kSeconds + 0.2f);
    AwaitBackend(game);
    EXPECT_EQ(Advert(), nullptr);
    EXPECT_THAT(results, ElementsAre(Result::Aborted, Result::Finished));
    EXPECT_EQ(rewards, 1);
    ASSERT_THAT(Spy().FieldsOf("RewardedVideoWatched"), testing::SizeIs(1));
    EXPECT_EQ(Spy().FieldsOf("RewardedVideoWatched")[0]["Tag"], "Shop");
    EXPECT_FALSE(host->IsSpinnerActive());
    EXPECT_EQ(hidden, 2);
}

TEST_F(Adverts, AVideoThatCannotBeHadEndsAsNoVideoAndTheSpinnerGoes) {
    struct Case {
        ScriptedNetwork::Fault fault;
        float seconds;
    };
    using F = ScriptedNetwork::Fault;
    StartNetwork();
    // The load that never ends gets 5.5 seconds because it has to run into a time limit, while the
    // other two faults are reported within a second.
    for (const Case c : {Case{F::LoadFails, 1}, {F::ShowFails, 1}, {F::LoadNeverEnds, 5.5f}}) {
        results.clear();
        Network().fault = c.fault;
        AskForVideo();
        game.RunSeconds(c.seconds);
        EXPECT_THAT(results, ElementsAre(Result::NoVideo)) << static_cast<int>(c.fault);
        EXPECT_TRUE(game.Shows(GameEngineAds::kNoVideoText));
        // The result is there before the notice has run its time, so the spinner is checked only
        // after that.
        game.RunSeconds(GameEngineAds::kNoVideoSeconds + 0.1f);
        EXPECT_FALSE(host->IsSpinnerActive()) << static_cast<int>(c.fault);
        EXPECT_FALSE(Ads().IsRewardedVideoPending());
    }
    Network().fault = F::None;
    results.clear();
    AskForVideo();
    AwaitAdvert();
    game.RunSeconds(HouseAdvert::kSeconds + 0.2f);
    AwaitBackend(game);
    EXPECT_THAT(results, ElementsAre(Result::Finished)) << "a failed advert is loaded afresh";
    EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, TheBackendDecidesWhetherThereIsAVideo) {
    StartNetwork();
    // The flag arrives as the text True and counts as an ordinary answer: no video, but no error
    // either.
    Spy().Return("RequestRewardedVideo", {{"NoInventory", "True"}});
    AskForVideo();
    game.RunFrames(3);
    AwaitBackend(game);
    EXPECT_THAT(results, ElementsAre(Result::NoVideo));
    EXPECT_FALSE(hadError);

    Spy().Refuse("RequestRewardedVideo", BackendError::kNotAuthenticated);
    AskForVideo();
    game.RunFrames(3);
    AwaitBackend(game);
    EXPECT_THAT(results, ElementsAre(Result::NoVideo, Result::Error));
    EXPECT_TRUE(hadError);
    // The backend is asked before the network, so neither of the two answers led to a load.
    EXPECT_EQ(Network().loads, 0);
    EXPECT_EQ(rewards, 0);

    // The reward is the player's once the video was seen, whatever the backend says then.
    Spy().Refuse("RewardedVideoWatched", BackendError::kNotAuthenticated);
    // The scripted answers to the request were used up by the two calls above, so this one gets
    // through.
    AskForVideo();
    AwaitAdvert();
    game.RunSeconds(HouseAdvert::kSeconds + 0.2f);
    AwaitBackend(game);
    EXPECT_EQ(results.back(), Result::Finished);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, BeforeTheNetworkStartsAStandInVideoShows) {
    AskForVideo();
    ASSERT_TRUE(game.RunUntil([] { return FindNode("GameEngineRewardedCanvas") != nullptr; }));
    EXPECT_EQ(shown, 1);
    game.Tap("WATCH TO THE END");
    game.RunFrames(3);
    AwaitBackend(game);
    EXPECT_THAT(results, ElementsAre(Result::Finished));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(FindNode("GameEngineRewardedCanvas"), nullptr);
    EXPECT_EQ(Network().loads, 0);
    EXPECT_EQ(Audio::Get().volume, 1) << "the sound comes back";

    // A player who has turned the sound off keeps it off, however the video ends.
    GameEngineAudio::Instance()->SetMuteAllAudio(true);
    // Both ways out are tried, since each has to bring back the muted state and not full volume.
    // The first video's result is still in the list, hence three at the end.
    for (const char* button : {"WATCH TO THE END", "CLOSE"}) {
        AskForVideo();
        ASSERT_TRUE(game.RunUntil([] { return FindNode("GameEngineRewardedCanvas") != nullptr; }));
        game.Tap(button);
        game.RunFrames(3);
        AwaitBackend(game);
        EXPECT_EQ(Audio::Get().volume, 0) << button;
    }
    EXPECT_THAT(results, ElementsAre(Result::Finished, Result::Finished, Result::Aborted));
}

TEST_F(Adverts, AnInterstitialIsLoadedOnceShownAndReportedWhenSeen) {
    StartNetwork();
    GameEngine::Instance()->SetLocation("Hub");
    Ads().ShowInterstitial("Hub");
    // The second request comes while the first is still loading, and must neither start a load nor
    // show a second advert afterwards.
    Ads().ShowInterstitial("Hub");
    AwaitAdvert();
    EXPECT_EQ(Network().loads, 1) << "an advert that is loading is not loaded again";
    EXPECT_TRUE(game.Shows("VOLLEYADE"));
    EXPECT_FALSE(host->canvasGroup().interactable) << "the screen under the advert is deaf";
    EXPECT_THAT(Spy().Names(), IsEmpty());

    game.RunSeconds(HouseAdvert::kSeconds + 0.2f);
    AwaitBackend(game);
    EXPECT_EQ(Advert(), nullptr);
    EXPECT_TRUE(host->canvasGroup().interactable);
    ASSERT_THAT(Spy().FieldsOf("DidShowInterstitial"), testing::SizeIs(1));
    EXPECT_EQ(Spy().FieldsOf("DidShowInterstitial")[0]["Tag"], "Hub");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Network().loads, 2) << "the next advert is fetched at once";

    // A screen that opens under the advert, as the match's pause menu does, waits for its end;
    // and the cancel key skips the advert alone.
    Ads().ShowInterstitial("Hub");
    AwaitAdvert();
    const auto build = [](Node& node) { MakeMenu<Menu>(node, MenuMotion::Page); };
    Menu& later = *Instantiate(build, "Later", host->GetNode().Parent()).Get<Menu>();
    GameEngineMenuManager::menuManager()->ShowMenu(&later);
    // The advert is still running after this second, so the new menu is the current one but must
    // not take input or the focus.
    game.RunSeconds(1);
    EXPECT_FALSE(later.canvasGroup().interactable);
    ASSERT_TRUE(Selection::Get().Selected());
    EXPECT_TRUE(Selection::Get().Selected()->IsWithin(Advert()->GetNode())) << "the focus stays";
    game.Press(Key::Escape);
    game.RunFrames(2);
    EXPECT_EQ(Advert(), nullptr);
    EXPECT_EQ(hidden, 2);
    EXPECT_TRUE(later.canvasGroup().interactable);
    EXPECT_EQ(GameEngineMenuManager::menuManager()->CurrentMenu, &later)
        << "the key went to the advert";
}

TEST_F(Adverts, TheFilmsTakeTurnsAndTheTurnIsKeptInTheSave) {
    StartNetwork();
    std::vector<std::string> brands;
    // One more than there are films, to see the first return. With 4 films, 5 shows leave 5 mod 4
    // = 1 as the next index in the save. Each film is skipped after a second, so the turn moves on
    // for a skipped one too.
    for (int i = 0; i < HouseAdvert::FilmCount() + 1; ++i) {
        Ads().ShowInterstitial("Hub");
        ASSERT_NO_FATAL_FAILURE(AwaitAdvert());
        game.RunSeconds(1);
        for (const char* brand : {"VOLLEYADE", "LOB AIRWAYS", "KEEPER BANK", "NUTMEG CAFE"}) {
            if (game.Shows(brand)) brands.emplace_back(brand);
        }
        game.Press(Key::Escape);
        ASSERT_TRUE(game.RunUntil([] { return Advert() == nullptr; }));
    }
    EXPECT_EQ(brands, (std::vector<std::string>{"VOLLEYADE", "LOB AIRWAYS", "KEEPER BANK",
                                                "NUTMEG CAFE", "VOLLEYADE"}));
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getInt(HouseAdvert::kNextFilmKey, -1), 1);
}

TEST_F(Adverts, InterstitialsShowOnlyWhenTheBackendSaysSo) {
    struct Case {
        Json reply;
        const char* heard;
    };
    // Tells which callback ran, where "nothing" means neither. The callbacks write to a local by
    // reference, so the backend must have answered before this returns.
    const auto ask = [this](const std::string& tag) {
        std::string heard = "nothing";
        Ads().ShouldShowInterstitial(
            tag, [&heard](bool rewarded) { heard = rewarded ? "show rewarded" : "show"; },
            [&heard] { heard = "no"; });
        game.RunFrames(3);
        AwaitBackend(game);
        return heard;
    };
    // Show alone decides, as a bool or as text, and Rewarded only picks the kind. A reply without
    // Show, or an empty one, counts as no.
    for (const Case& c : {Case{{{"Show", true}, {"Rewarded", true}}, "show rewarded"},
                          {{{"Show", "True"}, {"Rewarded", false}}, "show"},
                          {{{"Show", false}, {"Rewarded", true}}, "no"},
                          {{{"Rewarded", true}}, "no"},
                          {Json(), "no"}}) {
        Spy().Return("ShouldShowInterstitial", c.reply);
        EXPECT_EQ(ask("Hub"), c.heard) << c.reply.dump();
    }
    Spy().Refuse("ShouldShowInterstitial", BackendError::kNotAuthenticated);
    EXPECT_EQ(ask("Hub"), "no");
    const Json sent = Spy().FieldsOf("ShouldShowInterstitial").at(0);
    EXPECT_EQ(sent["Tag"], "Hub");
    EXPECT_TRUE(sent["SessionTime"].is_number_integer() && sent["PlayTime"].is_number_integer());

    // Clears the earlier calls so that the last check covers the next two requests. An empty tag
    // runs neither callback, and a missing session runs the one for no.
    Spy().sent.clear();
    EXPECT_EQ(ask(""), "nothing");
    Account().InvalidateSession();
    EXPECT_EQ(ask("Hub"), "no");
    EXPECT_THAT(Spy().sent, IsEmpty()) << "without a session the backend is not asked";
}

/// Notes the order in which the game sets up the network.
class RecordingNetwork : public VideoAdNetwork {
public:
    void Initialize(const std::string& gameId, bool test, const Owner& owner,
                    VideoAdListener& listener) override {
        // Noted before the call is passed on, so the list keeps the order in which the game
        // called.
        calls.push_back("Initialize " + gameId);
        VideoAdNetwork::Initialize(gameId, test, owner, listener);
    }
    void SetMetaData(const std::string& category, const std::string& key,
                     const std::string& value) override {
        calls.push_back(category + " " + key + " " + value);
        VideoAdNetwork::SetMetaData(category, key, value);
    }
    std::vector<std::string> calls;
};

TEST(AdvertConsent, ThePlayersChoiceReachesTheNetworkBeforeItStarts) {
    DriverOptions options;
    options.game.withMenus = true;
    options.prepare = [] {
        BackendSpy::Install();
        Engine::Install<VideoAdNetwork>(std::make_unique<RecordingNetwork>());
    };
    GameDriver game(options);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); }));
    game.Tap("ACCEPT");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("BEFORE YOU PLAY"); }));
    game.RunSeconds(0.5f);
    // Only the policy is ticked. Consent to adverts is left alone, and so reaches both the network
    // and the backend as false.
    game.Tap("I have read and accept the privacy policy");
    game.Tap("CONFIRM");
    game.RunFrames(3);
    AwaitBackend(game);

    auto& network = static_cast<RecordingNetwork&>(Engine::Get<VideoAdNetwork>());
    // Initialize has to come last, since the choice must be known to the network when it starts.
    // The exact match also rules out further calls.
    EXPECT_THAT(network.calls, ElementsAre("gdpr consent false", "Initialize dravelin"));
    EXPECT_TRUE(network.IsInitialized());
    const auto consent = BackendSpy::Current().FieldsOf("SetConsent");
    ASSERT_THAT(consent, testing::SizeIs(1));
    EXPECT_EQ(consent[0]["ConsentGivenAds"], false);
    EXPECT_EQ(consent[0]["ConsentGivenPolicy"], true);
}

TEST(AdvertTimes, ReadInTheNearestWholeUnitWithHalvesToEven) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Below an hour the unit is minutes, rounded but at least 1: 30 s is 0.5, which goes to 0 and
    // is raised to 1. 90 s is 1.5 and 150 s is 2.5, and both give 2. 3599 s is 59.98 and reads as
    // 60 minutes, not 1 hour.
    for (const Case c : {Case{0, "1 minute"},
                         {30, "1 minute"},
                         {89, "1 minute"},
                         {90, "2 minutes"},
                         {150, "2 minutes"},
                         {3599, "60 minutes"},
                         {3600, "1 hour"},
                         {5400, "2 hours"},
                         {9000, "2 hours"}}) {
        EXPECT_EQ(GameEngineAds::GetTimeStringFor(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace dravelin
