#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "account/player_account.h"
#include "support/game_driver.h"
#include "support/wire_client.h"

// Players who stand on the real server's boards because they won coins there.

namespace dravelin {

/// A quick game won by that many goals, as a client reports it; the server works out the coins.
inline Json WinAQuickGame(WireClient& player, int goals) {
    const Json start = player.Run("StartMatch", {{"GameMode", "Quick Game"}, {"Difficulty", 1}});
    if (start.contains("Error")) throw std::runtime_error("no start: " + start.dump());
    return player.Run("FinishedMatch",
                      {{"Score1", goals}, {"Score2", 0}, {"Stats1", 200}, {"Stats2", 200}});
}

/// Registers each player on the server, named, and lets the later ones win more.
inline std::vector<std::string> PlayersWhoWinCoins(const std::string& serverUrl,
                                                   const std::vector<std::string>& names) {
    std::vector<std::string> ids;
    int wins = 0;
    for (const std::string& name : names) {
        WireClient player(serverUrl);
        player.LogIn("board-" + name);
        if (!name.empty()) player.Ask("SetDisplayName", {{"DisplayName", name}});
        ++wins;
        for (int match = 0; match < wins; ++match) WinAQuickGame(player, 1 + match % 3);
        ids.push_back(player.playerId);
    }
    return ids;
}

/// The local player wins one quick game, through the account as the game itself reports one.
inline void LocalPlayerWins(GameDriver& game) {
    PlayerAccount& account = *PlayerAccount::Instance();
    int answers = 0;
    std::string failure;
    const auto answer = [&answers](const auto&...) { ++answers; };
    const auto fail = [&](const GameEnginePlayerAccountErrorExecuteServerScript& error) {
        failure = error.errorMessage;
        ++answers;
    };
    account.ExecuteServerScript("StartMatch", Json{{"GameMode", "Quick Game"}, {"Difficulty", 1}},
                                PlayerAccount::OnResult(answer),
                                PlayerAccount::OnScriptError(fail));
    constexpr int kFrameLimit = 6000;
    if (!game.RunUntil([&] { return answers == 1; }, kFrameLimit) || !failure.empty()) {
        throw std::runtime_error("no start: " + failure);
    }
    account.ExecuteServerScript(
        "FinishedMatch", Json{{"Score1", 2}, {"Score2", 0}, {"Stats1", 200}, {"Stats2", 200}},
        PlayerAccount::OnResult(answer), PlayerAccount::OnScriptError(fail));
    if (!game.RunUntil([&] { return answers == 2; }, kFrameLimit) || !failure.empty()) {
        throw std::runtime_error("no finish: " + failure);
    }
}

}  // namespace dravelin
