#include "platform/system/browser.h"

#include <algorithm>
#include <cctype>

#include "platform/formats/log.h"

namespace dravelin {
namespace {

bool IsWebAddress(std::string url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return false;
    std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

bool Browser::Open(const std::string& url) const {
    if (IsWebAddress(url) && launch && launch(url)) return true;
    LogWarning("Cannot open the link '{}'", url);
    return false;
}

}  // namespace dravelin
