#include "account/login/menu_login_brenvoltix.h"
#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "account/social/menu_friends.h"
#include "platform/services/backend_address.h"
#include "shots.h"
#include "support/board_steps.h"
#include "support/menu_steps.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

/// At the hub, logged in, with the new player's gifts out of the way.
void OpenHub(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
}

/// A second player on the same server, who plays a little and becomes the first one's friend.
std::string MakeFriend(GameDriver& game, const std::string& name) {
    WireClient other(Engine::Get<BackendAddress>().url);
    other.LogIn("friend-" + name);
    other.Ask("SetDisplayName", {{"DisplayName", name}});
    other.Ask("AddFriend",
              {{"FriendBackendId", PlayerAccount::Instance()->userProfile.userPlayerAccountID}});
    PlayerAccount::Instance()->AddFriend(other.playerId, [] {}, {});
    game.RunSeconds(0.5f);
    return other.playerId;
}

void OpenFriends(GameDriver& game) {
    Menus().ShowMenu(Menus().menuFriends.Get());
    game.RunSeconds(1.5f);
}

/// The rankings, with players of the same server on the day's board, the local one among them.
void OpenRankings(GameDriver& game) {
    PlayersWhoWinCoins(Engine::Get<BackendAddress>().url,
                       {"Mira Okafor", "Tobi", "", "Lena Johansson", "Kwame", "Ines"});
    LocalPlayerWins(game);
    Menus().ShowMenu(Menus().menuLeaderboard.Get());
    game.RunSeconds(2);
}

}  // namespace

Shots AccountShots() {
    return {
        {"account-login",
         [](GameDriver& game) {
             OpenHub(game);
             Menus().PushMenu(Menus().menuLoginBrenvoltix.Get());
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-register",
         [](GameDriver& game) {
             OpenHub(game);
             Menus().PushMenu(Menus().menuLoginBrenvoltix.Get());
             game.RunSeconds(1);
             game.Tap("REGISTER");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-forgot-password",
         [](GameDriver& game) {
             OpenHub(game);
             Menus().PushMenu(Menus().menuLoginBrenvoltix.Get());
             game.RunSeconds(1);
             game.Tap("FORGOT PASSWORD");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-profile",
         [](GameDriver& game) {
             OpenHub(game);
             Menus().ShowMenu(Menus().menuPlayerProfile.Get());
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-friends-empty",
         [](GameDriver& game) {
             OpenHub(game);
             OpenFriends(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-friends",
         [](GameDriver& game) {
             OpenHub(game);
             MakeFriend(game, "Mira Okafor");
             MakeFriend(game, "Tobi");
             OpenFriends(game);
             game.Tap("ADD FRIEND");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"leaderboard",
         [](GameDriver& game) {
             OpenHub(game);
             OpenRankings(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"leaderboard-weekly",
         [](GameDriver& game) {
             OpenHub(game);
             OpenRankings(game);
             game.Tap("This Week");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"leaderboard-player",
         [](GameDriver& game) {
             OpenHub(game);
             OpenRankings(game);
             game.Tap("Kwame");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-player",
         [](GameDriver& game) {
             OpenHub(game);
             MakeFriend(game, "Mira Okafor");
             OpenFriends(game);
             game.Tap("PROFILE");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
