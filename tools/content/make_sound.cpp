/*
 * Synthesises a sound from a recipe and the instruments, turns it into 16-bit samples and writes
 * them as WAV.
 */
#include <cmath>
#include <limits>

#include "content/sound/synthesiser.h"
#include "content/tool.h"
#include "platform/audio/waveform.h"

namespace dravelin {
namespace {

// Interleaves the channels: the first sample of each, then the second. Channels must be equally
// long and stay within -1 and 1, where 0.5 becomes 16384.
Waveform ToWaveform(const sound::Signal& signal) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    Waveform waveform{sound::kRate, static_cast<int>(signal.size())};
    for (std::size_t i = 0; i < signal[0].size(); ++i) {
        for (const sound::Samples& channel : signal) {
            waveform.samples.push_back(
                static_cast<std::int16_t>(std::lround(channel[i] * kFullScale)));
        }
    }
    return waveform;
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    if (argc != 4) return FailWithUsage("make-sound INSTRUMENTS.json RECIPE.json OUTPUT.wav");
    const std::filesystem::path recipe = argv[2];
    return RunConversion(recipe, [&] {
        const sound::Signal signal =
            sound::Synthesise(recipe.stem().string(), ReadSource(recipe), ReadSource(argv[1]));
        WriteOutput(argv[3], EncodeWav(ToWaveform(signal)));
    });
}
