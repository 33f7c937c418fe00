#include "account/player_account.h"
#include "economy/ads/house_advert.h"
#include "economy/newsfeed/more_games.h"
#include "economy/newsfeed/newsfeed.h"
#include "economy/newsfeed/newsfeed_menu.h"
#include "economy/offers/offer_item.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/wheel/menu_wheel_fortune.h"
#include "economy/wheel/wheel_of_fortune.h"
#include "menus/title/menu_main.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/ui_rect.h"
#include "platform/system/browser.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
WheelOfFortune& Wheel() { return *FindMenu<MenuWheelFortune>()->wheelOfFurtune; }

/// A new player at the hub, over which the day's free spin comes up.
void OpenWheel(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    Menus().ShowMenu(Menus().menuGameMode.Get());
    // The welcome gift and offer come before it.
    if (game.RunUntil([] { return CanTap("COLLECT"); })) DismissPopups(game);
    game.RunSeconds(2);
}

void Await(GameDriver& game, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, 1800)) throw std::runtime_error("the wheel does not get there");
}

void Spin(GameDriver& game) {
    game.Tap("SPIN");
    game.RunFrames(2);
    Await(game, [] { return Wheel().wheelState == WheelOfFortune::WheelState::Idle; });
}

/// Spins, and takes the win once the wheel offers it, back on the wheel.
void SpinAndCollect(GameDriver& game) {
    Spin(game);
    Await(game, [] { return Wheel().granted && CanTap("COLLECT"); });
    game.RunSeconds(0.5f);
    game.Tap("COLLECT");
    Await(game, [] { return FindMenu<MenuWheelFortune>()->IsInteractable(); });
}

Shot WheelShot(std::string name, std::function<void(GameDriver&)> walk) {
    return {std::move(name),
            [walk = std::move(walk)](GameDriver& game) {
                OpenWheel(game);
                walk(game);
                return game.Screenshot();
            },
            WithMenus()};
}

/// The wheel and its flapper, cut out of the screen, every `framesApart` frames of a spin.
Picture WheelMotion(GameDriver& game, int count, int framesApart) {
    const Rect wheel = UiRect::Of(*Wheel().wheel).ScreenRect();
    // The flapper stands over the rim.
    const Rect area{wheel.min - Vec2(8), wheel.max + Vec2(8, wheel.Size().y * 0.08f)};
    std::vector<Picture> frames;
    for (Picture& frame : game.Film(count, framesApart)) frames.push_back(Cropped(frame, area));
    return ContactSheet(frames, 6, 0.5f);
}

/// A new player at the hub, the welcome gift collected and the offer let go: the header keeps the
/// offer's button.
Shot HeaderOfferShot(std::string name, bool hideButtonTimer) {
    return {std::move(name),
            [hideButtonTimer](GameDriver& game) {
                PassTheGate(game);
                CollectTheWelcomeGifts(game);
                GameEngineOfferItem* offer = PlayerAccount::Instance()->activeOffer;
                if (!offer) throw std::runtime_error("no offer in the header");
                offer->hideButtonTimer = hideButtonTimer;
                game.RunSeconds(1);
                return game.Screenshot();
            },
            WithMenus()};
}

/// The title's buttons as a player sees them once the tutorial is played.
void ShowTheTitleAfterTheTutorial(GameDriver& game) {
    PlayerAccount::Instance()->titleData.GameConfiguration->ForceFirstTutorial = false;
    if (auto* title = FindMenu<MenuMain>()) title->UpdateButtons(true);
    game.RunSeconds(0.5f);
}

/// The hub, and the news that comes with the configuration once the quiet start is over.
Shot NewsShot(std::string name, float seconds) {
    return {std::move(name),
            [seconds](GameDriver& game) {
                PassTheGate(game);
                CollectTheWelcomeGifts(game);
                game.RunSeconds(1.5f);
                game.LeaveFor(std::chrono::hours(1));
                Await(game, [] { return GameEngineNewsfeed::Instance()->isShowing; });
                game.RunSeconds(seconds);
                return game.Screenshot();
            },
            WithMenus()};
}

/// The news that is due as the hub first opens, over the welcome gift that came up under it, and
/// the World Cup that its PLAY NOW opens; with `back`, the way back from there.
Shot NewsPlayNowShot(std::string name, bool back) {
    return {
        std::move(name),
        [back](GameDriver& game) {
            PassTheGate(game);
            game.LeaveFor(std::chrono::hours(2));
            Menus().ShowMenu(Menus().menuGameMode.Get());
            Await(game, [] {
                return GameEngineNewsfeed::Instance()->isShowing &&
                       Menus().CurrentMenu == Menus().menuRewardPopup.Get();
            });
            // The hub's advert plays over both first.
            game.RunSeconds(HouseAdvert::kSeconds + 1);
            game.Tap(
                GameEngineNewsfeed::Instance()->gameEngineNewsFeedMenu->newsFeedImage->GetNode());
            game.RunSeconds(1.5f);
            if (back) {
                game.Press(Key::Escape);
                game.RunSeconds(1.5f);
            }
            return game.Screenshot();
        },
        WithMenus()};
}

}  // namespace

