/*
 * Moves the groups' decibel levels towards a target snapshot and turns them into linear factors on
 * request.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace dravelin {
namespace {

// 20 dB make a factor of 10, so -20 gives 0.1. From the floor down the result is a true 0, not
// 0.0001.
float FromDecibels(float level) {
    return level <= kSilentDecibels ? 0 : std::pow(10.0f, level / 20);
}

}  // namespace

const MixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = snapshots_.find(name);
    return found == snapshots_.end() ? nullptr : &found->second;
}

void AudioMixer::BlendTo(const MixerSnapshot& snapshot, float seconds) {
    target_ = snapshot;
    secondsLeft_ = seconds;
    // With 0 seconds the share is 1, so the levels arrive at once.
    Advance(0);
}

float AudioMixer::Gain(MixerGroup group) const {
    return FromDecibels(levels_[static_cast<std::size_t>(group)]);
}

float AudioMixer::ReverbGain() const { return FromDecibels(reverbLevel); }

void AudioMixer::Advance(float seconds) {
    // A share of the time left keeps the pace even: with 2 s left, a step of 0.5 s goes a quarter
    // of the way and the next one a third.
    const float share = seconds >= secondsLeft_ ? 1 : seconds / secondsLeft_;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        levels_[i] = std::lerp(levels_[i], target_[i], share);
    }
    secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0f);
}

}  // namespace dravelin
