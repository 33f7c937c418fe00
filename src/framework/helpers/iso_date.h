#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/clock.h"

namespace dravelin {

/// The range of dates that can be written. The earliest stands for "never" in the save.
inline constexpr UtcTime kEarliestTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr UtcTime kLatestTime =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::microseconds(1);

/// In UTC with seven digits of fraction: "2024-03-01T17:05:09.1234560Z".
std::string ToIsoDate(UtcTime date);

/// ISO 8601. Time, seconds and fraction may be missing; a text without a zone is local time.
std::optional<UtcTime> ParseIsoDate(std::string_view text);

}  // namespace dravelin
