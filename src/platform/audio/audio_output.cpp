/*
 * Mixes sounds through OpenAL, either to the default device or into memory. A caller claims a
 * channel for a clip, sets its state as the sound goes on, and in the end stops or releases it.
 * `EndFrame` hands the changes over as one batch and, for memory, renders one frame's worth of
 * samples. The sources are made once and used again, while a clip's buffer is filled at its first
 * use and kept until the output is destroyed.
 */
#include "platform/audio/audio_output.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "platform/scene/time.h"

namespace dravelin {
namespace {

constexpr int kChannels = 64;
// NOLINTNEXTLINE(bugprone-incorrect-roundings): positive, and std::lround is not constexpr.
constexpr int kSamplesPerFrame = static_cast<int>(kSampleRate * kFrameSeconds + 0.5f);
// OpenAL's stereo speakers stand 30 degrees to each side.
constexpr float kSineOfSpeakerAngle = 0.5f;
// OpenAL spreads a mono sound ahead over both speakers at this gain. Undoing that makes a mono clip
// as loud as a stereo clip of the same level.
constexpr float kMonoSpreadGain = 0.596f;
// Dividing by the spread gain takes a full mono sound to about 1.68, which OpenAL's default limit
// of 1 would cut off.
constexpr float kHighestGain = 4;

class OpenAlOutput : public AudioOutput {
public:
    // Takes over the device and the context, which the destructor closes.
    OpenAlOutput(ALCdevice* device, ALCcontext* context, Target target)
        : device_(device), context_(context), target_(target) {
        // The calls below act on the current context, so this has to come first.
        alcMakeContextCurrent(context);
        // Distance is the caller's business and arrives as part of the gain. Positions here give
        // the direction and nothing else.
        alDistanceModel(AL_NONE);
        CreateEcho();
        for (Channel& channel : channels_) {
            alGenSources(1, &channel.source);
            alSourcef(channel.source, AL_MAX_GAIN, kHighestGain);
            // Sends the two sides of a stereo clip straight to their speakers instead of placing
            // them around the listener.
            alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    // The order matters: OpenAL refuses to delete buffers and effect slots that a source still
    // uses, so the sources go first. The context is let go before it is destroyed, and the device
    // is closed last.
    ~OpenAlOutput() override {
        for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alDeleteFilters(1, &sendFilter_);
        alDeleteAuxiliaryEffectSlots(1, &echoSlot_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::optional<int> Claim(const AudioClipRef& clip) override {
        for (int i = 0; i < kChannels; ++i) {
            Channel& channel = channels_[i];
            // A released channel may still be sounding, so being unclaimed is not enough.
            if (channel.claimed || StateOf(channel) == AL_PLAYING) continue;
            channel.claimed = true;
            channel.isMono = clip->GetWaveform().channels == 1;
            // Rewinding brings the source to its initial state, in which its buffer may be changed
            // and from which `Set` starts it.
            alSourceRewind(channel.source);
            alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
            return i;
        }
        return std::nullopt;
    }

    void Set(int index, const ChannelState& state) override {
        const Channel& channel = channels_[index];
        const ALuint source = channel.source;
        // A mono clip at gain 1 is set to about 1.68, which the spread of 0.596 brings back to 1.
        alSourcef(source, AL_GAIN, channel.isMono ? state.gain / kMonoSpreadGain : state.gain);
        alSourcef(source, AL_PITCH, state.pitch);
        alSourcei(source, AL_LOOPING, state.loop);
        // The sound stands on the unit circle ahead of the listener. A side of 1 gives x = 0.5 and
        // z = -0.87, which is 30 degrees to the right, just where the speaker is.
        const float x = state.side * kSineOfSpeakerAngle;
        alSource3f(source, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
        // Attaching a filter copies its settings into the source, so one filter serves all
        // channels, but it has to be attached again for a new value to count.
        alFilterf(sendFilter_, AL_LOWPASS_GAIN, state.reverb);
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(echoSlot_), 0,
                   static_cast<ALint>(sendFilter_));

        // A source that has run out ahead of slow frames must not start again.
        const ALint now = StateOf(channel);
        if (state.moving && (now == AL_INITIAL || now == AL_PAUSED)) alSourcePlay(source);
        // Pausing keeps the place in the clip, and the next moving state goes on from there.
        if (!state.moving && now == AL_PLAYING) alSourcePause(source);
    }

    // The source is no longer playing afterwards, so `Claim` can take the channel again right
    // away.
    void Stop(int channel) override {
        alSourceStop(channels_[channel].source);
        Release(channel);
    }

    // The source is left as it is, and `Claim` passes the channel over while it still plays.
    void Release(int channel) override { channels_[channel].claimed = false; }

    void EndFrame(float volume) override {
        alListenerf(AL_GAIN, volume);
        // Hands over the frame's changes together, so that no sound starts at an old volume.
        alcProcessContext(context_);
        // From here on, changes are held back until the next frame ends.
        alcSuspendContext(context_);
        if (target_ == Target::Device) return;
        // Appends one frame of left and right samples. The loopback device renders on request, so
        // the recording keeps pace with the frames and not with the clock.
        const std::size_t start = recording_.size();
        recording_.resize(start + 2 * std::size_t{kSamplesPerFrame});
        alcRenderSamplesSOFT(device_, &recording_[start], kSamplesPerFrame);
    }

    void SetSuspended(bool suspended) override {
        // Without a request the loopback device renders nothing, so there is nothing to pause.
        if (target_ != Target::Device) return;
        suspended ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
    }

    // Leaves an empty recording behind, so that the next one begins where this one ends.
    Waveform TakeRecording() override { return {kSampleRate, 2, std::exchange(recording_, {})}; }

private:
    struct Channel {
        ALuint source = 0;
        bool claimed = false;
        bool isMono = false;
    };

    static ALint StateOf(const Channel& channel) {
        // Stands if the query fails and writes nothing.
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // A wide bowl under an open sky: late, dull and not very long.
    void CreateEcho() {
        ALuint effect = 0;
        alGenEffects(1, &effect);
        alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alEffectf(effect, AL_REVERB_DECAY_TIME, 2.2f);
        alEffectf(effect, AL_REVERB_GAINHF, 0.5f);
        alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, 0.08f);
        alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, 0.04f);
        alGenAuxiliaryEffectSlots(1, &echoSlot_);
        alAuxiliaryEffectSloti(echoSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
        // The slot holds its own copy of the settings, so the effect itself can go.
        alDeleteEffects(1, &effect);
        alGenFilters(1, &sendFilter_);
        // Serves as a volume for the echo: `Set` changes its overall gain and leaves the one for
        // high frequencies at its default.
        alFilteri(sendFilter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    ALuint BufferOf(const AudioClipRef& clip) {
        // A clip that is new to the map gets 0, which OpenAL does not give to a real buffer. The
        // reference lets `alGenBuffers` write the new name straight into the map.
        ALuint& buffer = buffers_[clip];
        if (buffer != 0) return buffer;
        const Waveform& waveform = clip->GetWaveform();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     waveform.samples.data(),
                     static_cast<ALsizei>(waveform.samples.size() * sizeof(std::int16_t)),
                     waveform.sampleRate);
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    Target target_;
    std::array<Channel, kChannels> channels_;
    std::map<AudioClipRef, ALuint> buffers_;
    ALuint echoSlot_ = 0;
    ALuint sendFilter_ = 0;
    std::vector<std::int16_t> recording_;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Target target) {
    ALCdevice* device =
        target == Target::Device ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return nullptr;

    std::vector<ALCint> attributes;
    // OpenAL reads a flat list of names and values in turn, which the 0 below ends.
    const auto ask = [&](ALCint name, ALCint value) {
        attributes.push_back(name);
        attributes.push_back(value);
    };
    ask(ALC_FREQUENCY, kSampleRate);
    ask(ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE);
    // Filtering for headphones would replace the plain panning that the speaker angle and the mono
    // gain count on.
    ask(ALC_HRTF_SOFT, ALC_FALSE);
    // A loopback device has no hardware to take a format from, so it is told the one that
    // `EndFrame` makes room for: two channels of 16 bits.
    if (target == Target::Memory) {
        ask(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
        ask(ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT);
    }
    attributes.push_back(0);

    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // No output owns the device yet, so it is closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context, target);
}

}  // namespace dravelin
