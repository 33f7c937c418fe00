/*
 * Writes times as fixed-width UTC text and reads ISO 8601 text back. Parsing hands one Scanner
 * through the day, the time of day and the zone in that order, and each takes its characters from
 * the front. A mistake does not stop the scan: the scanner remembers it, and ParseIsoDate asks
 * once at the end.
 */
#include "framework/helpers/iso_date.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/helpers/texts.h"

namespace dravelin {
namespace {

using namespace std::chrono;

/// Reads from the left, and remembers whether anything was not as expected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Skip(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }
    void Expect(char c) { failed_ |= !Skip(c); }
    bool IsAtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }
    int Number(int digits, int max) {
        int number = 0;
        for (; digits > 0 && IsAtDigit(); --digits, rest_.remove_prefix(1)) {
            number = number * 10 + (rest_[0] - '0');
        }
        // Too few digits fail. Digits beyond the count stay in the text for the next step to meet.
        failed_ |= digits > 0 || number > max;
        return number;
    }
    bool HasReadAll() const { return !failed_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool failed_ = false;
};

year_month_day ScanDay(Scanner& in) {
    const year y(in.Number(4, 9999));
    in.Expect('-');
    const month m(in.Number(2, 12));
    in.Expect('-');
    return y / m / in.Number(2, 31);
}

microseconds ScanTimeOfDay(Scanner& in) {
    microseconds time = hours(in.Number(2, 23));
    in.Expect(':');
    time += minutes(in.Number(2, 59));
    if (!in.Skip(':')) return time;
    time += seconds(in.Number(2, 59));
    if (!in.Skip('.')) return time;
    microseconds place = seconds(1);
    do {
        // Each digit is worth a tenth of the one before: ".25" adds 200000 and then 50000
        // microseconds. From the seventh digit on `place` is 0, so digits are consumed but add
        // nothing.
        place /= 10;
        time += place * in.Number(1, 9);
    } while (in.IsAtDigit());
    return time;
}

seconds ScanUtcOffset(Scanner& in) {
    if (in.Skip('Z')) return {};
    const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0;
    if (sign == 0) return Engine::Get<Clock>().UtcOffset();
    seconds offset = hours(in.Number(2, 23));
    // Takes "+05:30", "+0530" and "+05" alike.
    if (in.Skip(':') || in.IsAtDigit()) offset += minutes(in.Number(2, 59));
    return sign * offset;
}

}  // namespace

std::string ToIsoDate(UtcTime date) {
    date = std::clamp(date, kEarliestTime, kLatestTime);
    // Rounds down and not towards zero, so that the time of day is not negative before 1970.
    const sys_days midnight = floor<days>(date);
    const year_month_day day(midnight);
    const hh_mm_ss time(date - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0Z", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::optional<UtcTime> ParseIsoDate(std::string_view text) {
    Scanner in(Trimmed(text));
    const year_month_day day = ScanDay(in);
    const microseconds time = in.Skip('T') || in.Skip(' ') ? ScanTimeOfDay(in) : microseconds(0);
    const seconds offset = ScanUtcOffset(in);
    // The limits on the single numbers let February 30 through; `ok` turns it down.
    if (!in.HasReadAll() || !day.ok()) return std::nullopt;
    // A zone ahead of UTC has a positive offset: 12:00+02:00 is 10:00 UTC.
    return sys_days(day) + time - offset;
}

}  // namespace dravelin
