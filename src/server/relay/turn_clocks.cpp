#include "server/relay/turn_clocks.h"

#include <algorithm>

namespace dravelin::server {

std::chrono::microseconds TurnClocks::Clock::LeftAt(UtcTime now) const {
    if (!runsFrom || now <= *runsFrom) return left;
    return left - (now - *runsFrom);
}

void TurnClocks::Start(int master, UtcTime now) {
    if (holder_ != 0) return;
    holder_ = master;
    clocks_[master].runsFrom = now + kStreamLead;
}

void TurnClocks::Pass(int next, UtcTime now) {
    if (holder_ == 0) return;
    Clock& was = clocks_[holder_];
    was.left = was.LeftAt(now);
    was.runsFrom.reset();
    holder_ = next;
    clocks_[next].runsFrom = now + kStreamLead;
}

void TurnClocks::Told(int side, std::chrono::microseconds left, UtcTime now) {
    Clock& clock = clocks_[side];
    clock.left = std::min(clock.LeftAt(now), left);
    if (clock.runsFrom && *clock.runsFrom < now) clock.runsFrom = now;
}

bool TurnClocks::IsPastItsTime(UtcTime now) const {
    const auto found = clocks_.find(holder_);
    if (found == clocks_.end()) return false;
    return found->second.LeftAt(now) < -std::chrono::microseconds(kOvertimeSeen);
}

}  // namespace dravelin::server
