#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelin {

/// A dotted version number, ordered part by part from the left. A missing part is lower than any
/// present one, so 1.2 comes before 1.2.0.
struct Version {
    /// Nothing unless the text is two to four non-negative integers.
    static std::optional<Version> Parse(std::string_view text);

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm, there is no 0 in a defaulted comparison
    auto operator<=>(const Version&) const = default;

    std::vector<int> parts;
};

}  // namespace dravelin
