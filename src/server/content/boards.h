#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/wire_types.h"

namespace dravelin::server {

/// How often a board starts again from nothing. The numbers are stored.
enum class Period { Never = 0, Day = 1, Week = 2, Month = 3 };

/// Of "Never", "Day", "Week" and "Month"; none for any other text.
std::optional<Period> PeriodNamed(std::string_view name);

/// The first reset after `time`, at midnight UTC; weeks begin on Monday. None for `Never`.
std::optional<UtcTime> NextReset(Period period, UtcTime time);

/// Counts the periods since 1970 up to the one that holds `time`; 0 for `Never`.
long long PeriodNumber(Period period, UtcTime time);

/// A statistic that players are ranked by.
struct BoardRule {
    std::string statistic;
    /// What a prize's popup calls it.
    std::string title;
    Period period = Period::Never;
    /// Coins for the places 1, 2, ... when it resets.
    std::vector<int> prizes;
    bool countsWonCoins = false;
};

}  // namespace dravelin::server
