#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

/// Plays its clip, and any number of one-shots over it, from its node's position. It plays only
/// while it runs: disabling it stops everything. Sound ignores the time scale.
///
/// Changes to the fields reach sounds that are already playing.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipRef clip = {}) : clip_(std::move(clip)) {}

    /// Counts as 0 to 1.
    float volume = 1;
    /// The playing speed: 2 is an octave up and half as long.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    MixerGroup group = MixerGroup::Effects;

    /// 0 is flat, the same wherever the listener is. 1 is placed: it fades with the distance, and a
    /// mono clip comes from its side.
    float spatialBlend = 0;
    /// A placed sound has its full volume within this distance, and half at twice the distance.
    float minDistance = 1;
    /// It gets no quieter beyond this.
    float maxDistance = 500;

    const AudioClipRef& Clip() const { return clip_; }
    /// A different clip stops the one that is playing.
    void SetClip(AudioClipRef clip);

    /// Starts the clip from its beginning, or goes on after `Pause`.
    void Play();
    /// Starts from the beginning after that much real time, and counts as playing meanwhile.
    void PlayDelayed(float seconds);
    /// Plays another clip once, at `volumeScale` (0 to 1) times the source's volume.
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Holds the clip and the one-shots until `Play`.
    void Pause();
    /// Whether the clip or a one-shot is under way, audible or not.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    AudioClipRef clip_;
};

/// Plays a clip once as a placed sound, from a node of its own that goes when the sound ends.
void PlayClipAtPoint(AudioClipRef clip, Vec3 position, float volume = 1);

}  // namespace dravelin
