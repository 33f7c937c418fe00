#include "account/player_account.h"
#include "menus/header/menu_header.h"
#include "menus/hub/menu_button.h"
#include "menus/hub/menu_game_mode.h"
#include "platform/canvas/controls/button.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

/// Through the policy and the consent, and on to the hub.
void OpenHub(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    // With the new player's gifts out of the way, and the day's spin, which would bring up the
    // wheel in place of the hub.
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
}

/// Without a server: offline play, the consent, and the hub with its notice.
void OpenHubOffline(GameDriver& game) {
    game.RunSeconds(3);
    game.Tap("PLAY OFFLINE");
    game.RunSeconds(0.5f);
    game.Tap("I have read and accept the privacy policy");
    game.Tap("CONFIRM");
    game.RunSeconds(1);
    Menus().ShowMenu(Menus().menuGameMode.Get());
    game.RunSeconds(1);
}

/// Every button, as the hub looks once all of their screens are in the scene.
void ShowEveryButton(GameDriver& game) {
    auto& hub = static_cast<MenuGameMode&>(*Menus().menuGameMode);
    for (const Handle<MenuButton>& button : hub.menuButtons) {
        button->screenMissing = false;
        button->GetNode().SetActive(true);
    }
    hub.UpdateButtons();
    game.RunSeconds(0.5f);
}

/// A tournament of the header, as title data and the leaderboard may set it.
void SetTournament(GameDriver& game) {
    game.RunSeconds(2);
    PlayerAccountTitleData& titleData = PlayerAccount::Instance()->titleData;
    if (titleData.Tournaments && titleData.Tournaments->WeeklyTournament) {
        titleData.Tournaments->WeeklyTournament->resetTime =
            Engine::Get<Clock>().UtcNow() + std::chrono::hours(26) + std::chrono::minutes(3) +
            std::chrono::seconds(4);
    }
}

}  // namespace

Shots HubShots() {
    return {
        {"hub",
         [](GameDriver& game) {
             OpenHub(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"hub-every-button",
         [](GameDriver& game) {
             OpenHub(game);
             ShowEveryButton(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"hub-every-button-offline",
         [](GameDriver& game) {
             OpenHubOffline(game);
             game.Tap("PLAY OFFLINE");
             ShowEveryButton(game);
             return game.Screenshot();
         },
         WithMenus("http://127.0.0.1:9")},
        {"hub-tournament",
         [](GameDriver& game) {
             SetTournament(game);
             OpenHub(game);
             ShowEveryButton(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"hub-full-header",
         [](GameDriver& game) {
             SetTournament(game);
             OpenHub(game);
             // Every way out of the bar, as once all of their screens are there, and a tournament.
             MenuHeader& header = *FindMenu<MenuHeader>();
             for (const Handle<Button>& button :
                  {header.buttonMessages, header.buttonWheel, header.buttonFriends,
                   header.buttonShop, header.buttonProfile, header.buttonOptions,
                   header.buttonOffer}) {
                 button->GetNode().SetActive(true);
             }
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"hub-offline-notice",
         [](GameDriver& game) {
             OpenHubOffline(game);
             return game.Screenshot();
         },
         WithMenus("http://127.0.0.1:9")},
        {"hub-offline",
         [](GameDriver& game) {
             OpenHubOffline(game);
             game.Tap("PLAY OFFLINE");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus("http://127.0.0.1:9")},
        {"hub-rank-lock",
         [](GameDriver& game) {
             // A new player is below the rank that online battles ask for.
             OpenHub(game);
             ShowEveryButton(game);
             game.Tap("ONLINE BATTLE");
             game.RunSeconds(0.6f);
             return game.Screenshot();
         },
         WithMenus()},
        {"hub-free-coins",
         [](GameDriver& game) {
             OpenHub(game);
             game.Tap("FREE COINS");
             game.RunSeconds(4);
             return game.Screenshot();
         },
         WithMenus()},
        {"hub-hall-of-fame",
         [](GameDriver& game) {
             OpenHub(game);
             game.Tap("HALL OF FAME");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
