#pragma once

#include "platform/scene/node.h"

namespace dravelin {

/// Remembers where a replay camera was put, as replays move it between the two ends.
class SaveTransformOnStart : public Component {
public:
    void OnFirstFrame() override {
        position = GetNode().Position();
        rotation = ToEuler(GetNode().Rotation());
    }

    Vec3 position;
    Vec3 rotation;
};

}  // namespace dravelin
