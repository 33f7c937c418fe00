/*
 * Checks and converts short texts: ASCII case, UTC times and the fields of URL-encoded forms.
 * Letters are told by their ASCII ranges, so the locale plays no part.
 */
#include "server/core/texts.h"

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>

#include <curl/curl.h>
#include <fmt/chrono.h>

namespace dravelin::server {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Plus signs must become spaces before the percent codes are decoded, or an encoded plus would be
// lost too: "a+b%2Bc" gives "a b+c". Text that cannot be decoded gives an empty string.
std::string Unescaped(std::string text) {
    std::ranges::replace(text, '+', ' ');
    int length = 0;
    const std::unique_ptr<char, decltype(&curl_free)> plain(
        curl_easy_unescape(nullptr, text.c_str(), 0, &length), curl_free);
    return plain ? std::string(plain.get(), length) : "";
}

}  // namespace

bool IsPlain(std::string_view text, std::string_view others) {
    return !text.empty() && std::ranges::all_of(text, [others](char c) {
        return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
    });
}

std::string Lowered(std::string text) {
    for (char& c : text) c += IsUpper(c) ? 'a' - 'A' : 0;
    return text;
}

std::string Raised(std::string text) {
    for (char& c : text) c -= IsLower(c) ? 'a' - 'A' : 0;
    return text;
}

std::string WriteTime(UtcTime time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z",
                       fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

UtcTime ReadTime(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%SZ");
    const UtcTime time(std::chrono::seconds(timegm(&parts)));
    // Writing the time back catches what the parser lets through, such as trailing characters or a
    // day that `timegm` carries over: February 30 of 2025 comes back as March 2 and is refused.
    if (!stream || WriteTime(time) != text) throw std::runtime_error("'" + text + "' is no time");
    return time;
}

std::string FormValue(std::string_view form, std::string_view name) {
    // The "=" keeps "user" from matching "username=x". Names are compared as sent, undecoded, and
    // the first match wins.
    const std::string prefix = std::string(name) + "=";
    for (std::string_view rest = form; !rest.empty();) {
        const auto end = rest.find('&');
        const std::string_view field = rest.substr(0, end);
        if (field.starts_with(prefix)) return Unescaped(std::string(field.substr(prefix.size())));
        // Adding 1 to `npos` would wrap to 0 and repeat the last field forever.
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    }
    return {};
}

}  // namespace dravelin::server
