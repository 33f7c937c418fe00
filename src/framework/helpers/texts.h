#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

/// Views into `text`, empty ones included: there is always one more than there are separators.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

/// With every occurrence of `from`, which must not be empty, replaced by `to`.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

/// Without white space at either end.
std::string_view Trimmed(std::string_view text);

/// The same for all texts that differ only in letter case, whatever the device's language.
std::string CaseFolded(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// "true" or "false" in any letter case; nothing for any other text.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace dravelin
