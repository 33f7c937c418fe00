#include <algorithm>

#include <gtest/gtest.h>

#include "account/notifications/menu_notification_popup.h"
#include "economy/ads/ads.h"
#include "economy/newsfeed/newsfeed.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/rewards/menu_reward_popup.h"
#include "match/stadium_scene.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_manager.h"
#include "ui/menu/menu_notifications_pacing.h"

// A new player's first hour, as a newcomer has it: the tutorial and four short quick games on
// Easy, each followed by the screens around it. After each match the player meets at most one
// pop-up that they did not ask for. After the first hour they come as they are due.

namespace dravelin {
namespace {

using namespace std::chrono_literals;

/// Notes each pop-up that comes by itself, as it opens. Those during play belong to the match.
class PopupWatch : public Component {
public:
    /// What came after each match, in order; the last entry grows until the next match begins.
    std::vector<std::vector<std::string>> afterMatches;

    void OnCreate() override {
        GameEngineAds::OnShowInterstitial().Subscribe(
            *this, [this] { Note(GameEngineNewsfeed::Instance()->isShowing ? "News" : "Advert"); });
    }

    void OnFrame() override {
        const bool playing = InScene(kStadiumScene) && Global::global() && Global::global()->game &&
                             !Global::global()->game->endMatch;
        if (playing && !wasPlaying_) afterMatches.emplace_back();
        wasPlaying_ = playing;
        auto* menus = dynamic_cast<MenuManager*>(GameEngineMenuManager::menuManager());
        if (!menus || InScene(kStadiumScene)) return;
        Edge("Notification", menus->menuNotificationPopup.Get(), 0);
        Edge("Reward", menus->menuRewardPopup.Get(), 1);
        Edge("Offer", menus->menuOfferPopup.Get(), 2);
        Edge("Wheel", menus->menuWheel.Get(), 3);
        EdgeOf("Video", CanTap("YES, WATCH VIDEO"), 4);
    }

private:
    void Note(std::string kind) {
        if (!wasPlaying_ && !afterMatches.empty()) afterMatches.back().push_back(std::move(kind));
    }
    void Edge(const char* kind, const GameEngineMenu* menu, std::size_t slot) {
        EdgeOf(kind, menu && menu->IsOpen(), slot);
    }
    void EdgeOf(const char* kind, bool open, std::size_t slot) {
        if (open && !open_[slot]) Note(kind);
        open_[slot] = open;
    }

