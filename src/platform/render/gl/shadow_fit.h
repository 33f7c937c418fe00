#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/graphics_settings.h"

namespace dravelin::gl {

inline constexpr int kMaxCascades = 4;

/// Where the shadow maps lie, so that their texels go to the shadows that a camera can see.
struct ShadowLayout {
    struct Cascade {
        /// The distance from the camera at which it takes over.
        float start = 0;
        /// In the x and y of `worldToSun`.
        Rect area;
    };

    /// x and y across the sun's rays in world units, z from 0 to 1 along them through the casters.
    Mat4 worldToSun{1};
    /// Near to far; none when no shadow can show.
    std::vector<Cascade> cascades;

    Mat4 WorldToClip(const Cascade& cascade) const;
};

int ShadowMapSide(ShadowResolution resolution);

ShadowLayout FitShadows(const Camera& camera, float aspect, Quat sunRotation, const Bounds& casters,
                        const Bounds& receivers, const GraphicsOptions& options);

}  // namespace dravelin::gl
