#pragma once

#include "framework/core/singleton.h"
#include "platform/system/command_line.h"

namespace dravelin {

/// The base of the game's profile, with the developers' switches.
template <class T>
class GameEngineGameProfile : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute kTemplate{"GameProfile"};

    bool isDebugBuild = Engine::Get<CommandLine>().debug;
    /// Hides the match's developer overlay.
    bool presentationMode = false;
    /// The video ad network's test flag.
    bool debugAds = false;
    /// The account treats the internet as unreachable.
    bool simulateOfflineMode = false;
    int limitFPSInEditor = 60;
};

}  // namespace dravelin
