#include "economy/events/event_collection_tabs.h"
#include "online/challenges/menu_online_challenges.h"
#include "shots.h"
#include "support/menu_steps.h"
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

}  // namespace

Shots EventsShots() {
    return {
        {"daily-events-welcome",
         [](GameDriver& game) {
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
