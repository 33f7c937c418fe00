/*
 * Turns the downloaded configuration into a list of feeds, gets their pictures from the cache
 * folder or the network, and opens the first feed as a popup when place, time and pacing allow. A
 * new configuration, a change of location and a finished download all lead to OnShowNewsfeed,
 * which checks every condition afresh, so whichever comes last can open the popup. Replies are
 * matched to their configuration by configurationNumber_. The popup counts as showing until
 * OnCloseNewsfeed, which also stores the date of the next one.
 */
#include "economy/newsfeed/newsfeed.h"

#include <algorithm>

#include "economy/newsfeed/newsfeed_menu.h"
#include "framework/config/app_config.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/misc.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"
#include "platform/services/http/http_client.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_notifications_pacing.h"

namespace dravelin {
namespace {

/// The cache keeps a picture in its own shape and at its own size up to this many pixels on its
/// longer side, which covers the largest screens: the popup draws it at the size it is shown.
constexpr int kLargestCachedSide = 2560;
constexpr int kJpegQuality = 90;

// Shrinks to the limit and keeps the shape: 5120 by 2880 has a scale of 0.5 and becomes 2560 by
// 1440. Smaller pictures are never enlarged. The floor of 1 matters for very thin pictures, as
// 10000 by 1 would otherwise round to a height of 0.
Vec2i CachedSize(Vec2i size) {
    const int longer = std::max(size.x, size.y);
    if (longer <= kLargestCachedSide) return size;
    const float scale = static_cast<float>(kLargestCachedSide) / static_cast<float>(longer);
    return glm::max(Vec2i(glm::round(Vec2(size) * scale)), Vec2i(1));
}

Clock& Now() { return Engine::Get<Clock>(); }

std::string Text(const GameEnginePropertyList& list, std::string_view key) {
    return list.getString(key, "");
}

// Decides the format in which a download is saved; a name without this lowercase part is written
// as PNG.
bool IsJpegName(std::string_view fileName) { return fileName.find(".jpg") != fileName.npos; }

}  // namespace

void GameEngineNewsfeed::OnCreate() {
    GameEngineSingleton::OnCreate();
    if (!popupTemplate) popupTemplate = BuildNewsfeedMenu;
    // With no stored date the earliest possible time is used, so the first popup is due at once.
    nextShowDate = GameEngineStorage::Instance()->plist.getDate(kNextShownDateKey, UtcTime::min());
    GameEngineAppConfig::appConfigDownloadedEvent().Subscribe(*this,
                                                              [this] { OnAppConfigDownloaded(); });
    GameEngine::locationChangedEvent().Subscribe(
        *this, [this](const std::string& location) { OnShowNewsfeed(location); });
}

// The configuration

void GameEngineNewsfeed::OnAppConfigDownloaded() {
    const GameEngineAppConfig* config = GameEngineAppConfig::Instance();
    if (!config || !config->hasDownloaded) return;
    // Must change before ReadFeeds starts new downloads, since each one remembers the number it
    // began under and its reply is dropped if the number has moved on.
    ++configurationNumber_;
    feeds.clear();
    // Dropped replies do not lower these flags, so they are cleared here.
    imageIsDownloadingLandscape = imageIsDownloadingPortrait = false;
    const GameEnginePropertyList* section = config->appConfig.getPropertyList("Newsfeed");
    // A missing or disabled section leaves the list empty, and OnShowNewsfeed then shows nothing.
    if (section && section->getBool("Enabled", false)) ReadFeeds(*section);
    OnShowNewsfeed(std::nullopt);
}

void GameEngineNewsfeed::ReadFeeds(const GameEnginePropertyList& section) {
    // The current value is the fallback, so a key that is left out keeps its earlier setting.
    showLocations = section.getString("ShowLocations", showLocations);
    hideLocations = section.getString("HideLocations", hideLocations);
    showEverySeconds = section.getInt("ShowEverySeconds", showEverySeconds);
    if (const GameEnginePropertyList* pacing = section.getPropertyList("Pacing")) {
        pacingFirstInterstitialAfterMinutes = pacing->getInt("FirstNewsfeedAfterMinutes", 0);
    }
    const PropertyValue* list = section.GetValue("Feeds");
    const PropertyArray* entries = list ? list->As<PropertyArray>() : nullptr;
    if (!entries) return;

    const auto folder = GameEngineStorage::GetInternalStoragePath(kCacheFolder);
    for (const PropertyValue& entry : *entries) {
        const GameEnginePropertyList* record = entry.AsPropertyList();
        if (!record || !record->getBool("Enabled", false)) continue;
        GameEngineNewsfeedFeed feed{.isEnabled = true,
                                    .name = record->getString("Name", "Unknown"),
                                    .linkUrl = Text(*record, "Link")};
        // A feed without a link is left out altogether, even if it has pictures.
        if (feed.linkUrl.empty()) continue;
        feed.linkAnalyticsUrl = Text(*record, "LinkAnalytics");
        feed.imageUrlLandscape = Text(*record, "ImageURLLandscape");
        feed.imageUrlPortrait = Text(*record, "ImageURLPortrait");
        // A name is only ever a file in the cache folder.
        for (auto [key, name, path] :
             {std::tuple{"ImageLocalFileNameLandscape", &feed.imageLocalFileNameLandscape,
                         &feed.imageLocalFilePathLandscape},
              std::tuple{"ImageLocalFileNamePortrait", &feed.imageLocalFileNamePortrait,
                         &feed.imageLocalFilePathPortrait}}) {
            *name = Text(*record, key);
            // The path stays empty as well, which makes LoadOrDownload skip this side.
            if (name->empty()) continue;
            if (!IsPlainFileName(*name)) {
                LogWarning("GameEngineNewsfeed: Ignoring the picture name {}", *name);
                name->clear();
                continue;
            }
            // A failure here is not reported; it shows later, when the picture cannot be written.
            std::error_code error;
            create_directories(folder, error);
            *path = folder / *name;
        }
        // Stored before loading, so that the texture lands in the feed that the list holds and not
        // in this local one.
        feeds.push_back(std::move(feed));
        LoadOrDownload(feeds.back(), Side::Landscape);
        LoadOrDownload(feeds.back(), Side::Portrait);
    }
}

// Accepts 1 to 128 letters, digits, underscores, hyphens and dots, with no dot in front. So
// "cup_1.jpg" passes, while "../cup.jpg" fails on its first character and "a/cup.jpg" on the
// slash.
bool GameEngineNewsfeed::IsPlainFileName(std::string_view name) {
    constexpr std::size_t kMaxName = 128;
    if (name.empty() || name.size() > kMaxName || name.starts_with('.')) return false;
    return std::ranges::all_of(name, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '_' || c == '-' || c == '.';
    });
}

