#pragma once

#include "framework/audio/audio.h"

namespace dravelin {

/// A sound for an animation's event: bind it with `Animator::OnEvent`.
class GameEnginePlayAudioAnimationEvent : public Component {
public:
    AudioClipRef audioClip;

    void PlayAudioAnimationEvent() const {
        GameEngineAudio::Instance()->PlayOneShot(audioClip, true, 1);
    }
};

}  // namespace dravelin
