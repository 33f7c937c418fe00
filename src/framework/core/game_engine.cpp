/*
 * Starts the framework and holds the state that outlives its manager. OnCreate sets up the screen,
 * loads the build configuration, starts the other managers and then polls the screen for changes.
 * The static accessors go through RunState, a separate service, so they work without creating a
 * GameEngine. The configuration is looked up on first use and then shared by all callers as one
 * pointer.
 */
#include "framework/core/game_engine.h"

#include "account/services/game_center.h"
#include "account/services/services.h"
#include "data/profile/game_profile.h"
#include "economy/ads/ads.h"
#include "economy/newsfeed/newsfeed.h"
#include "framework/audio/audio.h"
#include "framework/config/app_config.h"
#include "framework/config/build_settings.h"
#include "framework/developer/analytics.h"
#include "framework/developer/record.h"
#include "framework/graphics/quality.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "platform/formats/log.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kScreenCheckSeconds = 0.1f;

/// What can be asked for before the manager exists and after it has gone.
struct RunState : Service {
    // Points into the list that GameEngineBuildSettings owns, so it must not be deleted here.
    GameEngineBuildConfiguration* buildConfiguration = nullptr;
    bool isQuitting = false;
    Event<const std::string&> locationChanged;
    Event<> screenPropertiesChanged;
};

RunState& Run() { return Engine::Get<RunState>(); }

}  // namespace

void GameEngine::OnCreate() {
    Screen& screen = Engine::Get<Screen>();
    screen.targetFrameRate = kFramesPerSecond;
    screen.keepAwake = true;
    // A missing configuration is only logged at this point; the first manager to call
    // RequireBuildConfiguration is what throws.
    GetBuildConfiguration();
    StartManagers();
    // Taken before the timer starts, so the first check compares with the real screen and not with
    // the members' initial values.
    RememberScreenProperties();
    // Unscaled, because a window can be resized while the match is paused.
    Every(
        kScreenCheckSeconds, kScreenCheckSeconds, [this] { CheckScreenProperties(); },
        TimeBase::Unscaled);
}

// Initialize requests the instance, which creates a manager only if it doesn't exist yet. The
// order here therefore holds for managers that nobody asked for earlier: one that requests another
// in its own OnCreate brings that one forward.
void GameEngine::StartManagers() {
    GameProfile::Initialize();
    GameEngineAnalytics::Initialize();
    GameEngineAppConfig::Initialize();
    GameEngineStorage::Initialize();
    GameEngineQuality::Initialize();
    GameEngineAds::Initialize();
    GameEngineGameCenter::Initialize();
    GameEngineNewsfeed::Initialize();
    GameEngineAudio::Initialize();
    GameEngineAppConfig::appConfigDownloadedEvent().Subscribe(*this,
                                                              [this] { OnAppConfigDownloaded(); });
    GameEngineInput::Initialize();
    GameEngineRecord::Initialize();
}

void GameEngine::OnApplicationPause(bool paused) {
    if (!paused) GameEngineAppConfig::Instance()->CheckForDownload("App Resume");
}

void GameEngine::OnApplicationQuit() { Run().isQuitting = true; }

bool GameEngine::isQuitting() { return Run().isQuitting; }

void GameEngine::GetBuildConfiguration() {
    // Only a success is remembered. While no configuration matches, each call searches again and
    // logs the error again.
    if (Run().buildConfiguration) return;
    GameEngineBuildSettings& settings = GameEngineBuildSettings::getTemplate();
    Run().buildConfiguration = settings.GetActiveConfiguration();
    if (Run().buildConfiguration) return;
    LogError("GameEngine: Build error. No configuration active or missing. Built with: '{}'",
             settings.activeConfigurationName);
}

GameEngineBuildConfiguration* GameEngine::buildConfiguration() {
    GetBuildConfiguration();
    return Run().buildConfiguration;
}

GameConfiguration* GameEngine::gameConfiguration() {
    GameEngineBuildConfiguration* build = buildConfiguration();
    return build ? &build->gameConfiguration : nullptr;
}

GameEngineBuildConfiguration& GameEngine::RequireBuildConfiguration() {
    if (GameEngineBuildConfiguration* build = buildConfiguration()) return *build;
    throw ContentError(GameEngineBuildSettings::kFile, "the active configuration is missing");
}

void GameEngine::SetLocation(std::string location) {  // NOLINT(performance-unnecessary-value-param)
    location_ = location;
    // With a copy, because a subscriber may set the location again.
    locationChangedEvent().Raise(location);
}

Event<const std::string&>& GameEngine::locationChangedEvent() { return Run().locationChanged; }

Event<>& GameEngine::screenPropertiesChanged() { return Run().screenPropertiesChanged; }

void GameEngine::CheckScreenProperties() {
    const Screen& screen = Engine::Get<Screen>();
    // A change from 1280x720 to 1280x800 raises the event once; the next check finds the new size
    // remembered and returns here.
    if (screen.size == prevScreenSize_ && screen.Orientation() == prevScreenOrientation_) return;
    // The old values are replaced only after the subscribers return. A subscriber must not call
    // CheckScreenProperties itself, since it would still see a difference and raise the event
    // again.
    screenPropertiesChanged().Raise();
    RememberScreenProperties();
}

void GameEngine::RememberScreenProperties() {
    prevScreenSize_ = Engine::Get<Screen>().size;
    prevScreenOrientation_ = Engine::Get<Screen>().Orientation();
}

// The address comes back unchanged; the call only logs it.
std::string GameEngine::MakeAffiliateLink(std::string url) {
    LogInfo("GameEngine: Affiliate link '{}'", url);
    return url;
}

void GameEngine::AskToRateApp(bool /*now*/) { GameEngineServices::Instance()->AskToRateApp(); }

void GameEngine::ResetAskToRateApp() { GameEngineServices::Instance()->ResetAskToRate(); }

}  // namespace dravelin
