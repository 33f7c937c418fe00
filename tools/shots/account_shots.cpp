/*
 * Lists the pictures of the login, profile, friends and rankings screens. Each entry pairs a name
 * with a function that drives the game from the hub to one screen and returns a screenshot, and
 * with the options to start the driver. Other players are real accounts on the same server, made
 * through a WireClient before the screen that shows them is opened. The waits between the steps
 * are game time, in which menus and answers from the server can settle.
 */
#include <fmt/core.h>

#include "account/login/menu_login_brenvoltix.h"
#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "account/social/menu_friends.h"
#include "framework/helpers/misc.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/services/backend_address.h"
#include "shots.h"
#include "support/board_steps.h"
#include "support/loopback_server.h"
#include "support/menu_steps.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// The engine hands out its manager by the base type. The cast is unchecked and relies on the
// running one being a MenuManager.
MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

/// At the hub, logged in, with the new player's gifts out of the way.
void OpenHub(GameDriver& game) {
    // The order matters: the gate comes before the hub, and the gifts are collected only after a
    // second in which the hub can come up. The last wait lets the screen settle before a caller
    // opens a menu over it.
    PassTheGate(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
}

/// A second player on the same server, who plays a little and becomes the first one's friend.
std::string MakeFriend(GameDriver& game, const std::string& name) {
    WireClient other(Engine::Get<BackendAddress>().url);
    // The login is built from the name, so two calls with different names make two separate
    // accounts.
    other.LogIn("friend-" + name);
    other.Ask("SetDisplayName", {{"DisplayName", name}});
    // The friendship is entered from both sides: here the other player adds the local one, and
    // below the local account adds the other by the id that its login gave.
    other.Ask("AddFriend",
              {{"FriendBackendId", PlayerAccount::Instance()->userProfile.userPlayerAccountID}});
    PlayerAccount::Instance()->AddFriend(other.playerId, [] {}, {});
    game.RunSeconds(0.5f);
    return other.playerId;
}

/// A second player on the same server who has won a few quick games, and so holds a rank.
std::string MakeRankedPlayer(const std::string& name) {
    WireClient other(Engine::Get<BackendAddress>().url);
    other.LogIn("ranked-" + name);
    other.Ask("SetDisplayName", {{"DisplayName", name}});
    // Each round starts a match and then reports it as finished 3 to 1, so the server sees eight
    // complete wins rather than bare results.
    constexpr int kWins = 8;
    for (int win = 0; win < kWins; ++win) {
        other.Run("StartMatch", {{"GameMode", "Quick Game"}, {"Difficulty", 2}});
        other.Run("FinishedMatch",
                  {{"Score1", 3}, {"Score2", 1}, {"Stats1", 220}, {"Stats2", 200}});
    }
    return other.playerId;
}

void OpenLogin(GameDriver& game) {
    // Includes the way to the hub, so a caller must not open the hub first. OpenFriends differs:
    // it expects the hub to be open already, which lets friends be made in between.
    OpenHub(game);
    Menus().PushMenu(Menus().menuLoginBrenvoltix.Get());
    game.RunSeconds(1);
}

void OpenFriends(GameDriver& game) {
    Menus().ShowMenu(Menus().menuFriends.Get());
    game.RunSeconds(1.5f);
}

/// A face of one colour on another, `side` pixels square.
Picture AvatarPicture(Pixel face, Pixel background, int side) {
    Picture picture({side, side}, background);
    // Both circles scale with the side. The head reaches down to 0.45 + 0.25 = 0.7 of the height
    // and the shoulders begin at 1.1 - 0.4 = 0.7, so they just touch. At 128 pixels that is at y =
    // 89.6.
    const Vec2 centre(side / 2.0f, side * 0.45f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measures from the middle of the pixel, which keeps the face symmetrical about the
            // vertical centre line.
            const Vec2 at(x + 0.5f, y + 0.5f);
            const bool head = glm::distance(at, centre) < side * 0.25f;
            const bool shoulders = glm::distance(at, Vec2(side / 2.0f, side * 1.1f)) < side * 0.4f;
            if (head || shoulders) picture.At(x, y) = face;
        }
    }
    return picture;
}

