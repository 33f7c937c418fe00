#include "shots.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

DriverOptions Offline() { return WithMenus(kNowhere); }

}  // namespace

Shots StartShots() {
    return {
        {"start-loading", [](GameDriver& game) { return game.Screenshot(); }, WithMenus()},
        {"start-policy",
         [](GameDriver& game) {
             game.RunSeconds(2);
             return game.Screenshot();
         },
         WithMenus()},
        {"start-sequence", [](GameDriver& game) { return ContactSheet(game.Film(9, 15), 3); },
         WithMenus()},
        {"start-consent-given",
         [](GameDriver& game) {
             game.RunSeconds(2);
             game.Tap("ACCEPT");
             game.Tap("I have read and accept the privacy policy");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"title",
         [](GameDriver& game) {
             PassTheGate(game);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"title-quit",
         [](GameDriver& game) {
             PassTheGate(game);
             game.RunSeconds(1);
             game.Press(Key::Escape);
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"title-offline",
         [](GameDriver& game) {
             game.RunSeconds(3);
             return game.Screenshot();
         },
         Offline()},
    };
}

}  // namespace dravelin
