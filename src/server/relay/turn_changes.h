#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "protocol/wire_types.h"

// Once one side of a battle has sent its final score, the other plays on alone, but each of its
// turn changes still needs the finished side: as the watcher, it plays the end of the other's turn
// and asks for the change, and as the master client it answers. The other's clock stands while it
// waits, so whatever the finished side holds back lengthens the other's remaining time. The relay
// measures that by its own clock, from what it passes on, and believes no time that a game tells.

namespace dravelin::server {

/// How long after a side's own final score the other's time, with its stoppages, can last when the
/// finished side holds back none of its turn changes. The game waits those 180 s for the other's
/// score, then reports, and leaves only once its report is answered.
inline constexpr auto kOwnEndGrace = std::chrono::seconds(180);
/// What a finished side may take over one turn change that it owes without lengthening the other's
/// time. An honest game plays the end of the other's turn 1 s behind the stream, then asks, and as
/// master answers within a frame: on the relay over loopback the whole took 1.03 to 1.11 s, the
/// answer 17 ms at most. The rest is for two round trips of a slow link of up to 400 ms.
inline constexpr auto kTurnChangeAllowance = std::chrono::milliseconds(2000);
/// At most this much of one turn change counts: a game that waits a minute for the other's call
/// ends the battle itself and sends its final score, so a turn change held longer is not honest
/// play, and the battle still ends within a bound.
inline constexpr auto kMaxHeldTurnChange = std::chrono::seconds(90);

/// What a finished side has held of the other's turn changes past the allowance: those it has
/// done with, and the one that it holds now, if any, since it came to owe it.
struct TurnChangesHeld {
    std::chrono::microseconds done{0};
    std::optional<UtcTime> since;

    /// In all, the one still held counting up to `now`.
    [[nodiscard]] std::chrono::microseconds By(UtcTime now) const;
};

/// How long after a side's own final score the other's may still come and count, at `now`.
[[nodiscard]] std::chrono::microseconds OtherSidesTime(const TurnChangesHeld& held, UtcTime now);

/// The turn changes of one battle as the relay passes them on, and whose call each waits for: the
/// watcher's request once the side with the turn has ended its stream, then the master's answer.
class TurnChangeWatch {
public:
    /// A call of the stream of the side with the turn: a state, or the marker that ends the turn,
    /// which `watcher` then plays.
    void Streamed(bool endMarker, int watcher);
    /// The watcher asks for the turn change, which `master` is to answer.
    void Requested(int master);
    /// The master has answered: the turn has passed, or stays where it was.
    void Answered();
    /// Whose call the turn change under way waits for, or 0.
    [[nodiscard]] int Awaited() const { return awaited_; }

    /// From `now` on, the finished side `holder` holds the turn change under way, or nobody does
    /// (0). Counts what the side that held it until now took past the allowance. True when what
    /// some side holds has changed.
    bool Hold(int holder, UtcTime now);
    /// The finished side that holds the turn change under way, or 0.
    [[nodiscard]] int Holder() const { return holder_; }
    /// What the side has held so far.
    [[nodiscard]] TurnChangesHeld HeldBy(int actor) const;

private:
    int awaited_ = 0;
    /// The side with the turn has streamed a state since the last turn change, so its marker ends
    /// a turn; the markers that it repeats until the change come, and those after it, do not.
    bool streamed_ = false;
    int holder_ = 0;
    UtcTime holdSince_{};
    std::map<int, std::chrono::microseconds> done_;
};

}  // namespace dravelin::server
