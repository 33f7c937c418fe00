#pragma once

#include "platform/scene/component.h"

namespace dravelin {

/// The ears: placed sounds are heard from its node's position and facing. Of several that run, the
/// one enabled last counts; with none, they are heard from the origin, facing +z.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives placed sounds the echo of a stadium while the listener is near this node.
class ReverbZone : public Component {
public:
    /// The echo is full within `minDistance`, and fades out up to `maxDistance`.
    float minDistance = 10;
    float maxDistance = 15;
    /// 0 to 1.
    float level = 1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dravelin
