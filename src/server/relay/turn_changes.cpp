#include "server/relay/turn_changes.h"

#include <algorithm>

namespace dravelin::server {
namespace {

/// What one turn change held for `took` adds to the other's time.
std::chrono::microseconds PastTheAllowance(std::chrono::microseconds took) {
    const std::chrono::microseconds counted =
        std::min<std::chrono::microseconds>(took, kMaxHeldTurnChange);
    return std::max<std::chrono::microseconds>(counted - kTurnChangeAllowance, {});
}

}  // namespace

std::chrono::microseconds TurnChangesHeld::By(UtcTime now) const {
    if (!since || now <= *since) return done;
    return done + PastTheAllowance(now - *since);
}

std::chrono::microseconds OtherSidesTime(const TurnChangesHeld& held, UtcTime now) {
    return kOwnEndGrace + held.By(now);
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

void TurnChangeWatch::Requested(int master) { awaited_ = master; }

void TurnChangeWatch::Answered() {
    awaited_ = 0;
    streamer_ = 0;
}

bool TurnChangeWatch::Hold(int holder, UtcTime now) {
    if (holder == holder_) return false;
    if (holder_ != 0) done_[holder_] += PastTheAllowance(now - holdSince_);
    holder_ = holder;
    holdSince_ = now;
    return true;
}

TurnChangesHeld TurnChangeWatch::HeldBy(int actor) const {
    TurnChangesHeld held;
    if (const auto found = done_.find(actor); found != done_.end()) held.done = found->second;
    if (actor != 0 && actor == holder_) held.since = holdSince_;
    return held;
}

}  // namespace dravelin::server
