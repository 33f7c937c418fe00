/*
 * Drives a settings panel. Each click handler passes a small change to one shared routine, which
 * plays the click sound, applies the change to the live graphics settings and rewrites the setting
 * labels from them. The frame rate label is refreshed separately, on every frame.
 */
#include "framework/developer/performance_debug.h"

#include <array>

#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "platform/formats/log.h"
#include "platform/render/graphics_settings.h"

namespace dravelin {
namespace {

// Indexed by the numeric value of the setting, so the order must match the enum's.
constexpr std::array kShadowNames{"Off", "Hard", "Soft"};
// The number of names is also where stepping the resolution wraps around.
constexpr std::array kResolutionNames{"Low", "Medium", "High", "VeryHigh"};

// A label that the scene left unset is skipped.
void Show(const Handle<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void GameEnginePerformanceDebug::OnCreate() {
    GameEngine::Initialize();
    // Starts from the active setting, so the first click steps on from it.
    vsyncCount_ = Engine::Get<GraphicsSettings>().verticalSyncCount;
    ShowSettings();
}

void GameEnginePerformanceDebug::OnFrame() {
    meter_.Update();
    Show(labelFPS, fmt::format("{:.0f}", meter_.Rate()));
}

void GameEnginePerformanceDebug::ShowSettings() {
    const GraphicsSettings& graphics = Engine::Get<GraphicsSettings>();
    Show(labelShadow, kShadowNames[static_cast<int>(graphics.shadows)]);
    Show(labelShadowResolution, kResolutionNames[static_cast<int>(graphics.shadowResolution)]);
    Show(labelShadowFit, graphics.shadowFit == ShadowFit::Close ? "Close fit" : "Stable fit");
    Show(labelShadowCascades, fmt::format("Cascades {}", graphics.shadowCascades));
    Show(labelVSync, fmt::format("VSYNC {}", graphics.verticalSyncCount));
}

template <class Change>
void GameEnginePerformanceDebug::ClickAndChange(Change change) {
    GameEngineAudio::Instance()->Click(false);
    change(Engine::Get<GraphicsSettings>());
    // Must follow the change, because the labels are read back from the settings.
    ShowSettings();
}

void GameEnginePerformanceDebug::OnShadowClicked() {
    ClickAndChange([](GraphicsOptions& graphics) {
        // Soft also steps to Off, so clicking never leads to it.
        graphics.shadows = graphics.shadows == Shadows::Off ? Shadows::Hard : Shadows::Off;
    });
}

void GameEnginePerformanceDebug::OnShadowResolutionClicked() {
    ClickAndChange([](GraphicsOptions& graphics) {
        const auto next = static_cast<std::size_t>(graphics.shadowResolution) + 1;
        // The step past the last name wraps: (3 + 1) % 4 = 0, shown as "Low".
        graphics.shadowResolution = static_cast<ShadowResolution>(next % kResolutionNames.size());
    });
}

void GameEnginePerformanceDebug::OnShadowFitClicked() {
    ClickAndChange([](GraphicsOptions& graphics) {
        const bool isClose = graphics.shadowFit == ShadowFit::Close;
        graphics.shadowFit = isClose ? ShadowFit::Stable : ShadowFit::Close;
    });
}

void GameEnginePerformanceDebug::OnShadowCascadesClicked() {
    ClickAndChange([](GraphicsOptions& graphics) {
        constexpr std::array kNextAfter{1, 2, 4, 3, 0};
        // The current count is the index, so clicks go 0, 1, 2, 4 and back to 0. The clamp keeps
        // the lookup inside the table.
        graphics.shadowCascades = kNextAfter[std::clamp(graphics.shadowCascades, 0, 4)];
    });
}

void GameEnginePerformanceDebug::OnVSyncClicked() {
    ClickAndChange([this](GraphicsOptions& graphics) {
        // Cycles through 0, 1 and 2 from the panel's own count.
        vsyncCount_ = (vsyncCount_ + 1) % 3;
        LogInfo("set to : {}", vsyncCount_);
        graphics.verticalSyncCount = vsyncCount_;
    });
}

}  // namespace dravelin
