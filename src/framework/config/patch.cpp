/*
 * Loads the cached patch first, so that values can be read at once, then replaces it with the
 * downloaded one when the build supports that.
 */
#include "framework/config/patch.h"

#include "framework/config/bucket.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"

namespace dravelin {

Event<>& GameEnginePatch::patchDownloadedDelegate() {
    // The event is a service of its own, so subscribing doesn't create the patch manager.
    struct Downloaded : Service, Event<> {};
    return Engine::Get<Downloaded>();
}

void GameEnginePatch::OnCreate() {
    const GameEngineBuildConfiguration& build = GameEngine::RequireBuildConfiguration();
    const auto cache = GameEngineStorage::GetAbsoluteExistingStoragePath(localCacheFileName);
    if (!plist.LoadFromFile(cache, build.patchKey)) plist.Clear();

    isDownloading = build.supportsPatchDownload();
    // Without download support, the cached or empty patch is already final.
    hasDownloaded = !isDownloading;
    if (!isDownloading) return;
    DownloadPropertyList(*this, BucketFileAddress(localCacheFileName),
                         std::bind_front(&GameEnginePatch::OnDownloaded, this),
                         std::bind_front(&GameEnginePatch::OnDownloadFailed, this));
}

void GameEnginePatch::OnDownloaded(GameEnginePropertyList document) {
    plist = std::move(document);
    plist.SaveToFile(GameEngineStorage::GetInternalStoragePath(localCacheFileName),
                     GameEngine::RequireBuildConfiguration().patchKey);
    // Both flags change before the broadcast, so listeners that query them see the finished state.
    isDownloading = false;
    hasDownloaded = true;
    Engine::Broadcast("ApplyPatch");
    patchDownloadedDelegate().Raise();
}

// The cached patch stays in use, and `hasDownloaded` stays false.
void GameEnginePatch::OnDownloadFailed(std::string_view error) {
    LogInfo("Patch: Failed to download patch, {}", error);
    isDownloading = false;
}

}  // namespace dravelin
