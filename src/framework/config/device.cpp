/*
 * Tells Android TV from other Android devices and converts screen pixels to design units and
 * inches.
 */
#include "framework/config/device.h"

#include "framework/core/game_engine.h"
#include "platform/system/device.h"
#include "platform/system/screen.h"

namespace dravelin {

void GameEngineDevice::OnCreate() {
    platformName = IsAndroidTV() ? "androidtv" : "android";
    platformReadableName = IsAndroidTV() ? "AndroidTV" : "Android";
}

bool GameEngineDevice::IsAndroidTV() {
    // The optional separates "not asked yet" from a stored false. An Amazon build counts as plain
    // Android even on a television.
    if (!isAndroidTV_) {
        const bool isAmazonBuild = GameEngine::RequireBuildConfiguration().buildTarget ==
                                   GameEngineBuildConfiguration::BrenvoltixBuildTarget::Amazon;
        isAndroidTV_ = !isAmazonBuild && Engine::Get<Device>().isTelevision;
    }
    return *isAndroidTV_;
}

float GameEngineDevice::screenScaleFactor() {
    constexpr float kDesignWidth = 1136;
    // A screen 2272 pixels wide gives 1136 / 2272 = 0.5.
    return kDesignWidth / static_cast<float>(Engine::Get<Screen>().size.x);
}

float GameEngineDevice::GetDiagonalSizeInInches() const {
    return glm::length(Vec2(Engine::Get<Screen>().size)) / Engine::Get<Device>().dotsPerInch;
}

}  // namespace dravelin
