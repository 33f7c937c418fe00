#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

/// The kind of device, as the game's services and settings name it.
class GameEngineDevice : public GameEngineSingleton<GameEngineDevice> {
public:
    enum class Platform { iOS, Android, Amazon, WSA, WebGL, MacOS, XboxOne };

    Platform platform = Platform::Android;
    /// "android" or "androidtv".
    std::string platformName;
    /// "Android" or "AndroidTV".
    std::string platformReadableName;

    /// Worked out once in a run.
    bool IsAndroidTV();
    /// Design units to a screen pixel.
    static float screenScaleFactor();
    float GetDiagonalSizeInInches() const;
    bool HasWebCam() const { return true; }

    void OnCreate() override;

private:
    std::optional<bool> isAndroidTV_;
};

}  // namespace dravelin
