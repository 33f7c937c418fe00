#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/system/clock.h"

namespace dravelin {

class GameEngineNewsfeedMenu;
class GameEnginePropertyList;

/// One full-screen picture with a link, as the app configuration describes it.
struct GameEngineNewsfeedFeed {
    bool isEnabled = false;
    /// For analytics.
    std::string name;
    std::string linkUrl, linkAnalyticsUrl;
    /// Plain file names in the cache folder; empty for no picture of that orientation.
    std::string imageLocalFileNameLandscape, imageLocalFileNamePortrait;
    std::filesystem::path imageLocalFilePathLandscape, imageLocalFilePathPortrait;
    std::string imageUrlLandscape, imageUrlPortrait;
    /// Null until loaded.
    TextureRef imageTextureLandscape, imageTexturePortrait;
};

/// The news feed: a picture with a link that shows now and then over the screens. The downloaded
/// app configuration says which, where and how often; a player who is offline has none. Pictures
/// are kept in a cache folder and fetched only when they are not there.
class GameEngineNewsfeed : public GameEngineSingleton<GameEngineNewsfeed> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNewsfeed"};
    /// Below the persistent data folder.
    static constexpr std::string_view kCacheFolder = "Newsfeed";
    static constexpr std::string_view kNextShownDateKey = "NewsfeedNextShownDate";

    /// Only the first is ever shown.
    std::vector<GameEngineNewsfeedFeed> feeds;
    /// Comma-separated screen locations, or "All".
    std::string showLocations, hideLocations;
    int showEverySeconds = 3600;
    /// Quiet minutes after the install; 0 for none.
    int pacingFirstInterstitialAfterMinutes = 0;

    UtcTime nextShowDate;
    bool isShowing = false;
    bool imageIsDownloadingPortrait = false, imageIsDownloadingLandscape = false;
    Template popupTemplate;
    Handle<GameEngineNewsfeedMenu> gameEngineNewsFeedMenu;

    /// Shows the first feed if it is due at `location`; no location stands for the current one.
    void OnShowNewsfeed(const std::optional<std::string>& location);
    void OnAppConfigDownloaded();
    void ShowNewsfeed(const GameEngineNewsfeedFeed& feed);
    /// The next show waits `showEverySeconds` from now, also across restarts.
    void SetNextShowDate();
    void OnCloseNewsfeed();
    /// Still in the quiet time after the install.
    bool ShouldPace() const;

    /// Scales the downloaded picture to the cache's square, stores it under `path` as JPEG or PNG
    /// by the file name, and answers it; null for bytes that are no picture.
    static TextureRef DownloadNewsfeedImage(std::span<const std::byte> download,
                                            std::string_view fileName,
                                            const std::filesystem::path& path);
    /// Whether a name from the configuration is a plain file name, which cannot lead out of the
    /// cache folder.
    static bool IsPlainFileName(std::string_view name);

    void OnCreate() override;

private:
    enum class Side { Landscape, Portrait };

    void ReadFeeds(const GameEnginePropertyList& section);
    void LoadOrDownload(GameEngineNewsfeedFeed& feed, Side side);
    void DownloadImage(Side side, std::string url, const std::string& fileName,
                       const std::filesystem::path& path);
    static const char* NameOf(Side side) {
        return side == Side::Landscape ? "landscape" : "portrait";
    }
    bool& DownloadingFlag(Side side) {
        return side == Side::Landscape ? imageIsDownloadingLandscape : imageIsDownloadingPortrait;
    }
    /// Counts up with each configuration, so that late pictures of an older one are dropped.
    int configurationNumber_ = 0;
};

}  // namespace dravelin
