#pragma once

#include <string>
#include <string_view>

/// All text in the game is UTF-8. Invalid bytes read as U+FFFD, the replacement character.
namespace dravelin {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A line break, a tab or another character that has no picture.
bool IsControl(char32_t character);

/// By Unicode's own rules, whatever the user's language: "Straße" gives "STRASSE".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The order of a dictionary: letters first, then accents, then lower case before upper case.
/// Negative when `a` comes first, 0 for equal names, else positive.
int CompareNames(std::string_view a, std::string_view b);

}  // namespace dravelin