/// Avatars for some of the board's players, as their addresses serve them: pictures of several
/// sizes, which the game keeps small, and one too large to be shown at all.
void GiveAvatars(const std::vector<std::string>& names) {
    // Static, so that the server still answers after this function returns: the game fetches the
    // pictures only once the rankings are shown.
    static LoopbackServer pictures;
    struct Avatar {
        const char* name;
        Pixel face, background;
        int side;
    };
    // The side also names the file, as in /avatars/600.png, so each entry needs a side of its own
    // or it would replace another's picture.
    const Avatar avatars[] = {
        {"Mira Okafor", {250, 210, 170, 255}, {40, 120, 200, 255}, 600},
        {"Tobi", {120, 80, 50, 255}, {230, 90, 60, 255}, 128},
        {"Lena Johansson", {255, 225, 200, 255}, {60, 170, 90, 255}, 1024},
        {"Kwame", {90, 60, 40, 255}, {240, 190, 40, 255}, 2000},
    };
    for (const Avatar& avatar : avatars) {
        // Players who are not on the caller's board are skipped, so no account is logged in for
        // them.
        if (std::ranges::find(names, avatar.name) == names.end()) continue;
        const std::string path = fmt::format("/avatars/{}.png", avatar.side);
        const Bytes png = GameEngineMisc::EncodePicture(
            AvatarPicture(avatar.face, avatar.background, avatar.side), /*jpeg=*/false);
        pictures.Serve(path, {std::string(AsText(png))});
        // Each avatar is set by its owner, over a connection of its own. The login has to be the
        // one under which the board's player is known, or the picture would go to a different
        // account.
        WireClient player(Engine::Get<BackendAddress>().url);
        player.LogIn(fmt::format("board-{}", avatar.name));
        player.Ask("SetAvatarUrl", {{"ImageUrl", pictures.Url(path)}});
    }
}

/// The rankings, with players of the same server on the day's board, the local one among them.
void OpenRankings(GameDriver& game) {
    const std::vector<std::string> names = {"Mira Okafor",    "Tobi",  "",
                                            "Lena Johansson", "Kwame", "Ines"};
    // Everything the board shows is settled before the menu opens: the others' coins first, then
    // their avatars, then the local player's win.
    PlayersWhoWinCoins(Engine::Get<BackendAddress>().url, names);
    GiveAvatars(names);
    LocalPlayerWins(game);
    Menus().ShowMenu(Menus().menuLeaderboard.Get());
    game.RunSeconds(2);
}

}  // namespace

// Each shot opens the hub for itself and relies on nothing that another shot has left behind.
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
        {"account-login-error",
         [](GameDriver& game) {
             OpenLogin(game);
             // The menu is already open at this point, and the reference stays in use until the
             // spinner has stopped.
             auto& login = *FindMenu<MenuLoginBrenvoltix>();
             login.inputLoginUserName->SetText("nobody");
             login.inputLoginPassword->SetText("wrong foot");
             game.Tap("LOG IN");
             // The spinner stands for the request under way, so its end means that the answer has
             // come. RunUntil gives false when that does not happen in time, and the shot then
             // fails instead of showing a half-finished screen.
             if (!game.RunUntil([&login] { return !login.IsSpinnerActive(); })) {
                 throw std::runtime_error("no answer to the login");
             }
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-login-gamepad",
         [](GameDriver& game) {
             OpenLogin(game);
             const int pad = game.PlugGamepad();
             // One press after plugging in moves the menu on to gamepad control, so the picture
             // shows the login as a gamepad player sees it.
             game.Press(pad, GamepadButton::Down);
             game.RunSeconds(0.5f);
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
             // Both friends are made before the list opens, so it has them from the start.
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
             // Switches the board that OpenRankings has opened from the day to the week.
             game.Tap("This Week");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"leaderboard-empty",
         [](GameDriver& game) {
             OpenHub(game);
             // Opened without OpenRankings, so this shot adds no players and no win of its own.
             Menus().ShowMenu(Menus().menuLeaderboard.Get());
             game.RunSeconds(2);
             return game.Screenshot();
         },
         WithMenus()},
        {"leaderboard-player",
         [](GameDriver& game) {
             OpenHub(game);
             OpenRankings(game);
             // The label must be one of the names that OpenRankings puts on the board.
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
        {"account-player-unknown",
         [](GameDriver& game) {
             OpenHub(game);
             auto& popup = *FindMenu<MenuPlayerProfilePopup>();
             // The id is set before the popup is pushed, so that it opens for this player. No
             // account is made for this one.
             popup.playerID = "0000000000";
             Menus().PushMenu(&popup);
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"account-player-ranked",
         [](GameDriver& game) {
             OpenHub(game);
             auto& popup = *FindMenu<MenuPlayerProfilePopup>();
             // The games are played over the wire before the popup opens, so the rank is there to
             // be shown. The long name also tries the width of the layout.
             popup.playerID = MakeRankedPlayer("Jonas Lindqvist-Baptiste");
             Menus().PushMenu(&popup);
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
