/*
 * Fetches the remote configuration, keeps the latest copy and tells subscribers about it. Creation
 * builds the address and starts the first download; one of two callbacks later ends it and clears
 * `isDownloading`, which until then blocks another start.
 */
#include "framework/config/app_config.h"

#include "framework/config/bucket.h"
#include "framework/config/device.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/iso_date.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

constexpr std::string_view kLastDownloadDate = "AppConfigLastDownloadDate";
constexpr std::chrono::hours kTimeBetweenDownloads{1};

}  // namespace

Ticket GameEngineAppConfig::DownloadedEvent::Subscribe(const Owner& owner,
                                                       const std::function<void()>& handler) {
    // Subscribing comes first because `Instance()` may create the manager and so start the
    // download. The handler can run before the caller has its ticket.
    Ticket ticket = event_.Subscribe(owner, handler);
    const GameEngineAppConfig* manager = Instance();
    if (manager && manager->hasDownloaded) handler();
    return ticket;
}

void GameEngineAppConfig::OnCreate() {
    const std::string& platform = GameEngineDevice::Instance()->platformName;
    const std::string& version = GameEngine::RequireBuildConfiguration().appConfigVersion;
    appConfigFile = BucketFileAddress(fmt::format("appconfig_v{}.{}.plist", version, platform));
    CheckForDownload("App Start");
}

void GameEngineAppConfig::CheckForDownload(std::string_view /*reason*/) {
    if (appConfigFile.empty() || isDownloading) return;
    GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
    const UtcTime now = Engine::Get<Clock>().UtcNow();
    // The interval counts only after a success in this run, so a failed first download can be
    // retried at once. After one at 10:00, a check at 10:40 is skipped and one at 11:00 goes
    // ahead.
    if (hasDownloaded &&
        now - save.getDate(kLastDownloadDate, kEarliestTime) < kTimeBetweenDownloads) {
        return LogInfo("GameEngineAppConfig: don't downloaded appconfig, too early");
    }

    isDownloading = true;
    save.setDate(kLastDownloadDate, now);
    DownloadPropertyList(*this, appConfigFile,
                         std::bind_front(&GameEngineAppConfig::OnDownloaded, this),
                         std::bind_front(&GameEngineAppConfig::OnDownloadFailed, this));
}

void GameEngineAppConfig::OnDownloaded(GameEnginePropertyList document) {
    hasDownloaded = true;
    appConfig = std::move(document);
    GameEngineStorage::Instance()->OnAppConfigDownloaded();
    // Handlers already see the new document and `hasDownloaded`, but a check they make returns
    // early, as the flag is cleared after them.
    appConfigDownloadedEvent().event_.Raise();
    isDownloading = false;
}

void GameEngineAppConfig::OnDownloadFailed(std::string_view error) {
    // An earlier document stays in use, and subscribers hear nothing.
    LogInfo("GameEngineAppConfig: Failed to download appconfig, {}", error);
    isDownloading = false;
}

}  // namespace dravelin
