/*
 * Builds the screenshots of the result screen after staged matches, and one of the options menu.
 * No match is played: a Result describes the outcome, ReturnFromMatch brings the game back with
 * it, and the seconds run afterwards choose which moment of the screen is caught. AfterMatch
 * covers the plain outcomes with or without a server, PayoutFlight films the coins, and Refunded
 * also stages a battle and the server's answer to it.
 */
#include "menus/staged_result.h"
#include "online/multiplayer_result.h"
#include "shots.h"
#include "support/backend_spy.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

using namespace staged;

// The wait is part of what a shot shows: the same 3-1 win gives the payout at 1.2 s and the later
// result at 3.5 s. A change to the screen's timing therefore means new values in the list below.
Shot AfterMatch(std::string name, Result score, float seconds,
                DriverOptions options = WithMenus()) {
    // An empty serverUrl counts as online. It is read into a bool here because options is moved
    // into the shot, while the callback runs later and keeps only its own copies.
    const bool online = options.game.serverUrl.empty();
    return {std::move(name),
            [score, seconds, online](GameDriver& game) {
                if (online) {
                    PassTheGate(game);
                    // A new player's welcome gift would come up over the result.
                    CollectTheWelcomeGifts(game);
                } else {
                    // The offline path collects no gifts, and ReturnFromMatch is told through its
                    // last argument which path was taken.
                    PlayOffline(game);
                }
                ReturnFromMatch(game, score, online);
                game.RunSeconds(seconds);
                return game.Screenshot();
            },
            std::move(options)};
}

/// The coins of a won match's payout, from the first to the last, frame by frame.
Shot PayoutFlight(std::string name) {
    return {std::move(name),
            [](GameDriver& game) {
                PassTheGate(game);
                CollectTheWelcomeGifts(game);
                ReturnFromMatch(game, {.home = 3, .away = 1}, true);
                // Filming starts 0.8 s after the return, ahead of the 1.2 s at which the still of
                // the same 3-1 win is taken, so that the first coins are not missed.
                game.RunSeconds(0.8f);
                return ContactSheet(game.Film(9, 20), 3, 0.4f);
            },
            WithMenus()};
}

// Gives an address on the device itself. A serverUrl that is not empty is what sends AfterMatch
// through PlayOffline.
DriverOptions Offline() { return WithMenus("http://127.0.0.1:9"); }

/// A battle that this device lost by its connection, whose stake the server says it gave back.
Shot Refunded(std::string name, float seconds) {
    DriverOptions options = WithMenus();
    // The spy goes in through the options, as it must be installed by the time the callback asks
    // for BackendSpy::Current().
    options.prepare = [] { BackendSpy::Install(); };
    return {std::move(name),
            [seconds](GameDriver& game) {
                PassTheGate(game);
                CollectTheWelcomeGifts(game);
                auto battle = std::make_shared<MultiplayerResult>();
                battle->reason = MultiplayerResult::Reason::GiveUpLocal;
                battle->refundableDisconnect = true;
                // The battle and the server's answer are both set before ReturnFromMatch, so that
                // they are in place when the result comes up.
                GameProfile::Instance()->multiplayerResult = battle;
                // PaidOut equals the bet of 50 staged below: the battle counts as lost, yet the
                // whole stake comes back.
                BackendSpy::Current().Return("FinishedMatch",
                                             {{"Battle", {{"Outcome", "Lost"}, {"PaidOut", 50}}}});
                ReturnFromMatch(game, {.mode = GameMode::Online, .gaveUp = true, .bet = 50});
                game.RunSeconds(seconds);
                return game.Screenshot();
            },
            std::move(options)};
}

}  // namespace

Shots ResultShots() {
    return {
        AfterMatch("result-win-payout", {.home = 3, .away = 1}, 1.2f),
        PayoutFlight("result-win-payout-flight"),
        AfterMatch("result-win", {.home = 3, .away = 1}, 3.5f),
        AfterMatch("result-scorer", {.home = 2, .away = 1}, 6),
        AfterMatch("result-scorer-character",
                   {.home = 2, .away = 0, .homeScorerCharacter = "Sparky"}, 2.5f),
        AfterMatch("result-draw", {.home = 2, .away = 2}, 1),
        AfterMatch("result-loss", {.home = 0, .away = 1, .possessionHome = 1, .possessionAway = 2},
                   1),
        AfterMatch("result-shootout-loss",
                   {.home = 1, .away = 2, .shootoutHome = 2, .shootoutAway = 4}, 1),
        AfterMatch("result-online",
                   {.home = 0, .away = 2, .mode = GameMode::Online, .opponentGaveUp = true}, 1),
        AfterMatch("result-online-scorer", {.home = 0, .away = 2, .mode = GameMode::Online}, 3),
        AfterMatch("result-gave-up", {.home = 0, .away = 2, .gaveUp = true}, 1),
        AfterMatch("result-gave-up-goalless", {.home = 0, .away = 0, .gaveUp = true}, 1),
        Refunded("result-refund-payout", 1.5f),
        Refunded("result-refund", 4),
        AfterMatch("result-offline", {.home = 4, .away = 0}, 1, Offline()),
        {"options",
         [](GameDriver& game) {
             // The options menu needs no match, so this shot goes straight from the gate to the
             // menu.
             PassTheGate(game);
             auto& manager = *GameEngineMenuManager::menuManager();
             manager.ShowMenu(manager.menuOptions.Get());
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
