#pragma once

#include <chrono>
#include <string>

namespace dravelin {

/// "HH:MM:SS" of a span of time, as countdowns show it. The hours go on past 24, and a span below
/// zero reads as "00:00:00".
std::string ClockText(std::chrono::seconds span);

/// A span as whole days and the clock of what is left of the last day, for countdowns that name the
/// days in words of their own.
struct DaysAndClockText {
    int days = 0;
    std::string clock;
};
DaysAndClockText DaysAndClock(std::chrono::seconds span);

}  // namespace dravelin
