/*
 * Reads lists, vectors and versions from text and formats countdowns and minutes. Unusable input
 * gives a plain result such as false, 0 or -1. Both version checks rest on one comparison of the
 * configured game version with the given text.
 */
#include <algorithm>
#include <compare>

#include <fmt/core.h>

#include "framework/core/game_engine.h"
#include "framework/helpers/clock_text.h"
#include "framework/helpers/misc.h"
#include "framework/helpers/numbers.h"
#include "framework/helpers/texts.h"
#include "framework/helpers/version.h"

namespace dravelin::GameEngineMisc {
namespace {

std::partial_ordering CompareBuildWith(std::string_view version) {
    const auto build = Version::Parse(GameEngine::RequireBuildConfiguration().gameVersion);
    const auto other = Version::Parse(version);
    // Unordered makes both is_gteq and is_lteq false, so an unreadable version passes neither
    // check.
    if (!build || !other) return std::partial_ordering::unordered;
    return *build <=> *other;
}

}  // namespace

bool CommaSeparatedStringMatches(std::string_view str, std::string_view match) {
    if (str.empty()) return false;
    std::string list(str);
    // Spaces go from the list only: "a, B" becomes "a,B" and matches "b".
    std::erase(list, ' ');
    return std::ranges::any_of(SplitText(list, ','), [match](std::string_view element) {
        return EqualsIgnoringCase(element, match);
    });
}

std::string AddStringList(std::string_view list, std::string_view item) {
    return list.empty() ? std::string(item) : fmt::format("{},{}", list, item);
}

Vec2 Vector2FromString(std::string_view str) {
    std::vector<std::string_view> parts = SplitText(str, ',');
    // Pads with empty views or drops extras, so both indexes exist: "3,4,5" gives (3, 4).
    parts.resize(2);
    return {ParseNumber<float>(parts[0]).value_or(0), ParseNumber<float>(parts[1]).value_or(0)};
}

double GetTimeUntilString(std::optional<UtcTime> utcTime, std::string& timeRemaining) {
    using namespace std::chrono;
    timeRemaining = "00:00:00";
    const UtcTime now = Engine::Get<Clock>().UtcNow();
    // A time equal to now is not past yet: it returns 0.
    if (!utcTime || *utcTime < now) return -1;

    const microseconds span = *utcTime - now;
    // Only the text loses the fraction: 90.7 seconds are shown as 90 but returned as 90.7.
    const seconds whole = floor<seconds>(span);
    if (span < days(2)) {
        timeRemaining = ClockText(whole);
    } else {
        const DaysAndClockText left = DaysAndClock(whole);
        timeRemaining = fmt::format("{}d, {}", left.days, left.clock);
    }
    return duration<double>(span).count();
}

std::string GetMins(double seconds) {
    const int whole = SaturatedInt(seconds);
    // A started minute counts in full: 61 seconds give 1 + 1 = 2, while 60 give 1.
    return fmt::format("{} min", whole / 60 + (whole % 60 > 0 ? 1 : 0));
}

bool IsVersionGreaterOrEqual(std::string_view version) {
    return std::is_gteq(CompareBuildWith(version));
}

bool IsVersionLowerOrEqual(std::string_view version) {
    return std::is_lteq(CompareBuildWith(version));
}

}  // namespace dravelin::GameEngineMisc
