#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "protocol/wire_types.h"

// Once one side of a battle has sent its final score, the other plays on alone, but each of its
// turn changes still needs the finished side: as the watcher, it plays the end of the other's turn
// and asks for the change, and one of the two answers as the master client. The other's clock
// stands while it waits, so what its turn changes take lengthens its remaining time: all that the
// finished side's calls take, and of its own calls what its link may take, but not its own stalls,
// which it spends of its own time. The relay measures each change by its own clock, from what it
// passes on, and believes no time that a game tells.

namespace dravelin::server {

/// How long after a side's own final score the other's time can last, beyond what its turn changes
/// take past `kWatcherLag`. The game waits those 180 s for the other's score, then reports, and
/// leaves only once its report is answered.
inline constexpr auto kOwnEndGrace = std::chrono::seconds(180);
/// What one turn change of the side still playing takes at the relay at the least, from the marker
/// that ends its turn to the master's answer: the watcher plays the stream 1 s behind, then asks,
/// and the master answers within a frame and a round trip. Measured on the relay in battles of two
/// games, honest changes took 1.03 to 1.11 s over loopback, and over a link of 250 ms each way,
/// give or take 50, 1.99 to 2.26 s (104 of 107; the others 5.2 to 8.3 s); so all of a change past
/// this second counts.
inline constexpr auto kWatcherLag = std::chrono::milliseconds(1000);
/// At most this much of one turn change counts: a game that waits a minute for the other's call
/// ends the battle itself and sends its final score, so a turn change held longer is not honest
/// play. There is no bound in all on what the finished side's own calls take: a change counts only
/// while both sides are in the room, and a bound in all would let a finished side that stays hold
/// each change unseen once the bound is reached. The finished side's own time runs as long as the
/// other's: it gives up by leaving before, so it cannot spend the other's time by holding the
/// changes and leaving on time.
inline constexpr auto kMaxCountedTurnChange = std::chrono::seconds(90);
/// At most this much of one turn change counts while it waits on a call of the side still playing,
/// its answer as the master client: the finished side must wait for what that side's own link
/// takes, but not for its stalls, or a stayer that holds its own answers could keep the finished
/// side waiting without end. That part of a change is one round trip of the stayer's link and a
/// frame: of the honest changes measured above, all that they took past the watcher's second,
/// both sides' round trips together, was 0.03 to 0.11 s over loopback and 1.0 to 1.3 s over the
/// slow link, and 7.3 s at the most. Five seconds are ten times the slow link's round trip.
inline constexpr auto kMaxCountedOwnCall = std::chrono::seconds(5);
/// What the other side's turn changes have taken past the watcher's lag since a side's final
/// score: those that are done, and the one under way, if any, since it began to count.
struct TurnChangesTaken {
    std::chrono::microseconds done{0};
    std::optional<UtcTime> since;
    /// Of the change under way: how long it waited on the other side's own calls before
    /// `ownSince`, and since when it waits on them now, if it does. Without them, all of the
    /// change counts as it may at most, as for a record that keeps only `done` and `since`.
    std::chrono::microseconds own{0};
    std::optional<UtcTime> ownSince;

    /// In all, the one under way counting up to `now`.
    [[nodiscard]] std::chrono::microseconds By(UtcTime now) const;
    /// How much more the change under way may still add past `now`, while it waits on the side
    /// that it waits on then; zero when none counts.
    [[nodiscard]] std::chrono::microseconds MostStillToCome(UtcTime now) const;
};

/// How long after a side's own final score the other's may still come and count, at `now`. Until
/// then the finished side gives up by leaving, since the other may still have its clock to play.
[[nodiscard]] std::chrono::microseconds OtherSidesTime(const TurnChangesTaken& taken, UtcTime now);

/// How long after a finished side's leave at the normal end the other's final score still counts,
/// though the other's time to finish is over: the game still playing ends its match when it hears
/// of that leave, and only then sends its score, which so comes a round trip after the leave. Ten
/// seconds cover a link of five seconds each way; a game's goals are its own word anyway, so a
/// longer bound gives the other nothing.
inline constexpr auto kAnswerToTheEnd = std::chrono::seconds(10);

/// The turn changes of one battle as the relay passes them on, and whose call each waits for: the
/// watcher's request once the side with the turn has ended its stream, then the master's answer.
/// Only a call that the other game acts on moves a change on.
class TurnChangeWatch {
public:
    /// A call of the stream of `sender`'s turn: a state, or the marker that ends the turn, which
    /// `watcher` then plays.
    void Streamed(int sender, bool endMarker, int watcher);
    /// `sender` asks for the turn change, which `master` is to answer; taken only from the watcher
    /// whose request the change awaits.
    void Requested(int sender, int master);
    /// The master has answered: the turn has passed, or stays where it was.
    void Answered();
    /// Whose call the turn change under way waits for, or 0 when none is under way.
    [[nodiscard]] int Awaited() const { return awaited_; }

    /// From `now` on, the turn change under way counts for the finished side `finisher`, or for
    /// nobody (0), and waits on the call that it now awaits. Counts what it took for the side that
    /// it counted for until now. True when either has changed for a side that it counts for.
    bool CountFor(int finisher, UtcTime now);
    /// The side that the turn change under way counts for, or 0.
    [[nodiscard]] int CountsFor() const { return finisher_; }
    /// What the other's turn changes have taken since the finished side's final score.
    [[nodiscard]] TurnChangesTaken TakenAfter(int finisher) const;

private:
    int awaited_ = 0;
    /// The side that has streamed a state since the last turn change, whose marker then ends its
    /// turn; the markers that it repeats until the change comes, and those that reach the relay
    /// after it, do not, also once the other side streams its own turn.
    int streamer_ = 0;
    int finisher_ = 0;
    UtcTime countSince_{};
    /// Of the change that counts: what it waited on the other side's calls, and since when it
    /// does now, if it does.
    std::chrono::microseconds own_{0};
    std::optional<UtcTime> ownSince_;
    std::map<int, std::chrono::microseconds> done_;
};

}  // namespace dravelin::server
