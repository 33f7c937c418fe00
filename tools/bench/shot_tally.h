#pragma once

#include <array>
#include <optional>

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

    std::array<int, 3> launched_{};
    std::array<int, 3> scored_{};
    std::optional<Flight> flight_;
};

}  // namespace dravelin
