/*
 * Works out which features this device has from the build's flags, the kind of device and, for the
 * Facebook SDK, the player's title data. The feature getters in the header go through
 * `OffTelevision`, and `Copy` stores their answers as plain flags.
 */
#include "framework/config/build_configuration.h"

#include "account/player_account.h"
#include "framework/config/device.h"

namespace dravelin {
namespace {

// The top-level domain is reserved, so the address can never reach a stranger.
constexpr char kStorageHost[] = "storage.dravelin.invalid";

bool IsTelevision() {
    // Without a device object the answer is no, so the build's flags then count unchanged.
    GameEngineDevice* device = GameEngineDevice::Instance();
    return device && device->IsAndroidTV();
}

}  // namespace

bool GameEngineBuildConfiguration::OffTelevision(bool flag) { return flag && !IsTelevision(); }

bool GameEngineBuildConfiguration::isFacebookSDKSupported() const {
    // Needs the `PlayerAccount` instance. Absent title data falls back to a default-constructed
    // configuration.
    const auto forced = PlayerAccount::Instance()->titleData.GameConfiguration.value_or(
        PlayerAccountTitleDataGameConfiguration());
    if (IsTelevision()) {
        return forced.ForceFacebookSDKAndroidTVEnable ||
               (IsFacebookSDK_TVSupported && !forced.ForceFacebookSDKAndroidTVDisable);
    }
    // Enabling is tested first: with both switches set the result is true, and disabling alone
    // turns off a flag that the build has set.
    return forced.ForceFacebookSDKEnable ||
           (IsFacebookSDKSupported && !forced.ForceFacebookSDKDisable);
}

std::string GameEngineBuildConfiguration::BucketAddress() const {
    return "http://" + appConfigBucket + "." + kStorageHost;
}

void GameEngineBuildConfiguration::Copy(const GameEngineBuildConfiguration& from) {
    configurationName = from.configurationName;
    buildTarget = from.buildTarget;
    appName = from.appName;
    appDisplayName = from.appDisplayName;
    appStoreID = from.appStoreID;
    appStoreURL = from.appStoreURL;
    bundleID = from.bundleID;
    gameVersion = from.gameVersion;
    gameVersionMultiplayerBase = from.gameVersionMultiplayerBase;
    appConfigBucket = from.appConfigBucket;
    appConfigVersion = from.appConfigVersion;
    bundleVersionCode = from.bundleVersionCode;
    servicesProjectID = from.servicesProjectID;

    IsPatchDownloadSupported = from.IsPatchDownloadSupported;
    IsAchievementSupported = from.IsAchievementSupported;
    // These go through the getters, so a mouse flag that is true in the build is stored as false
    // on a television. Reading the copy through its getter filters again, with the same result.
    // Fields not listed here, such as the cipher keys, keep their values.
    IsMoreGamesSupported = from.moreGamesSupported();
    IsTouchSupported = from.touchSupported();
    IsMouseSupported = from.mouseSupported();
    IsKeyboardSupported = from.keyboardSupported();
    IsVideoSupported = from.videosSupported();
    IsRatingSupported = from.ratingSupported();
    IsLeaderboardSupported = from.leaderboardsSupported();
}

}  // namespace dravelin
