/*
 * Turns the calls on a source into requests to `Audio`, which keeps the voices. Starting the clip
 * first ends the voice that plays it, while one-shots are added beside it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

// Looks every frame whether its sound is still under way, and takes its own node away once it is
// not.
class PassingSource : public AudioSource {
public:
    void OnFrame() override {
        if (!IsPlaying()) GetNode().Destroy();
    }
};

}  // namespace

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    // One-shots bring their own clips, so they go on.
    Audio::Get().StopVoices(*this, Audio::Voices::ClipOnly);
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    // The clip starts anew only if `HoldVoices` returns false, so that a paused one can go on from
    // its place.
    if (!Audio::Get().HoldVoices(*this, false)) PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    Audio& audio = Audio::Get();
    audio.StopVoices(*this, Audio::Voices::ClipOnly);
    audio.StartVoice({.source = this, .clip = clip_, .delay = seconds});
}

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
    Audio::Get().StartVoice(
        {.source = this, .clip = std::move(clip), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    // `OnDisable` comes here too, so a missing `Audio` is accepted.
    if (auto* audio = Engine::Find<Audio>()) audio->StopVoices(*this, Audio::Voices::All);
}

void AudioSource::Pause() { Audio::Get().HoldVoices(*this, true); }

bool AudioSource::IsPlaying() const { return Audio::Get().HasMovingVoice(*this); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void PlayClipAtPoint(AudioClipRef clip, Vec3 position, float volume) {
    if (!clip) return;
    Node& node = CreateNode("Passing sound");
    node.SetPosition(position);
    auto& source = node.Add<PassingSource>();
    source.spatialBlend = 1;
    // Has to start before the node's first `OnFrame`, which would find nothing playing and destroy
    // it.
    source.PlayOneShot(std::move(clip), volume);
}

}  // namespace dravelin
