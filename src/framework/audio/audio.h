#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace dravelin {

/// The music, the interface's sounds and the player's two mute switches.
class GameEngineAudio : public GameEngineSingleton<GameEngineAudio> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAudio"};

    // Creation supplies whichever of these three no template has set.

    AudioClipRef clickSound;
    /// Screens set its clip.
    Handle<AudioSource> audioSourceBackground;
    Handle<AudioSource> audioSourceUI;

    /// Where one-shots sound that do not use the interface's source.
    Handle<AudioListener> audioListener;

    // The switches reach the file with the next save. Neither stops or starts the music.

    bool muteAllAudio() const { return muteAllAudio_; }
    void SetMuteAllAudio(bool mute);
    bool muteMusic() const { return muteMusic_; }
    void SetMuteMusic(bool mute);

    // Music

    bool canPlayBackgroundMusic() const { return !muteAllAudio_ && !muteMusic_; }
    void PlayBackgroundMusic();
    void StopBackgroundMusic() { audioSourceBackground->Stop(); }
    bool IsBackgroundMusicPlaying() const { return audioSourceBackground->IsPlaying(); }
    /// `fadeTime` is a rate: the change takes 1 / `fadeTime` seconds. 0 sets the volume at once.
    void SetBackGroundMusicVolume(float volume, float fadeTime);
    float GetBackGroundMusicVolume() const { return audioSourceBackground->volume; }

    // Sounds, which play in full whatever the time scale

    void PlayOneShot(const AudioClipRef& clip, bool useUIAudioSource, float volume);
    /// Buttons pass false, and click in the next frame.
    void Click(bool forceImmediately);

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Fade {
        float target = 0;
        /// Volume per second.
        float speed = 0;
    };

    Task DelayedClick();

    bool muteAllAudio_ = false;
    bool muteMusic_ = false;
    std::optional<Fade> fade_;
};

/// Registers the listener on its node with `GameEngineAudio`.
class GameEngineAudioSetAudioListener : public Component {
public:
    void OnCreate() override {
        GameEngineAudio::Instance()->audioListener = GetNode().Get<AudioListener>();
    }
};

}  // namespace dravelin
