#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

/// Reads a whole text as a decimal `int`, `float` or `double`, whatever the device's language. A
/// sign and surrounding white space are allowed. Nothing for any other text or a number out of
/// range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// Drops the fraction. Values out of range give the nearest `int`, and NaN gives 0.
int SaturatedInt(double value);

/// To the nearest `int`, halves to the even one. Nothing when it is out of range.
std::optional<int> RoundedInt(double value);

/// "1,234,567", as every amount is shown.
std::string GroupedByThousands(int value);

}  // namespace dravelin
