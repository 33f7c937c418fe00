#pragma once

#include <cstddef>
#include <vector>

namespace dravelin::sound {

inline constexpr int kRate = 48000;
inline constexpr float kTurn = 6.28318531f;
/// Curves are read once for each block of this many samples.
inline constexpr std::size_t kBlock = 16;

using Samples = std::vector<float>;
/// One or two channels of equal length.
using Signal = std::vector<Samples>;

inline std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(static_cast<double>(seconds) * kRate + 0.5);
}
inline float ToSeconds(std::size_t samples) { return static_cast<float>(samples) / kRate; }

float FromDecibels(float level);
/// What is left after `time` of something that falls by 60 dB in `decay`; 1 for a `decay` of 0.
float Decayed(float time, float decay);
float Peak(const Signal& signal);
void Resize(Signal& signal, std::size_t length);

/// Adds `part` from sample `start` on, growing `mix` to hold it. `pan` runs from -1 (left) to 1.
void MixInto(Signal& mix, const Signal& part, std::size_t start, float pan);

/// Scales to that peak. Throws for silence.
void Normalise(Signal& signal, float peakDecibels);

/// Cuts to `length`, adding whatever rings on past it to the start, so that the end leads into the
/// start as any sample leads into the next.
void FoldIntoLoop(Signal& signal, std::size_t length);

/// Drops the end that is too quiet to hear, and fades the new end to zero.
void TrimTail(Signal& signal);

}  // namespace dravelin::sound