    bool wasPlaying_ = false;
    std::array<bool, 5> open_{};
};

/// Answers whatever has come as a new player would, until nothing more has come for two seconds:
/// collects, lets offers go, leaves the wheel without spinning and closes the news once it can.
void AnswerPopups(GameDriver& game) {
    constexpr int kQuietFrames = 120;
    for (int quiet = 0; quiet < kQuietFrames; ++quiet) {
        bool answered = false;
        for (const char* label : {"COLLECT", "LATER", "LOSE", "NO, THANKS", "LET'S PLAY", "SKIP"}) {
            if (Node* button = OnAPopup(label); button || CanTap(label)) {
                button ? game.Tap(*button) : game.Tap(label);
                answered = true;
                break;
            }
        }
        auto& menus = *GameEngineMenuManager::menuManager();
        const bool wheel = menus.menuWheel && menus.CurrentMenu == menus.menuWheel.Get() &&
                           menus.menuWheel->IsInteractable();
        const bool news = GameEngineNewsfeed::Instance()->isShowing;
        if (!answered && (wheel || news)) {
            game.Press(Key::Escape);
            answered = true;
        }
        if (answered) quiet = 0;
        game.RunFrames(answered ? 10 : 1);
    }
}

/// From the hub: a quick game on Easy over two minutes.
void StartAQuickGame(GameDriver& game) {
    TapWhenReady(game, "QUICK GAME");
    AnswerPopups(game);
    TapWhenReady(game, "NEXT");
    AnswerPopups(game);
    TapWhenReady(game, "EASY");
    TapWhenReady(game, "2 MIN");
    TapWhenReady(game, "PLAY");
    if (!game.RunUntil([] { return InScene(kStadiumScene); }, 3000)) {
        throw std::runtime_error("no match");
    }
}

/// After the final whistle: the result, the quick-game screen and the hub, answering what comes,
/// with the minutes that a player spends looking at them.
void ReturnToTheHub(GameDriver& game, std::chrono::minutes looking) {
    game.Tap("MENU");
    AnswerPopups(game);
    TapWhenReady(game, "CONTINUE", 3000);
    AnswerPopups(game);
    game.LeaveFor(looking);
    AnswerPopups(game);
    game.Press(Key::Escape);
    AnswerPopups(game);
    if (!game.RunUntil([] { return CanTap("QUICK GAME"); })) throw std::runtime_error("no hub");
}

std::string Listed(const std::vector<std::string>& kinds) {
    std::string list;
    for (const std::string& kind : kinds) list += (list.empty() ? "" : ", ") + kind;
    return list.empty() ? "none" : list;
}

TEST(PopupPacing, InTheFirstHourAtMostOnePopupThatNobodyAskedForFollowsEachMatch) {
    GameDriver game(WithMenus());
    Node& watcher = CreateNode("PopupWatch");
    watcher.KeepAcrossScenes();
    const PopupWatch& watch = watcher.Add<PopupWatch>();

    PassTheGate(game);
    game.Tap("TUTORIAL");
    PauseTheTutorial(game);
    game.Tap("MENU");
    ASSERT_TRUE(game.RunUntil([] { return CanTap("QUICK GAME") || OnAPopup("COLLECT"); }, 3000));
    AnswerPopups(game);
    game.LeaveFor(8min);
    AnswerPopups(game);

    constexpr int kQuickGames = 4;
    for (int match = 0; match < kQuickGames; ++match) {
        ASSERT_NO_THROW(StartAQuickGame(game)) << "before match " << match + 1;
        ASSERT_NO_THROW(PlayToTheWhistle(game));
        ASSERT_NO_THROW(ReturnToTheHub(game, 8min)) << "after match " << match + 1;
    }
    const int played = GameEngineStorage::Instance()->playedSeconds();
    EXPECT_GE(played, 55 * 60) << "about an hour";
    EXPECT_LT(played, PopupPacing::kFirstHour) << "and all of it inside the first";

    ASSERT_EQ(watch.afterMatches.size(), 1u + kQuickGames);
    int popups = 0;
    for (std::size_t match = 0; match < watch.afterMatches.size(); ++match) {
        const auto& after = watch.afterMatches[match];
        EXPECT_LE(after.size(), 1u) << "after match " << match << ": " << Listed(after);
        // It would take the place of the hub that the player went back to.
        EXPECT_EQ(std::ranges::count(after, "Wheel"), 0) << "after match " << match;
        popups += static_cast<int>(after.size());
    }
    EXPECT_GE(popups, 3) << "what waited came after later matches";
}

TEST(PopupPacing, StartingTheGameAgainInTheFirstHourBringsAtMostOnePopup) {
    GameDriver game(WithMenus());
    PlayTheTutorialToTheHub(game);
    game.Restart();
    Node& watcher = CreateNode("PopupWatch");
    watcher.KeepAcrossScenes();
    PopupWatch& watch = watcher.Add<PopupWatch>();
    watch.afterMatches.emplace_back();
    TapWhenReady(game, "PLAY");
    AnswerPopups(game);
    game.LeaveFor(5min);
    AnswerPopups(game);
    EXPECT_EQ(watch.afterMatches.back(), std::vector<std::string>{"Reward"})
        << Listed(watch.afterMatches.back()) << ": the welcome gift, and the rest waits";

    // What waited comes after the next match, one at a time.
    ASSERT_NO_THROW(StartAQuickGame(game));
    ASSERT_NO_THROW(PlayToTheWhistle(game));
    ASSERT_NO_THROW(ReturnToTheHub(game, 10min));
    ASSERT_EQ(watch.afterMatches.size(), 2u);
    EXPECT_EQ(watch.afterMatches.back().size(), 1u) << Listed(watch.afterMatches.back());
}

TEST(PopupPacing, OnlyThePlayersFirstHourHoldsBackTheSecondPopupAfterAMatch) {
    GameDriver game;
    PopupPacing& pacing = PopupPacing::Get();
    game.LeaveFor(59min);
    // As the stadium's loading does: from here to the next match, the match's end is paced.
    Engine::Get<SceneLoader>().onSceneLoaded.Raise(std::string(kStadiumScene));
    ASSERT_TRUE(pacing.Claim("Interstitial"));
    EXPECT_FALSE(pacing.Claim("Offer")) << "a minute before the hour is over";
    game.LeaveFor(2min);
    EXPECT_TRUE(pacing.Claim("Offer")) << "what waited comes once the hour is over";
    EXPECT_TRUE(pacing.Claim("Wheel"));
    Engine::Get<SceneLoader>().onSceneLoaded.Raise(std::string(kStadiumScene));
    EXPECT_TRUE(pacing.Claim("Interstitial"));
    EXPECT_TRUE(pacing.Claim("News")) << "and after every later match";
}

TEST(PopupPacing, AfterAMatchInTheFirstHourNothingTakesThePlaceOfTheScreenThePlayerWentTo) {
    GameDriver game;
    PopupPacing& pacing = PopupPacing::Get();
    EXPECT_TRUE(pacing.ClaimInPlaceOfScreen("Wheel")) << "before anything was played";
    Engine::Get<SceneLoader>().onSceneLoaded.Raise(std::string(kStadiumScene));
    EXPECT_FALSE(pacing.ClaimInPlaceOfScreen("Wheel")) << "even with nothing shown since";
    EXPECT_TRUE(pacing.Claim("Offer")) << "and it took nobody's turn";
    game.LeaveFor(61min);
    Engine::Get<SceneLoader>().onSceneLoaded.Raise(std::string(kStadiumScene));
    EXPECT_TRUE(pacing.ClaimInPlaceOfScreen("Wheel")) << "once the hour is over";
}

}  // namespace
}  // namespace dravelin
