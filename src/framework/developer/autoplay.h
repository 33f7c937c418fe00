#pragma once

#include "framework/core/singleton.h"

namespace dravelin {

class GameEngineMenu;

/// The automatic interface test mode, in which the screens work themselves.
class AutoplayMode {
public:
    /// Once on, it stays on for the run.
    bool isAutoplayActive = false;
    bool canAutoplayBeEnabled = false;
    bool showIsMenuInteractableDebugLog = false;
    bool allowLeaveGame = true;

    /// False, and nothing changes, unless this is a debug build. Matches then play in demo mode.
    bool EnableAutoplay();
    /// Whether the menu may be driven now. While the mode is off, that is the second argument.
    bool IsMenuInteractable(const GameEngineMenu* menu, bool allowedIfAutoplayDisabled) const;

protected:
    static bool IsDebugBuild();
};

template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T>, public AutoplayMode {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAutoplay"};

    void OnCreate() override {
        isAutoplayActive = false;
        canAutoplayBeEnabled = IsDebugBuild();
    }
};

class Autoplay : public GameEngineAutoplay<Autoplay> {};

}  // namespace dravelin
