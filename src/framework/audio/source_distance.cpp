/*
 * Finds the source and the main camera once, then rewrites the source's volume each frame from the
 * distance, so a volume set on the source elsewhere does not last.
 */
#include "framework/audio/source_distance.h"

#include "framework/helpers/math.h"

namespace dravelin {

void GameEngineAudioSourceDistance::OnFirstFrame() {
    source_ = GetNode().Get<AudioSource>();
    if (source_) source_->spatialBlend = 0;
    mainCamera_ = Camera::Main();
}

void GameEngineAudioSourceDistance::OnFrame() {
    if (!source_) return;
    const float distance = glm::distance(GetNode().Position(), TargetPosition());
    // With the default range of 0 to 100, a distance of 25 gives 0.75.
    const float factor = GameEngineMath::ScaleValueInvertedWithSourceClamped(distance, minDistance,
                                                                             maxDistance, 1, 0);
    source_->volume = Clamp01(factor * volume);
}

Vec3 GameEngineAudioSourceDistance::TargetPosition() const {
    if (useMainCameraAsTarget && mainCamera_) return mainCamera_->GetNode().Position();
    return target ? target->Position() : Vec3(0);
}

}  // namespace dravelin
