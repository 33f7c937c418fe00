/*
 * Reads dotted version text into integer parts and gives up at the first part that is no number or
 * is negative.
 */
#include "framework/helpers/version.h"

#include "framework/helpers/numbers.h"
#include "framework/helpers/texts.h"

namespace dravelin {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (std::string_view part : SplitText(text, '.')) {
        const auto number = ParseNumber<int>(part);
        if (!number || *number < 0) return std::nullopt;
        version.parts.push_back(*number);
    }
    // "1.2.3" gives 1, 2, 3, but "5" has a single part and gives nothing.
    if (version.parts.size() < 2 || version.parts.size() > 4) return std::nullopt;
    return version;
}

}  // namespace dravelin
