/*
 * Tracks whose call a battle's turn change waits for, and works out how much time the change adds
 * for the side still playing. Stream calls, requests and answers move the awaited side on, but the
 * time is split between the two sides only when CountFor is called after such a move. TakenAfter
 * hands that state out as a record, whose methods bound it.
 */
#include "server/relay/turn_changes.h"

#include <algorithm>

namespace dravelin::server {
namespace {

using std::chrono::microseconds;

/// What one turn change adds to the other's time, that took `took` in all, `own` of it waiting on
/// the other's own calls.
microseconds Counted(microseconds took, microseconds own) {
    // Of a change of 12 s, 8 of them on the other's own calls, 4 s are the finished side's; with 5
    // of the 8 that makes 9 s, so 8 s count past the lag.
    const microseconds finishers = took - own;
    const microseconds counted = std::min<microseconds>(
        finishers + std::min<microseconds>(own, kMaxCountedOwnCall), kMaxCountedTurnChange);
    return std::max<microseconds>(counted - kWatcherLag, {});
}

}  // namespace

std::chrono::microseconds TurnChangesTaken::By(UtcTime now) const {
    if (!since || now <= *since) return done;
    const microseconds ownNow =
        own + (ownSince && now > *ownSince ? now - *ownSince : microseconds{});
    return done + Counted(now - *since, ownNow);
}

std::chrono::microseconds TurnChangesTaken::MostStillToCome(UtcTime now) const {
    if (!since) return {};
    const microseconds took = now > *since ? now - *since : microseconds{};
    const microseconds ownNow =
        own + (ownSince && now > *ownSince ? now - *ownSince : microseconds{});
    const microseconds counted = Counted(took, ownNow);
    // Waiting on the other's own call, the change counts only up to its bound for them; waiting
    // on the finished side's, up to the bound of a change.
    const microseconds most = ownSince
                                  ? Counted(took - ownNow + kMaxCountedOwnCall, kMaxCountedOwnCall)
                                  : Counted(kMaxCountedTurnChange + ownNow, ownNow);
    // If the finished side's calls took 4 s and the other's own call 2 s so far, 5 s count now and
    // 8 s at most, so 3 s may still come.
    return std::max<microseconds>(most - counted, {});
}

std::chrono::microseconds OtherSidesTime(const TurnChangesTaken& taken, UtcTime now) {
    return kOwnEndGrace + taken.By(now);
}

void TurnChangeWatch::Streamed(int sender, bool endMarker, int watcher) {
    if (!endMarker) {
        streamer_ = sender;
        return;
    }
    // A marker repeated while a change is awaited must not turn the wait back from the master to
    // the watcher.
    if (sender != streamer_ || awaited_ != 0) return;
    streamer_ = 0;
    awaited_ = watcher;
}

void TurnChangeWatch::Requested(int sender, int master) {
    if (sender == awaited_) awaited_ = master;
}

void TurnChangeWatch::Answered() {
    awaited_ = 0;
    streamer_ = 0;
}

bool TurnChangeWatch::CountFor(int finisher, UtcTime now) {
    const bool waitsOnOwn = finisher != 0 && awaited_ != finisher;
    if (finisher == finisher_) {
        if (finisher_ == 0 || waitsOnOwn == ownSince_.has_value()) return false;
        if (ownSince_) {
            own_ += now - *ownSince_;
            ownSince_.reset();
        } else {
            ownSince_ = now;
        }
        return true;
    }
    // Has to come before the fields below are overwritten, since TakenAfter reads them. By already
    // includes the earlier total, so the result replaces the entry and is not added to it.
    if (finisher_ != 0) done_[finisher_] = TakenAfter(finisher_).By(now);
    finisher_ = finisher;
    countSince_ = now;
    own_ = {};
    ownSince_.reset();
    if (waitsOnOwn) ownSince_ = now;
    return true;
}

TurnChangesTaken TurnChangeWatch::TakenAfter(int finisher) const {
    TurnChangesTaken taken;
    if (const auto found = done_.find(finisher); found != done_.end()) taken.done = found->second;
    if (finisher != 0 && finisher == finisher_) {
        taken.since = countSince_;
        taken.own = own_;
        taken.ownSince = ownSince_;
    }
    return taken;
}

}  // namespace dravelin::server
