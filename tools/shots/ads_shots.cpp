/*
 * Lists the pictures of adverts over the title screen and over a running match. The title shots go
 * through ReachTitle, while the match shots start the ad adapter themselves. Adverts are asked for
 * through GameEngineAds, except in the last shot, which opens the debug canvas directly. One shot
 * replaces the video network with NoFill to show what the player sees when there is no video.
 */
#include "economy/ads/ad_canvases.h"
#include "economy/ads/ads.h"
#include "economy/ads/house_advert.h"
#include "economy/ads/video_ad_network.h"
#include "menus/title/menu_main.h"
#include "shots.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// Past the policy and the consent to the title screen, where the ad network has started.
void ReachTitle(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
}

Menu& TitleMenu() {
    // An unchecked cast to the game's own manager, which is the one that has menuMain.
    auto& manager = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    return *manager.menuMain;
}

/// A network that has no advert to give.
class NoFill : public VideoAdNetwork {
public:
    void Load(const std::string& unit, const Owner& owner, VideoAdListener& listener) override {
        // The answer goes through Tell instead of straight to the listener. The unit is captured
        // by value, so the callback does not depend on the caller's string.
        Tell(owner, listener, [unit](VideoAdListener& heard) {
            heard.OnAdFailedToLoad(unit, VideoAdListener::LoadError::NoFill, "No advert");
        });
    }
};

/// Waits for the advert to load, then lets `seconds` of it run.
Picture Interstitial(GameDriver& game, float seconds) {
    ReachTitle(game);
    GameEngineAds::Instance()->ShowInterstitial("Title");
    // The first 0.6 seconds are for loading, so a call with 3.5 runs the game for 4.1 seconds in
    // all.
    game.RunSeconds(0.6f + seconds);
    return game.Screenshot();
}

}  // namespace

Shots AdsShots() {
    return {
        {"ads-interstitial-start", [](GameDriver& game) { return Interstitial(game, 0.3f); },
         WithMenus()},
        {"ads-interstitial", [](GameDriver& game) { return Interstitial(game, 3.5f); },
         WithMenus()},
        {"ads-film",
         [](GameDriver& game) {
             ReachTitle(game);
             GameEngineAds::Instance()->ShowInterstitial("Title");
             game.RunSeconds(0.6f);
             // Six pictures 45 frames apart, which is three quarters of a second each at 60 frames
             // a second.
             return ContactSheet(game.Film(6, 45), 3);
         },
         WithMenus()},
        {"ads-films",
         [](GameDriver& game) {
             ReachTitle(game);
             std::vector<Picture> films;
             for (int film = 0; film < HouseAdvert::FilmCount(); ++film) {
                 GameEngineAds::Instance()->ShowInterstitial("Title");
                 game.RunSeconds(4);
                 films.push_back(game.Screenshot());
                 // The advert has to be closed, and given a second to go, before the next round
                 // can show another. The number of rounds follows FilmCount, so a new film adds a
                 // picture by itself.
                 game.Press(Key::Escape);
                 game.RunSeconds(1);
             }
             return ContactSheet(films, 2);
         },
         WithMenus()},
        {"ads-rewarded",
         [](GameDriver& game) {
             ReachTitle(game);
             GameEngineAds::Instance()->ShowRewardedVideo(TitleMenu(), "Shop", {});
             game.RunSeconds(4);
             return game.Screenshot();
         },
         WithMenus()},
        {"ads-no-video",
         [](GameDriver& game) {
             ReachTitle(game);
             GameEngineAds::Instance()->ShowRewardedVideo(TitleMenu(), "Shop", {});
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         [] {
             // This lambda is called on the spot, when the list is built. The inner one runs
             // later, as the driver prepares the game, and puts NoFill in place before the title
             // screen starts the ads.
             DriverOptions options = WithMenus();
             options.prepare = [] { Engine::Install<VideoAdNetwork>(std::make_unique<NoFill>()); };
             return options;
         }()},
        {"ads-match",
         [](GameDriver& game) {
             StartOpenPlay(game);
             GameEngineAds& ads = *GameEngineAds::Instance();
             // These shots never pass the title screen, so the adapter is started here before an
             // advert is asked for.
             ads.InitializeAdapter();
             ads.ShowInterstitial("Halftime");
             game.RunSeconds(2.5f);
             return game.Screenshot();
         }},
        {"ads-match-after",
         [](GameDriver& game) {
             StartOpenPlay(game);
             GameEngineAds& ads = *GameEngineAds::Instance();
             ads.InitializeAdapter();
             ads.ShowInterstitial("Halftime");
             // The same steps as in the shot before, but run for 6 seconds instead of 2.5, to show
             // the match once the advert is over.
             game.RunSeconds(6);
             return game.Screenshot();
         }},
        {"ads-test-video",
         [](GameDriver& game) {
             ReachTitle(game);
             ShowDebugRewardedCanvas();
             game.RunSeconds(0.3f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
