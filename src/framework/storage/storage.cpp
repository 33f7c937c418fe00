/*
 * Keeps the player's local save in memory as `plist` and mirrors the install facts from it into
 * plain fields. On start it loads the file, marks a first install, notes a version change, fills
 * in missing dates, starts the session clock and saves at once. Later changes live in `plist`
 * until the next `Save`. Playing time is the total read at the start plus the seconds since
 * `startDate_`, and goes into the save on pausing and quitting.
 */
#include "framework/storage/storage.h"

#include "framework/config/app_config.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/iso_date.h"
#include "framework/helpers/numbers.h"
#include "platform/formats/log.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

// These names are the keys inside existing saves, so renaming one makes its stored value count as
// missing.
constexpr std::string_view kLastPlayedVersion = "LastPlayedVersion";
constexpr std::string_view kInstallDate = "InstallDate";
constexpr std::string_view kInstallType = "InstallType";
constexpr std::string_view kInstallVersionDate = "InstallVersionDate";
constexpr std::string_view kInstallVersionDateUTC = "InstallVersionDateUTC";
constexpr std::string_view kPlayTimeSeconds = "PlayTimeSeconds";

UtcTime Now() { return Engine::Get<Clock>().UtcNow(); }

const std::string& SaveKey() { return GameEngine::RequireBuildConfiguration().saveKey; }

}  // namespace

void GameEngineStorage::OnCreate() {
    // Whatever cannot be read counts as never saved.
    plist.LoadFromFile(GetAbsoluteExistingStoragePath(storageFileName), SaveKey());
    // Must run before NoteVersionChange, which fills in the very entry whose absence marks a first
    // install; swapped, a new install would go unmarked.
    ReadOrMarkInstall();
    NoteVersionChange();
    installDate = DateOrNow(kInstallDate);
    installVersionDate = DateOrNow(kInstallVersionDate);
    installVersionDateUTC = DateOrNow(kInstallVersionDateUTC);
    startDate_ = Now();
    // A negative stored total counts as zero.
    lastPlayedSeconds_ = std::max(plist.getInt(kPlayTimeSeconds, 0), 0);
    Save();
}

void GameEngineStorage::ReadOrMarkInstall() {
    if (plist.getString(kLastPlayedVersion, "").empty()) {
        // Differs from a real version such as "1.2", so NoteVersionChange goes on to treat the
        // first start as a version change too.
        plist.setString(kLastPlayedVersion, "0.0");
        plist.setDate(kInstallDate, Now());
        plist.setString(kInstallType, "UNKNOWN");
    }
    // Any other text, a missing entry included, ends as UNKNOWN, which leaves the type open for
    // OnAppConfigDownloaded.
    const std::string type = plist.getString(kInstallType, "");
    appFirstInstallType = type == "FREE"   ? InstallType::FREE
                          : type == "PAID" ? InstallType::PAID
                                           : InstallType::UNKNOWN;
}

void GameEngineStorage::NoteVersionChange() {
    const std::string lastPlayed = plist.getString(kLastPlayedVersion, "");
    const std::string& version = GameEngine::RequireBuildConfiguration().gameVersion;
    // Compares for equality, not order, so going back to a lower version restarts the version
    // dates as well.
    if (version == lastPlayed) return;
    LogInfo("GameEngineStorage: Version upgrade from {} to {}", lastPlayed, version);
    plist.setString(kLastPlayedVersion, version);
    plist.setDate(kInstallVersionDate, Now());
    plist.setDate(kInstallVersionDateUTC, Now());
    GameEngine::ResetAskToRateApp();
}

UtcTime GameEngineStorage::DateOrNow(std::string_view key) {
    // Storing the substitute date, rather than just returning it, makes the next start read the
    // same date again.
    if (!plist.ContainsKey(key)) plist.setDate(key, Now());
    return plist.getDate(key, kEarliestTime);
}

void GameEngineStorage::OnApplicationPause(bool paused) {
    if (paused) Save(true);
}

void GameEngineStorage::OnApplicationQuit() { Save(true); }

void GameEngineStorage::Save(bool setPlayTime) {
    // `lastPlayedSeconds_` stays as loaded, so repeated saves don't add up: with 100 loaded, a
    // save after 20 seconds writes 120 and one after 50 writes 150, not 170.
    if (setPlayTime) plist.setInt(kPlayTimeSeconds, playedSeconds());
    plist.SaveToFile(GetInternalStoragePath(storageFileName), SaveKey());
}

int GameEngineStorage::playedSeconds() const {
    // Added as doubles, because the sum of two large ints could overflow before SaturatedInt sees
    // it.
    return SaturatedInt(static_cast<double>(lastPlayedSeconds_) + playedSecondsSession());
}

int GameEngineStorage::playedSecondsSession() const {
    // The clock may have been set back.
    return std::max(SaturatedInt(std::chrono::duration<double>(Now() - startDate_).count()), 0);
}

void GameEngineStorage::OnAppConfigDownloaded() {
    const std::string stored = plist.getString(kInstallType, "");
    // A type already settled as FREE or PAID stays, even if the pricing flag changes later.
    if (!stored.empty() && stored != "UNKNOWN") return;

    const PropertyValue* flag =
        GameEngineAppConfig::Instance()->appConfig.GetValueForPath("Pricing/AppIsFreeOnAppStore");
    // A missing flag, or one that does not read as a bool, counts as paid.
    const bool isFree = flag && flag->ToBool().value_or(false);
    appFirstInstallType = isFree ? InstallType::FREE : InstallType::PAID;
    const std::string type = plist.setString(kInstallType, isFree ? "FREE" : "PAID");
    LogInfo("GameEngineStorage: mark game as {} install", type);
}

fs::path GameEngineStorage::GetInternalStoragePath(std::string_view fileName) {
    return Engine::Get<Folders>().Data() / fileName;
}

fs::path GameEngineStorage::GetAbsoluteExistingStoragePath(std::string_view fileName) {
    fs::path internal = GetInternalStoragePath(fileName);
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as having no
    // file.
    if (fs::is_regular_file(internal, error)) return internal;
    // OnCreate loads through this search but Save writes to the internal path, so a save found in
    // an earlier folder is taken over by the first Save, and the internal file wins from then on.
    for (const fs::path& folder : Engine::Get<Folders>().earlierData) {
        if (fs::is_regular_file(folder / fileName, error)) return folder / fileName;
    }
    return internal;
}

bool GameEngineStorage::WriteToFileAtomically(const fs::path& path,
                                              std::optional<std::span<const std::byte>> data) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code ignored;
    // Clears what an interrupted write may have left behind; that there is nothing to remove is no
    // error.
    fs::remove(temporary, ignored);
    // An absent optional fails here, while a present but empty span counts as data.
    if (data && ReplaceFile(path, *data, temporary)) return true;
    LogInfo("GameEngineStorage: failed to save {}", path.string());
    return false;
}

}  // namespace dravelin
