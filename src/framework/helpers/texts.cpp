/*
 * Splits, replaces, trims and compares text; the comparisons that ignore letter case all rest on
 * one folding to upper case.
 */
#include "framework/helpers/texts.h"

#include "platform/formats/unicode.h"

namespace dravelin {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The remainder is added even when empty, so "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty part.
    parts.push_back(text);
    return parts;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so inserted text is not searched again: "aaa" with
    // "aa" to "b" gives "ba". An empty `from` would match at 0 without end.
    for (auto found = text.find(from); found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return text.substr(text.size());
    // For "  ab " the first index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string CaseFolded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        // Nearly every text is ASCII, which needs no tables.
        if (static_cast<unsigned char>(c) > 127) return ToUpper(text);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return CaseFolded(a) == CaseFolded(b);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trimmed(text), "true")) return true;
    if (EqualsIgnoringCase(Trimmed(text), "false")) return false;
    return std::nullopt;
}

}  // namespace dravelin
