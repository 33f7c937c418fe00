#pragma once

#include "platform/render/camera.h"
#include "platform/render/graphics_settings.h"

namespace dravelin {

/// Shines along its node's +z. With the default colours of sun and sky, level ground under a sun
/// pitched by 55 degrees shows the very colour that it was given.
class Sun : public Staged<Sun> {
public:
    Color color{0.44f, 0.39f, 0.31f};
    /// The most that it casts; `GraphicsSettings::shadows` may allow less.
    Shadows shadows = Shadows::Soft;
    /// A camera is lit by the first running sun that shares a layer with it.
    std::uint32_t litLayers = kEveryLayer;
};

struct SkyLook {
    // What a camera sees behind everything.
    Color zenith = Color::Hex(0x2468D0);
    Color horizon = Color::Hex(0xB5DCFA);

    // The light on what faces up and down, in the shade too.
    Color lightFromAbove{0.64f, 0.68f, 0.746f};
    Color lightFromBelow{0.62f, 0.65f, 0.60f};

    /// Things fade into the horizon's colour between two distances from the camera.
    bool fog = false;
    float fogStart = 200;
    float fogEnd = 900;
};

/// The first running sky surrounds the scene. Without one the default look does.
class Sky : public Staged<Sky>, public SkyLook {};

}  // namespace dravelin
