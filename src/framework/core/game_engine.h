#pragma once

#include <string>

#include "framework/config/build_configuration.h"
#include "framework/core/singleton.h"
#include "platform/system/screen.h"

namespace dravelin {

/// The root of the framework: the first request for it starts every other manager, in order.
class GameEngine : public GameEngineSingleton<GameEngine> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngine"};

    // The build. None of these creates the manager.

    /// Null, with an error logged, while the build settings name no configuration. A game that has
    /// started always has one.
    static GameEngineBuildConfiguration* buildConfiguration();
    static GameConfiguration* gameConfiguration();
    /// Throws `ContentError` where `buildConfiguration` is null.
    static GameEngineBuildConfiguration& RequireBuildConfiguration();
    /// Loads the active configuration unless one is held.
    static void GetBuildConfiguration();

    // Where the player is: a screen's name, or "Game" during a match.

    const std::string& location() const { return location_; }
    /// Raises `locationChangedEvent`, also when the text is the same.
    void SetLocation(std::string location);
    static Event<const std::string&>& locationChangedEvent();

    /// The screen's size or orientation differs from the last check, a tenth of a second ago.
    static Event<>& screenPropertiesChanged();
    void CheckScreenProperties();

    static bool isQuitting();

    /// Pass every address through this before opening it.
    static std::string MakeAffiliateLink(std::string url);
    void AskToRateApp(bool now);
    static void ResetAskToRateApp();

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartManagers();
    void RememberScreenProperties();
    void OnAppConfigDownloaded() {}

    std::string location_;
    Vec2i prevScreenSize_;
    ScreenOrientation prevScreenOrientation_ = ScreenOrientation::Landscape;
};

}  // namespace dravelin
