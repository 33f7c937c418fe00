/*
 * Smooths the frame rate on every frame and draws it as text in the developer overlay pass,
 * rebuilding the text only when the whole number changes.
 */
#include "framework/developer/fps_label.h"

#include <fmt/core.h>

#include "platform/render/dev_gui.h"

namespace dravelin {

void GameEngineFPSDisplay::OnCreate() {
    Engine::Get<DevGui>().onPass.Subscribe(*this, [this](DevGui& gui) {
        if (IsRunning()) Draw(gui);
    });
}

void GameEngineFPSDisplay::OnFrame() {
    meter_.Update();
    const int fps = static_cast<int>(meter_.Rate());
    // The old value starts at -1, which no rate equals, so the first frame builds the text.
    if (fps != std::exchange(oldFPS_, fps)) label_ = fmt::format("{} fps", fps);
}

void GameEngineFPSDisplay::Draw(DevGui& gui) const {
    const Vec2i screen = Engine::Get<Screen>().size;
    const int fontPixels = screen.y * 2 / 60;  // whole pixels
    gui.ScreenLabel(
        label_, {Vec2(0), Vec2(screen)},
        {.size = static_cast<float>(fontPixels), .color = kBlack, .alignment = {0.5f, 1}});
}

}  // namespace dravelin
