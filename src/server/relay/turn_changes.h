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
/// master answers within a frame and a round trip. Measured on the relay in battles of two games:
/// over loopback 1.01 to 1.11 s, the answer within 17 ms; over a link of 150 ms each way, give or
/// take 50, 1.29 to 1.45 s as the watcher and 1.61 to 1.82 s as both watcher and master.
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
    /// A call of the stream of `sender`'s turn: a state, or the marker that ends the turn, which
    /// `watcher` then plays.
    void Streamed(int sender, bool endMarker, int watcher);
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
    /// The side that has streamed a state since the last turn change, whose marker then ends its
    /// turn; the markers that it repeats until the change comes, and those that reach the relay
    /// after it, do not, also once the other side streams its own turn.
    int streamer_ = 0;
    int holder_ = 0;
    UtcTime holdSince_{};
    std::map<int, std::chrono::microseconds> done_;
};

}  // namespace dravelin::server
