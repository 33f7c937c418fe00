/*
 * Takes pictures of the daily events by driving the real menus from the gate onwards, tapping
 * buttons by their labels. Every shot starts with a new player's welcome gifts, which have to be
 * collected before the hub can be used. The leaderboard also needs rivals, so wire clients first
 * play matches against the same backend that the game talks to. Pauses between taps give each page
 * time to settle before the next tap or the picture.
 */
#include "economy/events/event_collection_tabs.h"
#include "online/challenges/menu_online_challenges.h"
#include "platform/services/backend_address.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// From the hub's daily games past the welcome to the first collection's pages.
void OpenDailyEvents(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
    game.Tap("DAILY GAMES");
    game.RunSeconds(1);
    game.Tap("PLAY");
    game.RunSeconds(1.5f);
}

/// Players of the same server who have played the day's first event, each scoring one more goal
/// than the one before, so that they stand on its board.
void PlayersWhoPlayTheFirstEvent(const std::vector<std::string>& names) {
    // Raised before each use, so the first name finishes 1:0 and the seventh 7:0. Distinct scores
    // keep the order on the board fixed.
    int goals = 0;
    for (const std::string& name : names) {
        // A client for each name, with a login made from that name, so that the results belong to
        // different players.
        WireClient player(Engine::Get<BackendAddress>().url);
        player.LogIn("event-" + name);
        player.Ask("SetDisplayName", {{"DisplayName", name}});
        // The order matters: the event is prepared, then the match started, then its result
        // reported.
        const Json prepared = player.Run(
            "PrepareStartEvent", {{"Event", "DailyWarmUp"}, {"Fee", 0}, {"Currency", "CN"}});
        const Json started =
            player.Run("StartMatch", {{"GameMode", "Daily Games"}, {"Difficulty", 1}});
        // Both answers go into the message, since either step may be the one that was refused.
        if (prepared.contains("Error") || started.contains("Error")) {
            throw std::runtime_error("no event match: " + prepared.dump() + started.dump());
        }
        player.Run("FinishedMatch",
                   {{"Score1", ++goals}, {"Score2", 0}, {"Stats1", 200}, {"Stats2", 200}});
    }
}

}  // namespace

Shots EventsShots() {
    return {
        {"daily-events-welcome",
         [](GameDriver& game) {
             // The same way as OpenDailyEvents, but it stops before PLAY, as the welcome itself is
             // the picture.
             PassTheGate(game);
             game.RunSeconds(1);
             CollectTheWelcomeGifts(game);
             game.RunSeconds(1.5f);
             game.Tap("DAILY GAMES");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"daily-events",
         [](GameDriver& game) {
             OpenDailyEvents(game);
             game.Tap("NextEvent");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"daily-events-prizes",
         [](GameDriver& game) {
             OpenDailyEvents(game);
             game.Tap("PRIZES");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"daily-events-leaderboard",
         [](GameDriver& game) {
             // The rivals play before the game opens the events, so their results are already
             // there when the board is shown.
             PlayersWhoPlayTheFirstEvent({"Mira Okafor", "Tobi", "Lena Johansson", "Kwame", "Ines",
                                          "Jonas Brekke", "Aiyana"});
             OpenDailyEvents(game);
             game.Tap("BOARD");
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"daily-events-locked",
         [](GameDriver& game) {
             OpenDailyEvents(game);
             game.Tap("Derby Week");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
