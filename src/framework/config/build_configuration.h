#pragma once

#include <string>
#include <vector>

namespace dravelin {

struct GameConfiguration {
    bool dummy = false;
};

struct ServerScriptVariables {
    std::string key;
    std::string value;

    void Fields(auto&& field) {
        field("key", key);
        field("value", value);
    }
};

/// One entry of content/settings/build.json. `GameEngine::buildConfiguration` is the active one.
struct GameEngineBuildConfiguration {
    enum class BrenvoltixBuildTarget {
        Android,
        Amazon,
        iOS,
        MacOS,
        Windows10,
        XboxOne,
        FacebookWebGL
    };

    // The product

    std::string configurationName = "New configuration";
    BrenvoltixBuildTarget buildTarget = BrenvoltixBuildTarget::Android;
    std::string appName;
    std::string appStoreURL;
    std::string gameVersion = "0.0.0";
    /// Only devices with the same text meet online.
    std::string gameVersionMultiplayerBase = "0.0.0";
    GameConfiguration gameConfiguration;

    // The cipher keys, of 32 characters each. With another key the old file is unreadable.

    std::string saveKey;
    std::string patchKey;

    // Outside services

    std::string appConfigBucket;
    std::string appConfigVersion;
    std::string videoAds_GameID;
    std::string videoAds_PlacementRewarded;
    std::string videoAds_PlacementInterstitial;
    std::string videoAds_PlacementBanner;
    bool usesRealtime = false;
    std::string titleID;
    bool HasFriendSupport = true;
    std::vector<std::string> leaderboards;
    std::vector<std::string> achievements;

    // Feature flags as the build sets them. Read them through the properties below.

    bool IsMoreGamesSupported = false;
    bool IsTouchSupported = false;
    bool IsMouseSupported = false;
    bool IsKeyboardSupported = false;
    bool IsPatchDownloadSupported = false;
    bool IsVideoSupported = false;
    bool IsRatingSupported = false;
    bool IsLeaderboardSupported = false;
    bool IsAchievementSupported = false;
    bool IsShareSupported = false;
    bool IsWebBrowserSupported = false;
    bool IsAudioSettingSupported = false;
    bool IsCameraAccessSupported = false;
    bool IsFacebookSDKSupported = false;
    bool IsFacebookSDK_TVSupported = false;
    bool IsPushNotificationSupported = false;

    // For packaging. The running game reads none of these.

    std::string buildDefines;
    std::string buildSuffix;
    bool batchBuild = false;
    std::string appDisplayName;
    std::string appStoreID;
    std::string bundleID;
    std::string bundleVersionCode;
    std::vector<std::string> languages;
    std::string adMediation_ApplicationIdentifier;
    bool isAttributionEnabled = false;
    std::string backendSharedSettings;
    std::vector<std::string> serverScriptFiles;
    std::vector<ServerScriptVariables> serverScriptVariables;
    std::string servicesProjectID;
    std::string facebookInviteURL;
    std::string facebookInvitePreviewURL;
    std::string facebookID;
    std::string amazon_gameCircleApiKey;
    std::string android_googlePlayServicesId;
    std::string android_googlePlayWebClientID;
    std::string android_apiConsoleProjectID;
    std::string macos_appStoreCategory;
    bool macos_signApplication = false;

    // Features that a television never has

    bool moreGamesSupported() const { return OffTelevision(IsMoreGamesSupported); }
    bool touchSupported() const { return OffTelevision(IsTouchSupported); }
    bool mouseSupported() const { return OffTelevision(IsMouseSupported); }
    bool keyboardSupported() const { return OffTelevision(IsKeyboardSupported); }
    bool videosSupported() const { return OffTelevision(IsVideoSupported); }
    bool ratingSupported() const { return OffTelevision(IsRatingSupported); }
    bool leaderboardsSupported() const { return OffTelevision(IsLeaderboardSupported); }
    bool isShareSupported() const { return OffTelevision(IsShareSupported); }
    bool isWebBrowserSupported() const { return OffTelevision(IsWebBrowserSupported); }

    // Features of every device

    bool supportsPatchDownload() const { return IsPatchDownloadSupported; }
    bool achievementsSupported() const { return IsAchievementSupported; }
    bool audioSettingSupported() const { return IsAudioSettingSupported; }
    bool cameraAccessSupported() const { return IsCameraAccessSupported; }
    bool isPushNotificationSupported() const { return IsPushNotificationSupported; }
    /// The title data can force it on or off for each kind of device; on wins.
    bool isFacebookSDKSupported() const;

    /// Where the app configuration and the patch lie, without a final slash. No such host exists:
    /// the HTTP client routes the address to the game's server.
    std::string BucketAddress() const;

    /// Takes over the product's names and versions, and the main features as this device has them.
    void Copy(const GameEngineBuildConfiguration& from);

private:
    static bool OffTelevision(bool flag);
};

}  // namespace dravelin
