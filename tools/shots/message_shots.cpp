/*
 * Builds the screenshots of the message centre: its list, its first two messages opened, the place
 * a news link leads to, the centre with nothing in it, and the hub. Each shot joins a name, a
 * callback that drives the game and returns a picture, and the options to start with. The shots
 * with messages go through OpenCentre, which ends only once the news picture is there, and then
 * click rows by index.
 */
#include "account/notifications/menu_message_center.h"
#include "account/notifications/menu_notification_popup.h"
#include "account/player_account.h"
#include "platform/canvas/graphics/image.h"
#include "platform/system/browser.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
MenuMessageCenter& Centre() { return *FindMenu<MenuMessageCenter>(); }

// Throws when RunUntil gives up at its limit of 1800, so that a shot fails with an error instead
// of returning a picture of a half-loaded list.
void Await(GameDriver& game, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, 1800)) throw std::runtime_error("the messages do not get there");
}

/// A new player at the hub, with the welcome gift and offer out of the way, opens the message
/// centre and waits for the news picture.
void OpenCentre(GameDriver& game) {
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1);
    Menus().ShowMenu(Menus().menuMessageCenter.Get());
    Await(game, [] {
        const auto rows = Centre().Rows();
        // The size test comes first because it guards the index: with one row or none the wait
        // goes on. After that, a null texture means that the picture has not come yet.
        return rows.size() > 1 && rows[1]->image->GetTexture();
    });
    game.RunSeconds(1);
}

// A negative openRow leaves the list as it is; 0 opens the first message and 1 the news. The row
// is clicked directly, not through a tap on the screen.
Shot MessageShot(std::string name, int openRow) {
    return {std::move(name),
            [openRow](GameDriver& game) {
                OpenCentre(game);
                if (openRow >= 0) {
                    Centre().Rows().at(openRow)->OnClicked();
                    game.RunSeconds(1);
                }
                return game.Screenshot();
            },
            WithMenus()};
}

}  // namespace

Shots MessageShots() {
    return {
        MessageShot("messages-centre", -1),
        MessageShot("messages-welcome", 0),
        MessageShot("messages-news", 1),
        {"messages-news-link",
         [](GameDriver& game) {
             // The league kits' news leads to the team editor's leagues.
             OpenCentre(game);
             Centre().Rows().at(1)->OnClicked();
             TapWhenReady(game, "OPEN THE TEAM EDITOR");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"messages-centre-empty",
         [](GameDriver& game) {
             PassTheGate(game);
             CollectTheWelcomeGifts(game);
             game.RunSeconds(1);
             // As for a player whose messages have not come yet.
             PlayerAccount& account = *PlayerAccount::Instance();
             // Both lists are emptied before the menu is shown. OpenCentre is no use here, as its
             // wait needs a second row and would end in the exception.
             account.playerNotifications.clear();
             account.titleNews.clear();
             Menus().ShowMenu(Menus().menuMessageCenter.Get());
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"messages-hub",
         [](GameDriver& game) {
             PassTheGate(game);
             CollectTheWelcomeGifts(game);
             game.RunSeconds(2);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
