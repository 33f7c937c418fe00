#pragma once

#include <deque>

#include "platform/render/gl/render_target.h"
#include "platform/render/gl/scene_painter.h"
#include "platform/render/overlay.h"

namespace dravelin::gl {

class OverlayPainter {
public:
    explicit OverlayPainter(Device& device);

    /// Draws the cameras of the list into textures, ahead of the window's own picture, so that a
    /// graphics card that works in tiles need not put that one aside.
    void PaintViews(const OverlayList& list, ScenePainter& scene);
    /// Into the window, after `PaintViews` of the same list.
    void Paint(const OverlayList& list, Vec2i screenSize);

private:
    Device& device_;
    ProgramFamily programs_{"overlay"};
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
    // One for each view of the list, in its order.
    std::deque<TextureTarget> views_;
};

}  // namespace dravelin::gl
