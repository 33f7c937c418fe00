#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "account/player_account.h"
#include "platform/system/json.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"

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

/// A new player's free spin would bring up the wheel over the hub; for tests of other screens the
/// player has let the day's spin go, as its LOSE answer does.
inline void LetTheDailySpinGo(GameDriver& game) {
    PlayerAccount& account = *PlayerAccount::Instance();
    int answers = 0;
    const auto answer = [&answers](const auto&...) { ++answers; };
    Json giveUp = Json::object();
    giveUp["Reward"] = giveUp["Premium"] = false;
    account.ExecuteServerScript("RewardSpin", giveUp, PlayerAccount::OnResult(answer),
                                PlayerAccount::OnScriptError(answer));
    account.SpinUpdateConfigurations(answer, answer);
    if (!game.RunUntil([&] { return answers == 2; })) throw std::runtime_error("no spins");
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
