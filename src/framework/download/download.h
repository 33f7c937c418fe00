#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/render/texture.h"
#include "platform/system/files.h"

namespace dravelin {

/// Fetches files by their web address. Every request ends in exactly one callback, also after the
/// scene has changed, so wrap a callback that uses a screen in that screen's `Guarded`. An empty
/// address fails before the request returns.
class GameEngineDownload : public GameEngineSingleton<GameEngineDownload> {
public:
    /// Null on failure.
    using ImageCallback = std::function<void(TextureRef)>;
    /// The same body twice, or nothing twice.
    using FileCallback =
        std::function<void(const std::optional<Bytes>&, const std::optional<std::string>&)>;

    /// The cache goes by the last segment of the address alone and never expires. A hit is answered
    /// before the request returns.
    void DownloadImage(const std::string& url, const ImageCallback& onDownloaded, bool noCache);
    void Download(const std::string& url, const FileCallback& onDownloaded);
};

}  // namespace dravelin
