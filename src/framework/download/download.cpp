/*
 * Fetches pictures and files over HTTP and answers through a callback. A picture is looked up in a
 * disk cache first, unless the caller declines it, and a fresh one is stored there once it has
 * decoded; other files go straight to the network. Failed requests are logged and reach the
 * callback as null or empty values.
 */
#include "framework/download/download.h"

#include "framework/helpers/misc.h"
#include "platform/formats/log.h"
#include "platform/services/http/http_client.h"
#include "platform/system/folders.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCacheFolder = "GameEngineDownloadCache";

void WarnOfFailure(std::string_view url, std::string_view error) {
    LogWarning("GameEngineDownload, failed to download '{}' with {}", url, error);
}

/// Nothing when the address does not end in a plain file name.
std::optional<fs::path> CachePathOf(std::string_view url) {
    // "a/b/pic.png" gives "pic.png". Without a slash, npos + 1 wraps to 0 and the whole address is
    // the name.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != name.npos) {
        return std::nullopt;
    }
    return Engine::Get<Folders>().Data() / kCacheFolder / name;
}

void WriteToCache(const fs::path& path, const Picture& picture, std::string_view url) {
    // Taking an error code keeps a failure to create the folder from throwing.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The address decides the format, not the response: ".jpg" anywhere in it selects JPEG.
    const bool asJpeg = url.find(".jpg") != url.npos;
    // A failure only costs another download.
    static_cast<void>(ReplaceFile(path, GameEngineMisc::EncodePicture(picture, asJpeg)));
}

std::string WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return std::string(text.starts_with(kMark) ? text.substr(kMark.size()) : text);
}

}  // namespace

void GameEngineDownload::DownloadImage(const std::string& url, const ImageCallback& onDownloaded,
                                       bool noCache) {
    if (url.empty()) return onDownloaded(nullptr);
    const std::optional<fs::path> cachePath = noCache ? std::nullopt : CachePathOf(url);
    // A null texture from the cache leads on to the download.
    if (TextureRef cached = cachePath ? GameEngineMisc::DecodeTextureFile(*cachePath) : nullptr) {
        return onDownloaded(cached);
    }

    // Captures copies, since the response may come after the caller's strings are gone.
    Engine::Get<HttpClient>().Get(*this, url, [=](const HttpResponse& response) {
        const TextureRef texture =
            response.IsOk() ? GameEngineMisc::DecodeTexture(response.body) : nullptr;
        if (!texture) WarnOfFailure(url, response.IsOk() ? "no usable picture" : response.error);
        if (texture && cachePath) WriteToCache(*cachePath, texture->Pixels(), url);
        onDownloaded(texture);
    });
}

void GameEngineDownload::Download(const std::string& url, const FileCallback& onDownloaded) {
    if (url.empty()) return onDownloaded(std::nullopt, std::nullopt);
    Engine::Get<HttpClient>().Get(*this, url, [=](const HttpResponse& response) {
        if (response.IsOk()) {
            // Only the text loses its byte order mark; the raw bytes keep it.
            return onDownloaded(response.body, WithoutByteOrderMark(response.Text()));
        }
        WarnOfFailure(url, response.error);
        onDownloaded(std::nullopt, std::nullopt);
    });
}

}  // namespace dravelin
