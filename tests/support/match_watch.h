#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/match_driver.h"

namespace dravelin {

/// What was seen of a match that the computer played against itself.
struct MatchWatch {
    bool finished = false;
    /// Why not: it stalled, or something left the stadium.
    std::string fault;
    int frames = 0;
    /// Of the ball's and every figure's place in every frame.
    std::uint64_t stateHash = 0;
    /// By `Index` of the team.
    std::array<int, 3> fouls{};
    int goalKicks = 0;
};

/// Runs a match without human players until its final whistle, or until something goes wrong.
MatchWatch WatchMatch(GameDriver& driver, const Game& game);

}  // namespace dravelin
