#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "framework/core/singleton.h"
#include "framework/storage/property_list.h"

namespace dravelin {

/// The local save. Every feature keeps its own keys in `plist` and calls `Save` when a change must
/// survive a crash; the save is also written on pausing and quitting.
class GameEngineStorage : public GameEngineSingleton<GameEngineStorage> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineStorage"};
    static constexpr std::string_view storageFileName = "gameData.plist";

    enum class InstallType { UNKNOWN, FREE, PAID };

    GameEnginePropertyList plist;

    InstallType appFirstInstallType = InstallType::UNKNOWN;
    /// The first start on this device.
    UtcTime installDate;
    /// The first start of this version.
    UtcTime installVersionDate;
    UtcTime installVersionDateUTC;

    /// Writes the whole save before it returns. A failure is logged and leaves the old file.
    void Save(bool setPlayTime = false);

    /// Over all runs. Both count the time spent in the background too.
    int playedSeconds() const;
    int playedSecondsSession() const;

    /// Fixes the install type, once, from the downloaded pricing flag.
    void OnAppConfigDownloaded();

    // Files

    static std::filesystem::path GetInternalStoragePath(std::string_view fileName);
    static std::filesystem::path GetAbsoluteStoragePath(std::string_view fileName) {
        return GetInternalStoragePath(fileName);
    }
    /// The internal path, unless the file exists only at an older location.
    static std::filesystem::path GetAbsoluteExistingStoragePath(std::string_view fileName);
    /// Replaces the file only once the new bytes are on disk. False, also for having no data, is
    /// logged and leaves the old file as it was.
    [[nodiscard]] static bool WriteToFileAtomically(const std::filesystem::path& path,
                                                    std::optional<std::span<const std::byte>> data);

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ReadOrMarkInstall();
    void NoteVersionChange();
    UtcTime DateOrNow(std::string_view key);

    UtcTime startDate_;
    int lastPlayedSeconds_ = 0;
};

}  // namespace dravelin
