#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "protocol/wire_types.h"

// Whose turn it is in a battle, and how long each side's clock may still run, as the relay reckons
// them by its own clock from the calls that both games act on. A game stops waiting for the other
// once the other's clock, as it runs it, has been over for a minute and the other still holds the
// turn; the relay's reckoning runs each clock at least as long as the other game does, so that it
// sees such a turn past its time no later than that game stops.

namespace dravelin::server {

/// Each side's time for all of its turns, as its game starts with it: 7236 sixtieths of a second.
inline constexpr auto kTurnTime = std::chrono::milliseconds(120'600);
/// The other game runs a side's clock only once a second of its turn's stream has come; the
/// relay runs it from a second after the turn began, sooner than that stream can reach any game.
inline constexpr auto kStreamLead = std::chrono::seconds(1);
/// How long past its clock a side may still hold the turn before the relay takes the other for
/// having stopped waiting: the other game waits a minute, less the leeway of the relay's silence,
/// since its frames and the link come between.
inline constexpr auto kOvertimeSeen = std::chrono::seconds(55);

class TurnClocks {
public:
    /// The master client starts the battle, and has the first turn.
    void Start(int master, UtcTime now);
    /// The master has answered a turn change: from `now` on, the turn is `next`'s.
    void Pass(int next, UtcTime now);
    /// `side` tells the other what its clock still holds: that may shorten what the relay reckons,
    /// as it does in the other game, but never lengthen it.
    void Told(int side, std::chrono::microseconds left, UtcTime now);

    /// The side with the turn, or 0 before the start.
    [[nodiscard]] int Holder() const { return holder_; }
    /// The side with the turn has held it past its clock by `kOvertimeSeen`.
    [[nodiscard]] bool IsPastItsTime(UtcTime now) const;

private:
    struct Clock {
        std::chrono::microseconds left = kTurnTime;
        /// While its side has the turn, since when the clock runs.
        std::optional<UtcTime> runsFrom;

        [[nodiscard]] std::chrono::microseconds LeftAt(UtcTime now) const;
    };

    std::map<int, Clock> clocks_;
    int holder_ = 0;
};

}  // namespace dravelin::server
