#include "server/relay/turn_clocks.h"

#include <algorithm>

namespace dravelin::server {

std::chrono::microseconds TurnClocks::Clock::LeftAt(UtcTime now) const {
    if (!runsFrom) return left;
    const UtcTime end = runsUntil ? std::min(now, *runsUntil) : now;
    return end <= *runsFrom ? left : left - (end - *runsFrom);
}

void TurnClocks::Clock::Settle(UtcTime now) {
    left = LeftAt(now);
    if (runsFrom && *runsFrom < now) runsFrom = now;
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
    was.runsUntil.reset();
    holder_ = next;
    clocks_[next].runsFrom = now + kStreamLead;
}

void TurnClocks::Told(int side, std::chrono::microseconds left, UtcTime now) {
    Clock& clock = clocks_[side];
    clock.Settle(now);
    clock.left = std::min(clock.left, left);
}

void TurnClocks::Awaits(int side, UtcTime now) {
    if (holder_ == 0) return;
    const bool onTheOther = side != 0 && side != holder_;
    Clock& clock = clocks_[holder_];
    if (onTheOther == clock.runsUntil.has_value()) return;
    clock.Settle(now);
    clock.runsUntil.reset();
    if (onTheOther) clock.runsUntil = now + kOthersCallsRun;
}

bool TurnClocks::IsPastItsTime(UtcTime now) const {
    const auto found = clocks_.find(holder_);
    if (found == clocks_.end()) return false;
    return found->second.LeftAt(now) < -std::chrono::microseconds(kOvertimeSeen);
}

}  // namespace dravelin::server
