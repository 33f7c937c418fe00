/*
 * Turns the build settings JSON into typed configurations and finds the active one by name. The
 * constructor passes every entry of "configurations", together with the "shared" object, to
 * ReadConfiguration, which lays both over one ConfigurationRecord and refuses unknown members
 * before it reads a layer. The target name and the two cipher keys are checked on the merged
 * result. A failed check throws, so one bad entry stops the load even when another configuration
 * is the active one.
 */
#include "framework/config/build_settings.h"

#include <algorithm>
#include <array>

#include "framework/helpers/json.h"
#include "platform/system/command_line.h"

namespace dravelin {
namespace {

using BuildTarget = GameEngineBuildConfiguration::BrenvoltixBuildTarget;

// The index in `kNames` is cast straight to the enum, so the list must keep the order of
// BrenvoltixBuildTarget: "iOS" is found at index 2 and becomes the enumerator with value 2. The
// match is exact, so "ios" throws.
BuildTarget BuildTargetNamed(std::string_view name) {
    constexpr std::array<std::string_view, 7> kNames{
        "Android", "Amazon", "iOS", "MacOS", "Windows10", "XboxOne", "FacebookWebGL"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::invalid_argument("unknown buildTarget");
    return static_cast<BuildTarget>(found - kNames.begin());
}

// What the JSON reader and writer see of a configuration. The target is held as text beside
// `build`, and ReadConfiguration converts it at the end. When neither layer names a target, the
// text stays "Android".
struct ConfigurationRecord {
    GameEngineBuildConfiguration build;
    std::string buildTarget = "Android";

    // One list of names serves both directions, reading a layer and writing the default record in
    // RequireKnownMembers. A new setting must be added here, or a file that uses it is refused as
    // unknown.
    void Fields(auto&& field) {
        field("buildTarget", buildTarget);
        field("configurationName", build.configurationName);
        field("appName", build.appName);
        field("appStoreURL", build.appStoreURL);
        field("gameVersion", build.gameVersion);
        field("gameVersionMultiplayerBase", build.gameVersionMultiplayerBase);
        field("saveKey", build.saveKey);
        field("patchKey", build.patchKey);
        field("appConfigBucket", build.appConfigBucket);
        field("appConfigVersion", build.appConfigVersion);
        field("videoAds_GameID", build.videoAds_GameID);
        field("videoAds_PlacementRewarded", build.videoAds_PlacementRewarded);
        field("videoAds_PlacementInterstitial", build.videoAds_PlacementInterstitial);
        field("videoAds_PlacementBanner", build.videoAds_PlacementBanner);
        field("usesRealtime", build.usesRealtime);
        field("titleID", build.titleID);
        field("HasFriendSupport", build.HasFriendSupport);
        field("leaderboards", build.leaderboards);
        field("achievements", build.achievements);
        field("IsMoreGamesSupported", build.IsMoreGamesSupported);
        field("IsTouchSupported", build.IsTouchSupported);
        field("IsMouseSupported", build.IsMouseSupported);
        field("IsKeyboardSupported", build.IsKeyboardSupported);
        field("IsPatchDownloadSupported", build.IsPatchDownloadSupported);
        field("IsVideoSupported", build.IsVideoSupported);
        field("IsRatingSupported", build.IsRatingSupported);
        field("IsLeaderboardSupported", build.IsLeaderboardSupported);
        field("IsAchievementSupported", build.IsAchievementSupported);
        field("IsShareSupported", build.IsShareSupported);
        field("IsWebBrowserSupported", build.IsWebBrowserSupported);
        field("IsAudioSettingSupported", build.IsAudioSettingSupported);
        field("IsCameraAccessSupported", build.IsCameraAccessSupported);
        field("IsFacebookSDKSupported", build.IsFacebookSDKSupported);
        field("IsFacebookSDK_TVSupported", build.IsFacebookSDK_TVSupported);
        field("IsPushNotificationSupported", build.IsPushNotificationSupported);
        field("buildDefines", build.buildDefines);
        field("buildSuffix", build.buildSuffix);
        field("batchBuild", build.batchBuild);
        field("appDisplayName", build.appDisplayName);
        field("appStoreID", build.appStoreID);
        field("bundleID", build.bundleID);
        field("bundleVersionCode", build.bundleVersionCode);
        field("languages", build.languages);
        field("adMediation_ApplicationIdentifier", build.adMediation_ApplicationIdentifier);
        field("isAttributionEnabled", build.isAttributionEnabled);
        field("backendSharedSettings", build.backendSharedSettings);
        field("serverScriptFiles", build.serverScriptFiles);
        field("serverScriptVariables", build.serverScriptVariables);
        field("servicesProjectID", build.servicesProjectID);
        field("facebookInviteURL", build.facebookInviteURL);
        field("facebookInvitePreviewURL", build.facebookInvitePreviewURL);
        field("facebookID", build.facebookID);
        field("amazon_gameCircleApiKey", build.amazon_gameCircleApiKey);
        field("android_googlePlayServicesId", build.android_googlePlayServicesId);
        field("android_googlePlayWebClientID", build.android_googlePlayWebClientID);
        field("android_apiConsoleProjectID", build.android_apiConsoleProjectID);
        field("macos_appStoreCategory", build.macos_appStoreCategory);
        field("macos_signApplication", build.macos_signApplication);
    }
};

// The record's reader would pass over a misspelt flag, and leave its feature off.
void RequireKnownMembers(const Json& given) {
    // Writing out a default record gives the accepted names, so there is no second list to
    // maintain. Only top-level names are compared, not what lies inside a member such as
    // `leaderboards`.
    const Json known = GameEngineJson::ToJson(ConfigurationRecord());
    for (const auto& member : given.items()) {
        if (!known.contains(member.key())) {
            throw std::invalid_argument("unknown member '" + member.key() + "'");
        }
    }
}

// With a key that the cipher refuses, the game would run and never be able to save.
void RequireCipherKey(const std::string& name, std::string_view key) {
    // The size is counted in bytes and must match exactly: 31 or 33 throws.
    constexpr std::size_t kKeyLength = 32;
    if (key.size() != kKeyLength) throw std::invalid_argument(name + " must have 32 characters");
}

}  // namespace

GameEngineBuildConfiguration GameEngineBuildSettings::ReadConfiguration(const Json& shared,
                                                                        const Json& own) {
    // Both layers go into the same record, so a shared value stays unless `own` sets it again; the
    // reverse order would let the shared values win. Each call starts a new record, so nothing
    // carries over from one configuration to the next.
    ConfigurationRecord record;
    for (const Json* layer : {&shared, &own}) {
        RequireKnownMembers(*layer);
        GameEngineJson::FromJson(*layer, record);
    }
    // Converted after both layers, so only the winning name is checked: an unknown target in
    // `shared` does no harm when `own` replaces it with "iOS".
    record.build.buildTarget = BuildTargetNamed(record.buildTarget);
    // A key may stand in `shared` alone, because the merged record is what gets checked.
    RequireCipherKey("saveKey", record.build.saveKey);
    RequireCipherKey("patchKey", record.build.patchKey);
    return record.build;
}

GameEngineBuildSettings::GameEngineBuildSettings() {
    ReadContentJson(kFile, [this](const Json& file) {
        const bool debug = Engine::Get<CommandLine>().debug;
        // Only the name for the chosen mode is looked up, and `at` throws when it is missing.
        activeConfigurationName =
            file.at(debug ? "debugConfigurationName" : "activeConfigurationName");
        for (const Json& own : file.at("configurations")) {
            configurations.push_back(ReadConfiguration(file.at("shared"), own));
        }
    });
}

// The pointer leads into `configurations`, and callers such as GameEngine keep it. Appending to a
// deque leaves it valid, but erasing the element or clearing the list would leave them with a
// dangling pointer.
GameEngineBuildConfiguration* GameEngineBuildSettings::GetActiveConfiguration() {
    const auto active = std::ranges::find(configurations, activeConfigurationName,
                                          &GameEngineBuildConfiguration::configurationName);
    return active == configurations.end() ? nullptr : &*active;
}

}  // namespace dravelin
