/*
 * Formats spans as clock text, with or without whole days split off, after raising negative ones
 * to zero.
 */
#include "framework/helpers/clock_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace dravelin {

std::string ClockText(std::chrono::seconds span) {
    using namespace std::chrono;
    const hh_mm_ss clock(std::max(span, seconds(0)));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

DaysAndClockText DaysAndClock(std::chrono::seconds span) {
    using namespace std::chrono;
    const seconds counted = std::max(span, seconds(0));
    // 90061 seconds give 1 day, and the remaining 3661 seconds read "01:01:01".
    const auto whole = floor<days>(counted);
    return {static_cast<int>(whole.count()), ClockText(counted - whole)};
}

}  // namespace dravelin
