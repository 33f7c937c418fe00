#pragma once

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace dravelin {

enum class ScreenOrientation { Landscape, Portrait };

/// The surface that the game is drawn on. It has a size without a window too. Screen positions are
/// pixels from the lower left corner.
class Screen : public Service {
public:
    Vec2i size{1136, 640};
    /// The game's wishes, which the window follows.
    int targetFrameRate = 60;
    bool keepAwake = false;
    /// Real time between the last two pictures. For display only: the game counts frames.
    float pictureSeconds = kFrameSeconds;

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    ScreenOrientation Orientation() const {
        return size.x >= size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
};

}  // namespace dravelin
