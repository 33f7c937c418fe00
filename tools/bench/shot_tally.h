#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

class Game;

/// Counts each side's shots as they leave the foot, and of those the ones on goal: that would have
/// crossed the line between the posts and under the bar, as the ball flew when it was touched or
/// ran out, and those that went in, deflected or not. Indexed by team, as the match result is.
class ShotTally {
public:
    /// Looks at the match once a frame, after the frame has run.
    void Watch(const Game& game);

    std::array<int, 3> shots{};
    std::array<int, 3> onGoal{};

    /// One shot as it left the foot, and how it ended.
    struct Shot {
        int team = 0;
        /// From where the ball left to the middle of the goal, and the angle off the goal's axis
        /// in degrees.
        float range = 0, angle = 0;
        /// Where the ball, flying flat, would cross the goal line (99 when it flies away from it),
        /// how far the keeper stood from that point across the pitch, and how far off his line.
        float lineZ = 0, keeperGap = 0, keeperOut = 0;
        /// The ball's speed, the kick's power (its speed along the ground over 30) and the
        /// keeper's delay before he reacts, in seconds.
        float speed = 0, power = 0, keeperDelay = 0;
        bool onTarget = false;
        /// "goal", "keeper" (held or parried), "blocked" (by any other figure), "off" (out of
        /// play without a goal), "again" (another shot came first, as from a rebound) or "died"
        /// (still loose after four seconds).
        std::string end;
    };
    std::vector<Shot> log;

private:
    struct Flight {
        int team = 0;
        /// Where the ball would cross the goal line, as last seen in the air or on the ground.
        bool onTarget = false;
        /// Since the shot.
        int frames = 0;
        bool settled = false;
        bool counted = false;
    };

    void Settle(bool onTarget);
    static Shot Launched(const Game& game, int team);

    std::array<int, 3> launched_{};
    std::array<int, 3> scored_{};
    std::optional<Flight> flight_;
};

}  // namespace dravelin
