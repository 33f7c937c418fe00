#include "server/relay/turn_changes.h"

#include <algorithm>

namespace dravelin::server {
namespace {

/// What one turn change that took `took` adds to the other's time.
std::chrono::microseconds PastTheLag(std::chrono::microseconds took) {
    const std::chrono::microseconds counted =
        std::min<std::chrono::microseconds>(took, kMaxCountedTurnChange);
    return std::max<std::chrono::microseconds>(counted - kWatcherLag, {});
}

}  // namespace

std::chrono::microseconds TurnChangesTaken::By(UtcTime now) const {
    const std::chrono::microseconds under =
        since && now > *since ? PastTheLag(now - *since) : std::chrono::microseconds{};
    return done + under;
}

std::chrono::microseconds OtherSidesTime(const TurnChangesTaken& taken, UtcTime now) {
    return kOwnEndGrace + taken.By(now);
}

void TurnChangeWatch::Streamed(int sender, bool endMarker, int watcher) {
    if (!endMarker) {
        streamer_ = sender;
        return;
    }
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
    if (finisher == finisher_) return false;
    if (finisher_ != 0) {
        done_[finisher_] += PastTheLag(now - countSince_);
    }
    finisher_ = finisher;
    countSince_ = now;
    return true;
}

TurnChangesTaken TurnChangeWatch::TakenAfter(int finisher) const {
    TurnChangesTaken taken;
    if (const auto found = done_.find(finisher); found != done_.end()) taken.done = found->second;
    if (finisher != 0 && finisher == finisher_) taken.since = countSince_;
    return taken;
}

}  // namespace dravelin::server
