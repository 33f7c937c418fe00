#include "framework/config/bucket.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/core/game_engine.h"
#include "platform/services/http/http_client.h"

namespace dravelin {
namespace {

/// What a downloaded property list may hold, bounded before its tree is built, as the server's
/// answers are: every element, text and attribute of the tree comes with a '<' or a '=' of its
/// own, so these two bound the memory that it takes however the bytes are spent. The game's own
/// configuration holds 83 of them and its patch 20; the save and the cached patch, which the game
/// writes itself, are read without this bound.
constexpr std::ptrdiff_t kMaxMarkup = 1 << 16;

bool IsWithinBounds(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return c == '<' || c == '='; }) <= kMaxMarkup;
}

}  // namespace

std::string BucketFileAddress(std::string_view fileName) {
    const std::chrono::duration<double> now = Engine::Get<Clock>().LocalNow().time_since_epoch();
    return fmt::format("{}/{}?nocache={}", GameEngine::RequireBuildConfiguration().BucketAddress(),
                       fileName, now.count());
}

void DownloadPropertyList(const Owner& owner, std::string address,
                          const std::function<void(GameEnginePropertyList)>& onLoaded,
                          const std::function<void(std::string_view)>& onError) {
    Engine::Get<HttpClient>().Get(owner, std::move(address), [=](const HttpResponse& response) {
        if (!response.IsOk()) return onError(response.error);
        if (!IsWithinBounds(response.Text())) return onError("too large a property list");
        GameEnginePropertyList document;
        if (!document.LoadFromString(response.Text())) return onError("not a property list");
        onLoaded(std::move(document));
    });
}

}  // namespace dravelin
