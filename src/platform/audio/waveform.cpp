/*
 * Builds a WAV file in memory: a header of 44 bytes, then the samples as 16-bit integers.
 */
#include "platform/audio/waveform.h"

namespace dravelin {

std::string EncodeWav(const Waveform& waveform) {
    constexpr int kBytesPerSample = 2;
    // The size leaves out the first 8 of the 44 header bytes, which are the tag and the size
    // itself.
    constexpr int kHeaderBytesAfterSize = 36;
    constexpr int kFormatBytes = 16;
    constexpr int kIntegerSamples = 1;
    const std::size_t dataBytes = waveform.samples.size() * kBytesPerSample;

    std::string wav;
    // Every field of the header is 32 bits at most.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        // The lowest byte goes first, whatever the machine's own order: 48000, or 0xBB80, becomes
        // 80 BB 00 00.
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
    };
    wav += "RIFF";
    put(kHeaderBytesAfterSize + dataBytes, 4);
    wav += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kIntegerSamples, 2);
    put(waveform.channels, 2);
    put(waveform.sampleRate, 4);
    put(waveform.sampleRate * waveform.channels * kBytesPerSample, 4);
    put(waveform.channels * kBytesPerSample, 2);
    put(8 * kBytesPerSample, 2);
    wav += "data";
    put(dataBytes, 4);
    // A negative sample wraps to 32 bits, of which the low two bytes are written: -2 becomes FE
    // FF.
    for (const std::int16_t sample : waveform.samples) put(sample, kBytesPerSample);
    return wav;
}

}  // namespace dravelin
