#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace dravelin {

/// Makes the source on its node a flat sound whose volume falls evenly with the distance to the
/// main camera, or else to `target`, or else to the origin.
class GameEngineAudioSourceDistance : public Component {
public:
    /// Within `minDistance`. It is silent from `maxDistance` on.
    float volume = 1;
    float minDistance = 0;
    float maxDistance = 100;
    bool useMainCameraAsTarget = false;
    Handle<Node> target;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Vec3 TargetPosition() const;

    Handle<AudioSource> source_;
    Handle<Camera> mainCamera_;
};

}  // namespace dravelin
