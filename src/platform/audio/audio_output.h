#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"

namespace dravelin {

/// The channels that `Audio` plays through, mixed to stereo behind a limiter.
class AudioOutput {
public:
    enum class Target { Device, Memory };

    struct ChannelState {
        /// False holds the sound where it is.
        bool moving = false;
        bool loop = false;
        float gain = 1;
        float pitch = 1;
        /// -1 is left, 1 is right. Stereo clips ignore it.
        float side = 0;
        /// The share that goes to the echo, 0 to 1.
        float reverb = 0;
    };

    /// Null when the target cannot be opened. At most one is open at a time.
    static std::unique_ptr<AudioOutput> Open(Target target);
    virtual ~AudioOutput() = default;

    /// A channel that stands at the start of the clip; none when all are busy.
    virtual std::optional<int> Claim(const AudioClipRef& clip) = 0;
    virtual void Set(int channel, const ChannelState& state) = 0;
    /// Gives the channel back and cuts its sound.
    virtual void Stop(int channel) = 0;
    /// Gives the channel back but lets it finish: a device lags behind frames that run in a burst.
    virtual void Release(int channel) = 0;

    virtual void EndFrame(float volume) = 0;
    virtual void SetSuspended(bool suspended) = 0;
    /// Empty for a device.
    virtual Waveform TakeRecording() = 0;
};

}  // namespace dravelin
