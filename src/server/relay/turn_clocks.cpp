/*
 * Keeps the turn clocks of a battle's sides, of which only the holder's runs. Each is kept twice:
 * in `clocks_`, which a told time can lower and by which overtime is judged, and in `ran_`, which
 * Told leaves alone and from which the time run is read.
 */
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
    // A start still ahead stays, or the rest of the lead would be lost. Once the start has moved
    // past `runsUntil`, LeftAt takes nothing more off.
    if (runsFrom && *runsFrom < now) runsFrom = now;
}

void TurnClocks::Start(int master, UtcTime now) {
    if (holder_ != 0) return;
    holder_ = master;
    for (auto* clocks : {&clocks_, &ran_}) (*clocks)[master].runsFrom = now + kStreamLead;
}

void TurnClocks::Pass(int next, UtcTime now) {
    if (holder_ == 0) return;
    for (auto* clocks : {&clocks_, &ran_}) {
        Clock& was = (*clocks)[holder_];
        was.left = was.LeftAt(now);
        was.runsFrom.reset();
        was.runsUntil.reset();
        (*clocks)[next].runsFrom = now + kStreamLead;
    }
    holder_ = next;
}

void TurnClocks::Told(int side, std::chrono::microseconds left, UtcTime now) {
    Clock& clock = clocks_[side];
    clock.Settle(now);
    // Can only lower the clock: told 50 s with 40 s left, it stays at 40.
    clock.left = std::min(clock.left, left);
}

void TurnClocks::Awaits(int side, UtcTime now) {
    if (holder_ == 0) return;
    const bool onTheOther = side != 0 && side != holder_;
    // Repeated calls in the same state change nothing, so they cannot push `runsUntil` further
    // out.
    if (onTheOther == clocks_[holder_].runsUntil.has_value()) return;
    for (auto* clocks : {&clocks_, &ran_}) {
        Clock& clock = (*clocks)[holder_];
        // Settles before the reset, or the time past the old `runsUntil` would be charged after
        // all.
        clock.Settle(now);
        clock.runsUntil.reset();
        if (onTheOther) clock.runsUntil = now + kOthersCallsRun;
    }
}

bool TurnClocks::IsPastItsTime(UtcTime now) const {
    const auto found = clocks_.find(holder_);
    if (found == clocks_.end()) return false;
    return found->second.LeftAt(now) < -std::chrono::microseconds(kOvertimeSeen);
}

std::chrono::microseconds TurnClocks::RanOf(int side, UtcTime now) const {
    const auto found = ran_.find(side);
    if (found == ran_.end()) return std::chrono::microseconds(0);
    return std::chrono::microseconds(kTurnTime) - found->second.LeftAt(now);
}

}  // namespace dravelin::server
