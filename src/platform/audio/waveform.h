#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravelin {

/// Samples a second, of the mix and of the sounds that the build makes.
inline constexpr int kSampleRate = 48000;

struct Waveform {
    int sampleRate = kSampleRate;
    /// 1, or 2 with left and right taking turns.
    int channels = 1;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// The bytes of a WAV file.
std::string EncodeWav(const Waveform& waveform);

}  // namespace dravelin