// Pictures

void GameEngineNewsfeed::LoadOrDownload(GameEngineNewsfeedFeed& feed, Side side) {
    const bool landscape = side == Side::Landscape;
    const std::filesystem::path& path =
        landscape ? feed.imageLocalFilePathLandscape : feed.imageLocalFilePathPortrait;
    if (path.empty()) return;
    TextureRef& texture = landscape ? feed.imageTextureLandscape : feed.imageTexturePortrait;
    std::error_code error;
    // The cache goes by file name alone and does not compare the address, so a new picture needs a
    // new name to replace one already stored. A file that cannot be decoded falls through to the
    // download, which writes over it.
    if (is_regular_file(path, error)) {
        LogInfo("GameEngineNewsfeed: Loading the cached {} newsfeed image {}", NameOf(side),
                path.string());
        // Checked now, and read again only when it is shown.
        const auto bytes = ReadFile(path);
        if (bytes && DecodePicture(*bytes)) {
            texture = Texture::FromFile(path);
            return;
        }
    }
    // Raised before the request, because the reply lowers it. OnShowNewsfeed reads it to tell a
    // picture still on its way from one that is missing.
    DownloadingFlag(side) = true;
    DownloadImage(side, landscape ? feed.imageUrlLandscape : feed.imageUrlPortrait,
                  landscape ? feed.imageLocalFileNameLandscape : feed.imageLocalFileNamePortrait,
                  path);
}

void GameEngineNewsfeed::DownloadImage(Side side, std::string url, const std::string& fileName,
                                       const std::filesystem::path& path) {
    LogInfo("GameEngineNewsfeed: Downloading {} newsfeed image {}", NameOf(side), url);
    const int configuration = configurationNumber_;
    // Capturing by value copies the file name and the path. Both arrive as references into an
    // element of `feeds`, which may move or vanish before the reply comes.
    Engine::Get<HttpClient>().Get(*this, url, [=, this](const HttpResponse& response) {
        // A newer configuration has its own pictures.
        if (configuration != configurationNumber_) return;
        DownloadingFlag(side) = false;
        auto& analytics = *GameEngineAnalytics::Instance();
        if (!response.IsOk()) {
            analytics.DesignEvent("Newsfeed:Error:ImageFetchFailed:" + response.error);
            LogWarning("GameEngineNewsfeed: Failed to download {} image {}", NameOf(side),
                       response.error);
            return;
        }
        TextureRef texture = DownloadNewsfeedImage(response.body, fileName, path);
        if (!texture) {
            analytics.DesignEvent("Newsfeed:Error:ImageFetchFailed:Unknown Error");
            return;
        }
        // Finds the feeds by path rather than keeping a pointer, since the list may have grown
        // meanwhile. Feeds that name the same file all get the picture.
        for (GameEngineNewsfeedFeed& feed : feeds) {
            const bool landscape = side == Side::Landscape;
            if ((landscape ? feed.imageLocalFilePathLandscape : feed.imageLocalFilePathPortrait) ==
                path) {
                (landscape ? feed.imageTextureLandscape : feed.imageTexturePortrait) = texture;
            }
        }
        // The popup may have been waiting only for this picture, so the conditions are checked
        // again for the present location.
        OnShowNewsfeed(std::nullopt);
    });
}

