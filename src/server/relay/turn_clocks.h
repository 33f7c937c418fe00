#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "protocol/wire_types.h"
#include "server/relay/turn_changes.h"

// Whose turn it is in a battle, and how long each side's clock may still run, as the relay reckons
// them by its own clock from the calls that both games act on. A game stops waiting for the other
// once the other's clock, as it runs it, has been over for a minute and the other still holds the
// turn; the relay's reckoning runs each clock at least as long as the other game does, so that it
// sees such a turn past its time no later than that game stops. The other game runs the clock
// through the turn change too, until the answer, but of the time that the change waits on that
// other side's calls the relay runs it only as long as they take an honest game, so that a side
// that holds them cannot run the clock of the one with the turn down.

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
/// At most this much of the time that a turn change waits on the calls of the side without the
/// turn runs the clock of the side with it: the watcher's second and a round trip of its link.
inline constexpr std::chrono::microseconds kOthersCallsRun = kWatcherLag + kMaxCountedOwnCall;

class TurnClocks {
public:
    /// The master client starts the battle, and has the first turn.
    void Start(int master, UtcTime now);
    /// The master has answered a turn change: from `now` on, the turn is `next`'s.
    void Pass(int next, UtcTime now);
    /// `side` tells the other what its clock still holds: that may shorten what the relay reckons,
    /// as it does in the other game, but never lengthen it.
    void Told(int side, std::chrono::microseconds left, UtcTime now);
    /// From `now` on, the battle waits on a call of `side`, or on none (0).
    void Awaits(int side, UtcTime now);

    /// The side with the turn, or 0 before the start.
    [[nodiscard]] int Holder() const { return holder_; }
    /// The side with the turn has held it past its clock by `kOvertimeSeen`.
    [[nodiscard]] bool IsPastItsTime(UtcTime now) const;
    /// How long `side`'s clock has run by `now`, as the relay runs it, whatever the side told.
    [[nodiscard]] std::chrono::microseconds RanOf(int side, UtcTime now) const;

private:
    struct Clock {
        std::chrono::microseconds left = kTurnTime;
        /// While its side has the turn, since when the clock runs, and until when, while the
        /// battle waits on the other side.
        std::optional<UtcTime> runsFrom;
        std::optional<UtcTime> runsUntil;

        [[nodiscard]] std::chrono::microseconds LeftAt(UtcTime now) const;
        /// Takes what it ran until `now` off what is left.
        void Settle(UtcTime now);
    };

    std::map<int, Clock> clocks_;
    /// The same clocks, run alike but never shortened by what a side tells: a side's own word
    /// cannot end its match sooner than its time.
    std::map<int, Clock> ran_;
    int holder_ = 0;
};

}  // namespace dravelin::server
