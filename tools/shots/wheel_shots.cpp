#include "account/player_account.h"
#include "economy/newsfeed/newsfeed.h"
#include "economy/wheel/menu_wheel_fortune.h"
#include "economy/wheel/wheel_of_fortune.h"
#include "menus/title/menu_main.h"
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

Shot WheelShot(std::string name, std::function<void(GameDriver&)> walk) {
    return {std::move(name),
            [walk = std::move(walk)](GameDriver& game) {
                OpenWheel(game);
                walk(game);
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
                      Spin(game);
                      game.RunSeconds(1);
                      game.Press(Key::Escape);
                      game.RunSeconds(1);
                  }),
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
        NewsShot("news", 0.5f),
        NewsShot("news-close", 3.5f),
    };
}

}  // namespace dravelin
