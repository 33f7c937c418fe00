/*
 * Keeps a list of the voices being played, counts their progress in frames and passes their
 * settings to the output if there is one. A voice enters through `StartVoice` and leaves when it
 * is stopped, when its source no longer runs or when its clip is over. `Update` first drops
 * orphaned voices, since the later steps use a voice's source without asking whether it still
 * exists. It sends the voices before it advances them, so a voice's first frame goes out before it
 * is counted.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/formats/log.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8;
// Less than a sample: it keeps rounding from adding a frame to a clip or a delay.
constexpr float kTimeTolerance = 1e-5f;

// The lower bound is above zero, so a clip that does not loop comes to its end whatever pitch is
// set. The output and the frame count both use this value, which keeps them in step.
float PitchOf(const AudioSource& source) {
    return std::clamp(source.pitch, kLowestPitch, kHighestPitch);
}

// With a `minDistance` of 2, a sound 4 away has a gain of 2 / 4 = 0.5. Beyond `maxDistance` the
// gain stops falling but does not drop to 0.
float DistanceGain(const AudioSource& source, float distance) {
    distance = std::min(distance, source.maxDistance);
    return distance <= source.minDistance ? 1 : source.minDistance / distance;
}

// -1 is left, 1 is right. A sound that passes through the listener crosses over smoothly.
float SideOf(const AudioSource& source, Vec3 offset, Vec3 listenerRight) {
    const float reach = std::max(glm::length(offset), source.minDistance);
    return reach > 0 ? glm::dot(offset, listenerRight) / reach : 0;
}

}  // namespace

float Audio::Voice::Volume() const { return Clamp01(source->volume) * Clamp01(volumeScale); }

bool Audio::Voice::Loops() const { return source->loop && !isOneShot; }

Audio::Audio() {
    Engine::On(Phase::Effects).Subscribe(*this, [this] { Update(); });
    Engine::Current().onPauseChanged.Subscribe(*this, [this](bool enginePaused) {
        if (output_) output_->SetSuspended(enginePaused);
    });
}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
    if (!output_) output_ = AudioOutput::Open(AudioOutput::Target::Device);
    if (!output_) LogWarning("Audio: no sound device, so the game is silent");
    return output_ != nullptr;
}

bool Audio::StartRecording() {
    if (output_) return false;
    output_ = AudioOutput::Open(AudioOutput::Target::Memory);
    return output_ != nullptr;
}

Waveform Audio::TakeRecording() { return output_ ? output_->TakeRecording() : Waveform{}; }

void Audio::StartVoice(Voice voice) {
    // Not IsRunning: inside a build, another component's creation hook may come before the
    // source's.
    const AudioSource* source = voice.source.Get();
    if (!voice.clip || !source || !source->IsEnabled() || !source->GetNode().IsActive()) return;
    // Without a channel the voice is still listed, so it takes its usual time unheard.
    if (output_) voice.channel = output_->Claim(voice.clip);
    voices_.push_back(voice);
    // Raised last and from the local copy, so a handler may start or stop sounds and thereby
    // change `voices_`.
    onPlayed.Raise(*source, *voice.clip, voice.Volume());
}

void Audio::StopVoices(const AudioSource& source, Voices which) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source != &source || (voice.isOneShot && which == Voices::ClipOnly)) return false;
        // A voice has a channel only if there was an output when it started, and `output_` is not
        // replaced once set, so it needs no check here.
        if (voice.channel) output_->Stop(*voice.channel);
        return true;
    });
}

bool Audio::HoldVoices(const AudioSource& source, bool held) {
    bool changedClip = false;
    for (Voice& voice : voices_) {
        if (voice.source != &source) continue;
        changedClip |= !voice.isOneShot && voice.held != held;
        voice.held = held;
    }
    return changedClip;
}

bool Audio::HasMovingVoice(const AudioSource& source) const {
    return std::ranges::any_of(
        voices_, [&](const Voice& voice) { return voice.source == &source && !voice.held; });
}

// A source that never came to run has had no disable hook in which to stop them.
void Audio::DropOrphanedVoices() {
    std::erase_if(voices_, [this](const Voice& voice) {
        if (voice.source && voice.source->IsRunning()) return false;
        if (voice.channel) output_->Stop(*voice.channel);
        return true;
    });
}

void Audio::Update() {
    DropOrphanedVoices();
    mixer.Advance(kFrameSeconds);
    if (output_) {
        SendVoicesToOutput();
        output_->EndFrame(Clamp01(volume));
    }
    if (!paused) AdvanceVoices();
}

void Audio::SendVoicesToOutput() {
    // The last listener in the list is the one that hears. Without one, sounds are heard from the
    // origin.
    const Node* ears = listeners_.empty() ? nullptr : &listeners_.back()->GetNode();
    const Vec3 position = ears ? ears->Position() : Vec3(0);
    const Vec3 right = ears ? ears->Right() : kRight;
    const float zoneReverb = ZoneReverbAt(position);

    for (const Voice& voice : voices_) {
        if (!voice.channel) continue;
        const AudioSource& source = *voice.source;
        const Vec3 offset = source.GetNode().Position() - position;
        const float blend = Clamp01(source.spatialBlend);
        // A `spatialBlend` of 0 ignores distance. At 0.5, a distance gain of 0.4 becomes 0.7.
        const float nearness = Lerp(1.0f, DistanceGain(source, glm::length(offset)), blend);
        const float mixerReverb = source.group == MixerGroup::Music ? 0 : mixer.ReverbGain();
        output_->Set(
            *voice.channel,
            {.moving = !paused && !voice.held && voice.delay <= kTimeTolerance,
             .loop = voice.Loops(),
             .gain = source.mute ? 0 : voice.Volume() * nearness * mixer.Gain(source.group),
             .pitch = PitchOf(source),
             .side = SideOf(source, offset, right) * blend,
             .reverb = Clamp01(std::max(zoneReverb * blend, mixerReverb))});
    }
}

void Audio::AdvanceVoices() {
    for (Voice& voice : voices_) {
        if (voice.held) continue;
        // Delays end on whole frames: one of two and a half frames lasts three. Pitch does not
        // shorten them.
        if (voice.delay > kTimeTolerance) {
            voice.delay -= kFrameSeconds;
            continue;
        }
        // Counts seconds of the clip, not of the game: at pitch 2, a clip of one second is over in
        // half a second.
        voice.played += kFrameSeconds * PitchOf(*voice.source);
        if (voice.Loops()) voice.played = std::fmod(voice.played, voice.clip->Length());
    }
    std::erase_if(voices_, [this](const Voice& voice) {
        if (voice.Loops() || voice.played + kTimeTolerance < voice.clip->Length()) return false;
        if (voice.channel) output_->Release(*voice.channel);
        return true;
    });
}

// Zones do not add up; the strongest wins. With distances of 2 and 10, a level of 0.8 counts 4
// away as 0.8 * (10 - 4) / (10 - 2) = 0.6. The division is reached only between the two distances,
// so its divisor is above zero.
float Audio::ZoneReverbAt(Vec3 position) const {
    float strongest = 0;
    for (const ReverbZone* zone : zones_) {
        const float distance = glm::distance(zone->GetNode().Position(), position);
        if (distance >= zone->maxDistance) continue;
        const float depth =
            distance <= zone->minDistance
                ? 1
                : (zone->maxDistance - distance) / (zone->maxDistance - zone->minDistance);
        strongest = std::max(strongest, zone->level * depth);
    }
    return strongest;
}

}  // namespace dravelin
