/*
 * Reads numbers from text, narrows doubles to `int` without a cast that could overflow, and groups
 * digits for display.
 */
#include "framework/helpers/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "framework/helpers/texts.h"

namespace dravelin {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` knows no plus sign, so one is dropped. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping early means trailing characters, as in "12px".
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// The template's body is visible only here, so another number type needs its own line.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

int SaturatedInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::optional<int> RoundedInt(double value) {
    const double rounded = std::nearbyint(value);
    // NaN fails both comparisons and ends as nothing.
    if (rounded >= INT_MIN && rounded <= INT_MAX) return static_cast<int>(rounded);
    return std::nullopt;
}

std::string GroupedByThousands(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right. "-123456" gets a comma at 4 and stops at 1, so none follows the minus
    // sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace dravelin
