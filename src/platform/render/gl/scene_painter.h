#pragma once

#include "platform/render/gl/shadow_maps.h"
#include "platform/render/gl/surface_painter.h"
#include "platform/render/gl/view.h"

namespace dravelin::gl {

/// Draws what one camera sees: shadow maps, opaque surfaces, the sky, blended surfaces.
class ScenePainter {
public:
    explicit ScenePainter(Device& device) : device_(device), surfaces_(device) {}

    void Paint(const Camera& camera, GLuint framebuffer, Vec2i size);

private:
    void PaintShadowMaps(const View& view);
    void PaintSky();

    Device& device_;
    SurfacePainter surfaces_;
    ShadowMaps shadowMaps_;
    ProgramFamily skyProgram_{"sky"};
    Buffer passUniforms_;
};

}  // namespace dravelin::gl
