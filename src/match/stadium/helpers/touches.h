#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/physics/collider.h"

/// Behaviours that answer to something touching their node's collider.
namespace dravelin {

/// An unseen trigger, inside which the sound is mixed differently and echoes.
class MoodArea : public Component {
public:
    /// The one in use, unless another is given.
    AudioMixer* audioMixer = nullptr;
    MixerSnapshot audioSnapshot{};
    MixerSnapshot defaultSnapshot{};
    bool isMoodActive = false;
    /// Who changes the mix by coming in; anybody while it is not set.
    bool (*admits)(const Collider&) = nullptr;

    void OnCreate() override;

private:
    void Enter();
    void Leave();
    void ReverbDone() { audioMixer->reverbLevel = kSilentDecibels; }
};

class CollisionSound : public Component {
public:
    std::vector<AudioClipRef> audioClipsEnter;
    std::vector<AudioClipRef> audioClipsExit;
    std::vector<AudioClipRef> audioClipsAlternate;

    // Each plays a random clip of its list; false when that is empty.

    bool PlayCollisionEnter(float volume) { return PlayOneOf(audioClipsEnter, volume); }
    bool PlayCollisionExit(float volume) { return PlayOneOf(audioClipsExit, volume); }
    bool PlayAlternateClip(float volume) { return PlayOneOf(audioClipsAlternate, volume); }

private:
    bool PlayOneOf(const std::vector<AudioClipRef>& clips, float volume);
};

/// For a component on or above a `CollisionForwarder`.
class ChildCollisionListener {
public:
    virtual void OnChildCollision(const Contact& contact) = 0;

protected:
    ~ChildCollisionListener() = default;
};

class CollisionForwarder : public Component {
public:
    void OnCreate() override;
};

}  // namespace dravelin
