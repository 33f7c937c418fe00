/*
 * Draws a developer panel in the overlay pass, laid out once from the screen size on the first
 * frame. A toggle labelled with the frame rate opens a second panel, whose controls read the live
 * graphics, light and camera values on each pass and write choices straight back.
 */
#include "framework/developer/runtime_debug.h"

#include <array>

#include <fmt/core.h>

#include "platform/render/dev_gui.h"

namespace dravelin {
namespace {

using Choices = std::vector<std::string>;

void DrawQuality(DevGui& gui, GraphicsSettings& graphics) {
    int level = graphics.Level();
    gui.Label("Quality:");
    // The level is set only when the toolbar reports a choice, not on each pass.
    if (gui.Toolbar(Choices{"Low", "Medium", "High"}, level)) graphics.SetLevel(level);
}

void DrawAntialiasing(DevGui& gui, GraphicsSettings& graphics) {
    constexpr std::array kSamples{0, 2, 4, 8};
    const auto current = std::ranges::find(kSamples, graphics.samples);
    // A count outside the table selects index 0. The selection is written back on each pass, so a
    // count of 3 becomes 0 unless another button is chosen.
    int chosen = current == kSamples.end() ? 0 : static_cast<int>(current - kSamples.begin());
    gui.Label("Antialiasing:");
    gui.Toolbar(Choices{"Off", "2x", "4x", "8x"}, chosen);
    graphics.samples = kSamples[chosen];
}

void DrawSwitch(DevGui& gui, const std::string& text, Component& component) {
    bool on = component.IsEnabled();
    if (gui.Toggle(text, on)) component.SetEnabled(on);
}

void DrawLight(DevGui& gui, Sun& light) {
    DrawSwitch(gui, "Light", light);
    int shadows = static_cast<int>(light.shadows);
    gui.Label("Lightshadow:");
    // The index is cast directly, so the buttons must keep the numeric order of the shadow values.
    if (gui.Toolbar(Choices{"Off", "Hard", "Soft"}, shadows)) light.shadows = Shadows{shadows};
}

}  // namespace

void GameEngineRuntimeDebug::OnFirstFrame() {
    constexpr int kMargin = 20;
    const Vec2i screen = Engine::Get<Screen>().size;
    // At 1920x1080 a line is 27 pixels: the switch spans y 54 to 81, and the settings span 108 to
    // 468.
    const int line = screen.y / 40;
    fontSize_ = static_cast<float>(line);
    rectFPS_ = {{kMargin, 2 * line}, {kMargin + screen.x / 3, 3 * line}};
    screenRect_ = {{kMargin, 4 * line}, {kMargin + screen.x / 3, 4 * line + screen.y / 3}};
    Engine::Get<DevGui>().onPass.Subscribe(*this, [this](DevGui& gui) {
        if (IsRunning()) Draw(gui);
    });
}

void GameEngineRuntimeDebug::Draw(DevGui& gui) {
    gui.Panel("Frame rate", rectFPS_, fontSize_,
              [&] { gui.Toggle(fmt::format("FPS: {:.0f}", meter_.Rate()), showMenu); });
    if (showMenu) gui.Panel("Settings", screenRect_, fontSize_, [&] { DrawSettings(gui); });
}

void GameEngineRuntimeDebug::DrawSettings(DevGui& gui) {
    DrawQuality(gui, Engine::Get<GraphicsSettings>());
    DrawAntialiasing(gui, Engine::Get<GraphicsSettings>());
    // Only the first running sky gets a fog switch, and without a sky the row is left out.
    if (const auto& skies = AllRunning<Sky>(); !skies.empty()) gui.Toggle("Fog", skies[0]->fog);
    for (const Handle<Component>& flare : lensFlares) {
        if (flare) DrawSwitch(gui, "Lensflare", *flare);
    }
    for (const Handle<Sun>& light : lights) {
        if (light) DrawLight(gui, *light);
    }
    if (Camera* camera = Camera::Main()) {
        gui.Label("farClipPlane:");
        gui.Slider(camera->farPlane, 0.01f, 250);
    }
}

}  // namespace dravelin
