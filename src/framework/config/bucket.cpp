#include "framework/config/bucket.h"

#include <fmt/core.h>

#include "framework/core/game_engine.h"
#include "platform/services/http/http_client.h"

namespace dravelin {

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
        GameEnginePropertyList document;
        if (!document.LoadFromString(response.Text())) return onError("not a property list");
        onLoaded(std::move(document));
    });
}

}  // namespace dravelin
