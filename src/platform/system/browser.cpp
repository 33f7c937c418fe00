/*
 * Checks a link before handing it to the installed launcher, and finds out whether a Linux desktop
 * has a program to open it.
 */
#include "platform/system/browser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <unistd.h>

#include "platform/formats/log.h"

namespace dravelin {
namespace {

bool IsWebAddress(std::string url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return false;
    std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.starts_with("http://") || url.starts_with("https://");
}

/// `program` is an executable file in one of the folders of PATH.
[[maybe_unused]] bool IsOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view folders = path;
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(0, end)) / program;
        // An empty entry is skipped. For `/bin:/usr/bin`, `end` is 4 and then 8, and the clamped
        // removal leaves nothing after the last folder.
        if (end > 0 && access(candidate.c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

}  // namespace

bool SystemCanOpenLinks() {
#if defined(__linux__) && !defined(__ANDROID__)
    return IsOnPath("xdg-open");
#else
    return true;
#endif
}

bool Browser::Open(const std::string& url) const {
    // An unset `launch` is tested before the call, because calling an empty function would throw.
    if (IsWebAddress(url) && launch && launch(url)) return true;
    LogWarning("Cannot open the link '{}'", url);
    return false;
}

}  // namespace dravelin
