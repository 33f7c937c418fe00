#pragma once

#include <vector>

#include "platform/render/gl/shadow_fit.h"
#include "platform/render/gl/surface_painter.h"
#include "platform/render/lighting.h"

namespace dravelin::gl {

/// What one camera has to draw, culled and sorted. It makes no call to the graphics card.
class View {
public:
    View(const Camera& viewer, float aspectRatio);

    /// What casts into one of the shadow maps.
    std::vector<Surface> CastersOf(const ShadowLayout::Cascade& cascade) const;
    /// False when the camera sees nothing above the horizon, so that one colour does for the sky.
    bool SeesSky() const;

    const Camera& camera;
    const float aspect;
    const Mat4 worldToClip;
    /// dot(position, this) is the distance in front of the camera.
    const Vec4 eyePlane;
    const Sun* const sun;
    const SkyLook sky;

    ShadowLayout shadows;
    /// In drawing order.
    std::vector<Surface> opaque;
    std::vector<Surface> blended;

private:
    struct Placed {
        Drawable* drawable;
        Bounds bounds;
    };

    Shadows ShadowQuality() const;
    void AddSurfaces(const Placed& placed);
    Features LightingFeatures(const Material& material, bool receivesShadows) const;

    const GraphicsSettings& settings_;
    std::vector<Placed> casters_;
};

}  // namespace dravelin::gl
