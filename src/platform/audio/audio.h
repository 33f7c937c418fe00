#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace dravelin {

class AudioListener;
class AudioOutput;
class AudioSource;
class ReverbZone;

/// The sound of a run. It is silent until an output is opened, and while the engine is paused.
///
/// Where a sound has got to is counted in frames and never asked of the output, so the game goes
/// the same way with a sound device, without one and while recording.
class Audio : public Service {
public:
    static Audio& Get() { return Engine::Get<Audio>(); }

    Audio();
    ~Audio() override;

    /// Scales everything; counts as 0 to 1. Sounds go on unheard at 0.
    float volume = 1;
    /// Holds every sound where it is, those started meanwhile included.
    bool paused = false;
    AudioMixer mixer;
    /// A sound was started, with its own volume from 0 to 1.
    Event<const AudioSource&, const AudioClip&, float> onPlayed;

    // Output. Choose one before the first sound.

    /// Plays through the machine's sound device. Without one it logs a line, gives false, and the
    /// game stays silent.
    bool OpenDevice();
    /// Mixes into memory instead, exactly one frame's worth each frame.
    [[nodiscard]] bool StartRecording();
    /// The stereo mix since the start or the last call; `EncodeWav` makes a file of it.
    Waveform TakeRecording();

private:
    friend class AudioListener;
    friend class AudioSource;
    friend class ReverbZone;

    /// One playing of a clip. It ends when its source stops running.
    struct Voice {
        Handle<const AudioSource> source;
        AudioClipRef clip;
        bool isOneShot = false;
        float volumeScale = 1;
        /// Real seconds until it sounds.
        float delay = 0;
        /// Seconds of the clip played so far.
        double played = 0;
        bool held = false;
        /// The output's channel; none when there is no output, or it was full at the start.
        std::optional<int> channel;

        float Volume() const;
        bool Loops() const;
    };
    enum class Voices { ClipOnly, All };

    void StartVoice(Voice voice);
    void StopVoices(const AudioSource& source, Voices which);
    /// Gives whether that changed the voice of the source's own clip.
    bool HoldVoices(const AudioSource& source, bool held);
    bool HasMovingVoice(const AudioSource& source) const;

    void Update();
    void DropOrphanedVoices();
    void SendVoicesToOutput();
    void AdvanceVoices();
    float ZoneReverbAt(Vec3 position) const;

    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    std::vector<const AudioListener*> listeners_;
    std::vector<const ReverbZone*> zones_;
};

}  // namespace dravelin