TextureRef GameEngineNewsfeed::DownloadNewsfeedImage(std::span<const std::byte> download,
                                                     std::string_view fileName,
                                                     const std::filesystem::path& path) {
    Picture resized;
    {
        // The download may be several times the cached size; it goes before the encoding.
        const std::optional<Picture> decoded = DecodePicture(download);
        if (!decoded) return nullptr;
        const Vec2i size = CachedSize(decoded->size);
        resized = size == decoded->size ? *decoded : Resized(*decoded, size);
    }
    const bool jpeg = IsJpegName(fileName);
    const Bytes encoded =
        jpeg ? Bytes(EncodeJpeg(resized, kJpegQuality)) : Bytes(EncodePng(resized));
    // An atomic write leaves no half-written picture for the next start to find. If it fails there
    // is no texture either, and the caller reports an error.
    if (!GameEngineStorage::WriteToFileAtomically(path, encoded)) return nullptr;
    LogInfo("GameEngineNewsfeed: Saving downloaded image {} to {}", fileName, path.string());
    // The popup seldom shows, so until it does the picture waits in its file.
    return Texture::FromFile(path);
}

// Showing

bool GameEngineNewsfeed::ShouldPace() const {
    // Zero or less turns the quiet time off. With 30 minutes and an install at 12:00, nothing
    // shows before 12:30.
    if (pacingFirstInterstitialAfterMinutes <= 0) return false;
    const UtcTime quietUntil = GameEngineStorage::Instance()->installDate +
                               std::chrono::minutes(pacingFirstInterstitialAfterMinutes);
    return quietUntil > Now().UtcNow();
}

void GameEngineNewsfeed::OnShowNewsfeed(const std::optional<std::string>& location) {
    const std::string where = location ? *location : GameEngine::Instance()->location();
    // Only the first feed is considered, and a popup that is already open blocks another.
    if (where.empty() || isShowing || feeds.empty() || !feeds.front().isEnabled) return;
    const GameEngineNewsfeedFeed& feed = feeds.front();
    auto& analytics = *GameEngineAnalytics::Instance();
    const bool portrait = Engine::Get<Screen>().Orientation() == ScreenOrientation::Portrait;
    const Side side = portrait ? Side::Portrait : Side::Landscape;
    if (!(portrait ? feed.imageTexturePortrait : feed.imageTextureLandscape)) {
        LogInfo("GameEngineNewsfeed: No newsfeed image for {} orientation", NameOf(side));
        // Reported only when no download is under way for this side, as a late picture is no
        // error.
        if (!DownloadingFlag(side)) analytics.DesignEvent("Newsfeed:Error:WrongOrientation");
        return;
    }
    if (ShouldPace()) return;
    using GameEngineMisc::CommaSeparatedStringMatches;
    const bool due = Now().UtcNow() > nextShowDate;
    // Hiding wins over showing: a place named in both lists stays without news. "All" in a list
    // stands for every place.
    const bool hidden = CommaSeparatedStringMatches(hideLocations, where) ||
                        CommaSeparatedStringMatches(hideLocations, "All");
    const bool shown = CommaSeparatedStringMatches(showLocations, where) ||
                       CommaSeparatedStringMatches(showLocations, "All");
    // The claim stands last, so PopupPacing is asked only once every other condition holds.
    if (due && !hidden && shown && PopupPacing::Get().Claim("News")) ShowNewsfeed(feed);
}

void GameEngineNewsfeed::ShowNewsfeed(const GameEngineNewsfeedFeed& feed) {
    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    if (!manager || !popupTemplate) return;
    // Set only once the popup can be built, and cleared by OnCloseNewsfeed; without that call no
    // further news would show.
    isShowing = true;
    Node& node = Instantiate(popupTemplate, "GameEngineNewsfeedMenu", &MenuCanvas(*manager));
    gameEngineNewsFeedMenu = node.Get<GameEngineNewsfeedMenu>();
    if (gameEngineNewsFeedMenu) gameEngineNewsFeedMenu->feed = feed;
}

void GameEngineNewsfeed::SetNextShowDate() {
    // Counts from now, so 3600 seconds set at 10:00 keep the news away until after 11:00. Saving
    // at once carries the date over a restart.
    nextShowDate = Now().UtcNow() + std::chrono::seconds(showEverySeconds);
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.setDate(kNextShownDateKey, nextShowDate);
    storage.Save();
}

void GameEngineNewsfeed::OnCloseNewsfeed() {
    // The wait starts when the popup closes, not when it opens, so news left open when the game
    // ends is still due next time.
    SetNextShowDate();
    isShowing = false;
}

}  // namespace dravelin
