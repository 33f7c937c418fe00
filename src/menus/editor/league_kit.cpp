/*
 * Reads the text of a league kit and works out where its pictures lie on the web and on disk. Bad
 * input gives an empty result and not an exception, so callers have to test what they get.
 */
#include "menus/editor/league_kit.h"

#include <algorithm>

#include "framework/helpers/json.h"
#include "platform/scene/engine.h"
#include "platform/system/folders.h"

namespace dravelin {
namespace {

constexpr std::string_view kSchemeEnd = "://";

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsWebAddress(std::string_view address) {
    // The scheme is compared in lower case, so HTTPS in capitals counts too.
    const std::string scheme = Lowercase(address.substr(0, address.find(kSchemeEnd)));
    return address.find(kSchemeEnd) != address.npos && (scheme == "http" || scheme == "https");
}

}  // namespace

std::optional<DivisionKit> ParseDivisionKit(std::string_view text) {
    try {
        return GameEngineJson::DeserializeObject<DivisionKit>(text);
    } catch (const GameEngineJson::Error&) {
        return std::nullopt;
    }
}

std::string ResolveKitAddress(std::string_view kitAddress, std::string_view address) {
    if (address.empty()) return {};
    if (address.find(kSchemeEnd) != address.npos) {
        return IsWebAddress(address) ? std::string(address) : std::string();
    }
    // A colon without "://" may still begin another scheme, so a relative address may not contain
    // one.
    if (!IsWebAddress(kitAddress) || address.find(':') != address.npos) return {};
    const std::size_t hostStart = kitAddress.find(kSchemeEnd) + kSchemeEnd.size();
    const std::size_t pathStart = std::min(kitAddress.find('/', hostStart), kitAddress.size());
    if (address.starts_with('/')) {
        return std::string(kitAddress.substr(0, pathStart)).append(address);
    }
    // The query is cut off before the last slash is sought. For a kit at /kits/a.json, "logo.png"
    // becomes /kits/logo.png. With a bare host the last slash belongs to "://", lies before
    // pathStart, and the whole host is kept.
    const std::string_view path = kitAddress.substr(0, kitAddress.find_first_of("?#"));
    const std::size_t folderEnd = path.rfind('/');
    const std::string_view folder =
        folderEnd != path.npos && folderEnd >= pathStart ? path.substr(0, folderEnd + 1) : path;
    std::string resolved(folder);
    if (!resolved.ends_with('/')) resolved += '/';
    return resolved.append(address);
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == name.npos;
}

std::optional<std::filesystem::path> CustomImagePath(std::string_view fileName) {
    // Joining an absolute path would replace the data folder, hence the test first.
    if (!IsPlainFileName(fileName)) return std::nullopt;
    return Engine::Get<Folders>().Data() / fileName;
}

}  // namespace dravelin
