/*
 * Holds the arithmetic on whole signals: levels, mixing, scaling and the shaping of a sound's end.
 * Functions change the signal in place, and growing one relies on Resize filling the new samples
 * with zeros. Peak also serves as the check for broken sound, so Normalise and TrimTail throw on
 * infinite or NaN samples.
 */
#include "content/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dravelin::sound {

float FromDecibels(float level) { return std::pow(10.0f, level / 20); }

float Decayed(float time, float decay) {
    // The floor keeps clear of denormal numbers, which are very slow.
    return decay > 0 ? FromDecibels(std::max(-60 * time / decay, -200.0f)) : 1;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const Samples& channel : signal) {
        for (const float sample : channel) {
            if (!std::isfinite(sample)) throw std::runtime_error("the sound grows without bound");
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

void Resize(Signal& signal, std::size_t length) {
    for (Samples& channel : signal) channel.resize(length);
}

void MixInto(Signal& mix, const Signal& part, std::size_t start, float pan) {
    const std::size_t length = part[0].size();
    Resize(mix, std::max(mix[0].size(), start + length));
    for (std::size_t c = 0; c < mix.size(); ++c) {
        // The squares of the two gains add up to 2 at any pan: 1 and 1 in the middle, 1.41 and 0
        // at the far left. A single channel ignores the pan.
        const float gain = mix.size() == 1 ? 1 : std::sqrt(c == 0 ? 1 - pan : 1 + pan);
        const Samples& from = part[std::min(c, part.size() - 1)];
        for (std::size_t i = 0; i < length; ++i) mix[c][start + i] += from[i] * gain;
    }
}

void Normalise(Signal& signal, float peakDecibels) {
    const float peak = Peak(signal);
    if (peak == 0) throw std::runtime_error("silence cannot be brought to a peak");
    const float gain = FromDecibels(peakDecibels) / peak;
    for (Samples& channel : signal) {
        for (float& sample : channel) sample *= gain;
    }
}

void FoldIntoLoop(Signal& signal, std::size_t length) {
    for (Samples& channel : signal) {
        // A tail longer than the loop wraps more than once: with a length of 1000, sample 2300
        // lands on 300. `length` must not be zero.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    Resize(signal, length);
}

void TrimTail(Signal& signal) {
    constexpr float kInaudibleDecibels = -54;
    constexpr float kFadeSeconds = 0.01f;
    const float floor = Peak(signal) * FromDecibels(kInaudibleDecibels);
    std::size_t end = 0;
    for (const Samples& channel : signal) {
        // Later channels start at the end found so far, since only a louder sample beyond it can
        // move it.
        for (std::size_t i = end; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > floor) end = i + 1;
        }
    }
    const std::size_t fade = ToSamples(kFadeSeconds);
    // This may also lengthen the signal, in which case the fade runs over added silence.
    Resize(signal, end + fade);
    for (Samples& channel : signal) {
        for (std::size_t i = 0; i < fade; ++i) {
            channel[end + i] *= 1 - static_cast<float>(i + 1) / fade;
        }
    }
}

}  // namespace dravelin::sound