Shots WheelShots() {
    return {
        WheelShot("wheel", [](GameDriver&) {}),
        WheelShot("wheel-spinning",
                  [](GameDriver& game) {
                      game.Tap("SPIN");
                      game.RunSeconds(3);
                  }),
        WheelShot("wheel-braking",
                  [](GameDriver& game) {
                      game.Tap("SPIN");
                      Await(game, [] {
                          return Wheel().wheelState == WheelOfFortune::WheelState::SlowDown &&
                                 Wheel().speed < 120;
                      });
                  }),
        WheelShot("wheel-won",
                  [](GameDriver& game) {
                      Spin(game);
                      game.RunSeconds(1);
                  }),
        WheelShot("wheel-lose-your-spin",
                  [](GameDriver& game) {
                      game.Press(Key::Escape);
                      game.RunSeconds(1);
                  }),
        WheelShot("wheel-one-more-try",
                  [](GameDriver& game) {
                      // The win is collected first, then the way out offers the video.
                      SpinAndCollect(game);
                      game.Press(Key::Escape);
                      game.RunSeconds(1);
                  }),
        WheelShot("wheel-spent",
                  [](GameDriver& game) {
                      // The day's free spin used and no premium one bought: the premium wheel
                      // stands, grey, with the reason beside it.
                      SpinAndCollect(game);
                      game.RunSeconds(1);
                  }),
        {"wheel-motion",
         [](GameDriver& game) {
             OpenWheel(game);
             game.Tap("SPIN");
             // From the push to the stop, which comes after about eight seconds.
             return WheelMotion(game, 18, 28);
         },
         WithMenus()},
        {"wheel-flapper",
         [](GameDriver& game) {
             OpenWheel(game);
             game.Tap("SPIN");
             // The last knobs, slow enough for each to lift the flapper.
             Await(game, [] {
                 return Wheel().wheelState == WheelOfFortune::WheelState::SlowDown &&
                        Wheel().speed < 90;
             });
             return WheelMotion(game, 12, 4);
         },
         WithMenus()},
        HeaderOfferShot("header-offer", false),
        HeaderOfferShot("header-offer-untimed", true),
        WheelShot("wheel-premium",
                  [](GameDriver& game) {
                      // As a bought spin would show it.
                      PlayerAccountSpinConfiguration premium =
                          PlayerAccount::Instance()->spinConfigurations.Free;
                      premium.Premium = true;
                      for (PlayerAccountSpinConfigurationPie& pie : premium.Pies) pie.Value *= 10;
                      Wheel().Configure(premium);
                      game.RunSeconds(1);
                  }),
        {"more-games",
         [](GameDriver& game) {
             PassTheGate(game);
             ShowTheTitleAfterTheTutorial(game);
             game.Tap("MORE GAMES");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"more-games-no-browser",
         [](GameDriver& game) {
             // As on a machine without a browser: a game's store badge gives the address instead.
             Engine::Get<Browser>().launch = [](const std::string&) { return false; };
             PassTheGate(game);
             ShowTheTitleAfterTheTutorial(game);
             game.Tap("MORE GAMES");
             game.RunSeconds(1.5f);
             for (auto* entry : FindMenu<GameEngineMoreGamesMenu>()
                                    ->GetNode()
                                    .GetAllInChildren<GameEngineMoreGamesEntry>()) {
                 if (entry->gameName == "Rally Cross") game.Tap(entry->imageGet->GetNode());
             }
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"news-web-no-browser",
         [](GameDriver& game) {
             // News that leads to a web page, tapped where no browser opens.
             Engine::Get<Browser>().launch = [](const std::string&) { return false; };
             PassTheGate(game);
             CollectTheWelcomeGifts(game);
             game.RunSeconds(1.5f);
             game.LeaveFor(std::chrono::hours(1));
             Await(game, [] { return GameEngineNewsfeed::Instance()->isShowing; });
             GameEngineNewsfeedMenu& news = *GameEngineNewsfeed::Instance()->gameEngineNewsFeedMenu;
             news.feed.linkUrl =
                 "https://news.dravelin.invalid/world-cup-2026/fixtures-and-tickets";
             game.RunSeconds(0.5f);
             game.Tap(news.newsFeedImage->GetNode());
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        NewsShot("news", 0.5f),
        NewsShot("news-close", 3.5f),
        NewsPlayNowShot("news-play-now", false),
        NewsPlayNowShot("news-play-now-back", true),
    };
}

}  // namespace dravelin
