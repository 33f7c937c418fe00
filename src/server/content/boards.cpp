/*
 * Does the calendar arithmetic for boards that start afresh: it finds a period by its name, the
 * moment when the period holding a time ends, and that period's number. Both calculations first
 * cut the time down to its UTC day and count weeks from kFirstMonday, so the number changes
 * exactly at the reset.
 */
#include "server/content/boards.h"

#include <chrono>

namespace dravelin::server {
namespace {

using namespace std::chrono;

constexpr std::pair<std::string_view, Period> kPeriods[] = {{"Never", Period::Never},
                                                            {"Day", Period::Day},
                                                            {"Week", Period::Week},
                                                            {"Month", Period::Month}};

/// 1970-01-01 was a Thursday.
constexpr days kFirstMonday{4};

}  // namespace

std::optional<Period> PeriodNamed(std::string_view name) {
    for (const auto& [text, period] : kPeriods) {
        if (text == name) return period;
    }
    return std::nullopt;
}

std::optional<UtcTime> NextReset(Period period, UtcTime time) {
    const sys_days day = floor<days>(time);
    switch (period) {
        case Period::Never: return std::nullopt;
        case Period::Day: return day + days(1);
        case Period::Week: {
            // The floor rounds towards the past, so days before the first Monday work too: Sunday
            // 1970-01-04 is day 3 and sinceMonday is -1, whose week starts at -7, so the result is
            // 3 - 6 + 7 = day 4, the Monday.
            const days sinceMonday = day.time_since_epoch() - kFirstMonday;
            return day - (sinceMonday - floor<weeks>(sinceMonday)) + weeks(1);
        }
        case Period::Month: {
            const year_month_day date(day);
            // Adding a month to a year and month carries into the next year: December 2023 gives
            // 2024-01-01.
            return sys_days((date.year() / date.month() + months(1)) / 1);
        }
    }
    return std::nullopt;
}

long long PeriodNumber(Period period, UtcTime time) {
    const sys_days day = floor<days>(time);
    switch (period) {
        case Period::Never: return 0;
        case Period::Day: return day.time_since_epoch().count();
        // Monday 1970-01-05 opens week 0, and the four days before it fall in week -1.
        case Period::Week: return floor<weeks>(day.time_since_epoch() - kFirstMonday).count();
        case Period::Month: {
            const year_month_day date(day);
            // March 1971 is 1 * 12 + 3 - 1 = 14.
            return (static_cast<int>(date.year()) - 1970) * 12LL +
                   static_cast<unsigned>(date.month()) - 1;
        }
    }
    return 0;
}

}  // namespace dravelin::server
