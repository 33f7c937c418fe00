#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/color.h"
#include "platform/render/bounds.h"
#include "platform/render/stage.h"

namespace dravelin {

/// A mask with a bit for each of the 32 values of `Node::layer`.
inline constexpr std::uint32_t kEveryLayer = ~0u;
constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

/// Looks along its node's +z; the node's scale has no effect. Its sums need no window.
class Camera : public Staged<Camera> {
public:
    enum class Target {
        Screen,
        /// Draws only where `OverlayList::AddView` puts it, enabled or not, on a clear background.
        Canvas,
    };
    enum class Background { Sky, Color, EarlierCameras };

    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    /// When set there is no perspective, and this is half the height of what shows.
    std::optional<float> orthographicSize;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    std::uint32_t visibleLayers = kEveryLayer;
    Target target = Target::Screen;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    /// A higher order is drawn later. Among equals, the last to be enabled is.
    int order = 0;
    bool isMain = false;

    /// The first running camera with `isMain`, or null.
    static Camera* Main();
    /// The running cameras that show on the screen, in drawing order. One that a later camera's
    /// background covers is left out.
    static std::vector<const Camera*> OnScreen();

    /// That of the screen.
    float Aspect() const;
    Mat4 WorldToView() const;
    Mat4 Projection(float aspect) const;
    Frustum GetFrustum() const;

    /// x and y run from 0 to 1 across the picture, from the lower left. z is the distance in front
    /// of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same with x and y in screen pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point, float aspect) const;

    bool Shows(int layer) const { return visibleLayers & LayerBit(layer); }

private:
    /// Half the width and height of what shows at that distance.
    Vec2 HalfExtent(float distance, float aspect) const;
};

}  // namespace dravelin
