#pragma once

#include "platform/scene/component.h"

namespace dravelin {

class Collider;
class Game;

/// Where the match is heard from as it is seen: at the camera that shows it. The stadium's sound
/// areas change the mix while the ears are inside them, and only then. The placed sounds are still
/// heard from the pitch, wherever the camera stands.
class Ears : public Component {
public:
    /// A layer that meets nothing but the sound areas.
    static constexpr int kLayer = 21;

    /// Whether that collider is the ears.
    static bool Are(const Collider& collider);

    void OnLateFrame() override;

    Game* game = nullptr;
};

/// Call it inside a `Build`, once the cameras are there.
Ears& BuildEars(Game& game);

}  // namespace dravelin
