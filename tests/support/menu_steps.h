#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "ui/menu/game_engine_menu_manager.h"

// The first steps of a player through the menus, for tests and tools that boot the whole game.

namespace dravelin {

/// A server address at which nothing answers.
inline constexpr const char* kNowhere = "http://127.0.0.1:9";

/// The game with its menus; without an address it plays on the server inside it.
inline DriverOptions WithMenus(std::string serverUrl = {}) {
    DriverOptions options;
    options.game.withMenus = true;
    options.game.serverUrl = std::move(serverUrl);
    return options;
}

/// Some node with that name or text could be tapped now.
inline bool CanTap(std::string_view label) {
    for (const Node* node : FindLabelled(label)) {
        if (TapPoint(*node)) return true;
    }
    return false;
}

inline void GiveConsent(GameDriver& game) {
    if (!game.RunUntil([&] { return game.Shows("BEFORE YOU PLAY"); })) {
        throw std::runtime_error("no consent");
    }
    game.Tap("I have read and accept the privacy policy");
    game.Tap("CONFIRM");
}

/// Accepts the policy and the consent, and returns with the player logged in at the title.
inline void PassTheGate(GameDriver& game) {
    if (!game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); })) {
        throw std::runtime_error("no privacy policy");
    }
    game.Tap("ACCEPT");
    GiveConsent(game);
    if (!game.RunUntil([] { return CanTap("TUTORIAL"); })) throw std::runtime_error("no title");
}

/// Collects every reward and lets every offer go that pops up, the junior pass and a new player's
/// welcome gift among them, until none has come for a second.
inline void DismissPopups(GameDriver& game) {
    constexpr int kQuietFrames = 60;
    for (int quiet = 0; quiet < kQuietFrames; ++quiet) {
        for (const char* button : {"COLLECT", "LATER"}) {
            if (!CanTap(button)) continue;
            game.Tap(button);
            quiet = 0;
        }
        game.RunFrames(1);
    }
}

/// Opens the hub, over which a new player's welcome gift and offer pop up, and collects the one and
/// lets the other go.
inline void CollectTheWelcomeGifts(GameDriver& game) {
    GameEngineMenuManager& menus = *GameEngineMenuManager::menuManager();
    menus.ShowMenu(menus.menuGameMode.Get());
    if (!game.RunUntil([] { return CanTap("COLLECT"); })) throw std::runtime_error("no gift");
    DismissPopups(game);
}

/// Without a server: plays offline, gives the consent and returns at the title.
inline void PlayOffline(GameDriver& game) {
    if (!game.RunUntil([&] { return game.Shows("NO INTERNET CONNECTION"); })) {
        throw std::runtime_error("the server was reached");
    }
    game.Tap("PLAY OFFLINE");
    GiveConsent(game);
    if (!game.RunUntil([] { return CanTap("TUTORIAL"); })) throw std::runtime_error("no title");
}

}  // namespace dravelin
