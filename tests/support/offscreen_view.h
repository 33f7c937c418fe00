#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/window/window.h"

namespace dravelin {

/// Draws the current engine into memory, at whatever size its screen has.
class OffscreenView {
public:
    /// Throws `WindowError` on a machine without OpenGL ES 3.
    Picture Draw();
    /// Of the last `Draw`.
    RenderStats Stats() const { return renderer_ ? renderer_->Stats() : RenderStats{}; }

private:
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
};

}  // namespace dravelin
