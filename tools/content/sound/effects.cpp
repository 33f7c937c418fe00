/*
 * Shapes a synthesised signal in place, as the fields of its layer ask: filters, drive, loudness,
 * fades and reverb. Each function goes through the channels separately but gives them the same
 * settings. Drive and reverb leave the signal alone when their field is absent. Only the reverb
 * makes the signal longer, so a fade-out applied before it does not shape the reverb's tail.
 */
#include "content/sound/effects.h"

#include <array>
#include <map>
#include <numeric>
#include <stdexcept>

#include "content/sound/filter.h"

namespace dravelin::sound {
namespace {

// A ring of fixed length, which must not be zero. The next place to write also holds the oldest
// sample, so Oldest has to be read before Push overwrites it.
class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    float Oldest() const { return samples_[next_]; }
    void Push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }
    /// Smears a sample over time without colouring it.
    float AllPass(float sample) {
        constexpr float kFeedback = 0.65f;
        const float delayed = Oldest();
        const float fed = sample + kFeedback * delayed;
        Push(fed);
        return delayed - kFeedback * fed;
    }

private:
    Samples samples_;
    std::size_t next_ = 0;
};

// Eight echoes of unrelated lengths that all feed each other.
Samples Reverberate(const Samples& dry, float decay, float cutoff, std::size_t stretch) {
    constexpr std::array<std::size_t, 4> kDiffuserLengths{173, 263, 419, 631};
    constexpr std::array<std::size_t, 8> kEchoLengths{1433, 1777, 2129, 2531,
                                                      2957, 3413, 3917, 4441};
    // Far below hearing; it keeps the tail clear of denormal numbers.
    constexpr float kBias = 1e-18f;
    std::vector<Delay> diffusers, echoes;
    std::array<float, kEchoLengths.size()> gains{}, damped{};
    for (const std::size_t length : kDiffuserLengths) diffusers.emplace_back(length + stretch);
    for (std::size_t e = 0; e < kEchoLengths.size(); ++e) {
        // The stretch grows with the echo, so a stretched channel gets other proportions and not
        // just a longer room: with 37, the first two echoes become 1470 and 1851 samples long.
        echoes.emplace_back(kEchoLengths[e] + stretch * (e + 1));
        gains[e] = Decayed(ToSeconds(kEchoLengths[e]), decay);
    }
    // The share by which each damped value moves towards its echo per sample. A low cutoff makes
    // it small, so high tones die away sooner on every round.
    const float damping = 1 - std::exp(-kTurn * cutoff / kRate);

    Samples wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float input = dry[i] + kBias;
        for (Delay& diffuser : diffusers) input = diffuser.AllPass(input);
        for (std::size_t e = 0; e < echoes.size(); ++e) {
            damped[e] += (echoes[e].Oldest() * gains[e] - damped[e]) * damping;
            // Alternating signs keep the echoes from simply adding up.
            wet[i] += e % 2 == 0 ? damped[e] : -damped[e];
        }
        // Taking a quarter of the sum from each of the eight echoes mixes them without changing
        // their total energy. A lone echo of 1 goes back as 0.75 and seven times -0.25, whose
        // squares again add up to 1. The loop therefore loses energy only through the gains and
        // the damping.
        const float shared =
            std::accumulate(damped.begin(), damped.end(), 0.0f) * 2 / echoes.size();
        for (std::size_t e = 0; e < echoes.size(); ++e) echoes[e].Push(input + damped[e] - shared);
    }
    return wet;
}

// The 0.0 makes the sum run in double, which long sounds need to keep their small samples.
double Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

// A quarter of a sine: 0 at the first sample, about 0.71 halfway, and nearly 1 at the last. The
// count must not be zero.
float FadeGain(std::size_t sample, std::size_t count) {
    return std::sin(kTurn / 4 * sample / count);
}

}  // namespace

void ApplyFilters(Signal& signal, const Fields& layer, float length) {
    constexpr float kFlatQ = 0.707f;
    static const std::map<std::string, Filter::Kind> kKinds{
        {"low", Filter::Kind::Low}, {"band", Filter::Kind::Band}, {"high", Filter::Kind::High}};
    for (const Fields& fields : layer.Objects("filters", {"low", "band", "high", "q"})) {
        const float q = fields.Number("q", Fields::kPositive, kFlatQ);
        // If one entry names several kinds, they run in the map's order: band, high, low.
        for (const auto& [key, kind] : kKinds) {
            if (!fields.Has(key.c_str())) continue;
            const Curve octaves = fields.OctavesOf(key.c_str(), length);
            const bool sweeps = octaves.points.size() > 1;
            for (Samples& channel : signal) {
                // A new filter for each channel, so that nothing of one rings on in the next.
                Filter filter;
                for (std::size_t i = 0; i < channel.size(); ++i) {
                    // A steady filter is tuned once; a sweep is tuned anew once a block. The curve
                    // is in octaves, so a sweep from 100 to 400 passes 200 halfway.
                    if (sweeps ? i % kBlock == 0 : i == 0) {
                        filter.Tune(std::exp2(octaves.At(ToSeconds(i))), q);
                    }
                    channel[i] = filter.Pass(kind, channel[i]);
                }
            }
        }
    }
}

void ApplyDrive(Signal& signal, const Fields& layer) {
    if (!layer.Has("drive")) return;
    const float drive = layer.Number("drive", Fields::kPositive);
    const float peak = Peak(signal);
    // Silence has no peak to divide by.
    if (peak == 0) return;
    // Brings a sample at the peak back to the peak, while quieter ones are raised: with a drive of
    // 2, half the peak becomes about 0.79 of it.
    const float scale = peak / std::tanh(drive);
    for (Samples& channel : signal) {
        for (float& sample : channel) sample = scale * std::tanh(sample / peak * drive);
    }
}

void ApplyLoudness(Signal& signal, const Fields& layer, float length) {
    const std::size_t count = signal[0].size();
    const Curve gain = layer.CurveOf("gain", Fields::kAnySign, length, 1);
    const float decay = layer.Number("decay", Fields::kSeconds, 0);
    float tremoloRate = 0, tremoloDepth = 0;
    if (layer.Has("tremolo")) {
        const Fields fields = layer.Object("tremolo", {"rate", "depth"});
        tremoloRate = fields.Number("rate", Fields::kPositive);
        tremoloDepth = fields.Number("depth", Fields::kShare);
    }
    Curve flutter = Curve::Constant(0);
    if (layer.Has("flutter")) {
        const Fields fields = layer.Object("flutter", {"rate", "depth"});
        const float rate = fields.Number("rate", Fields::kPositive);
        flutter = Curve::Wander(rate, fields.Number("depth", Fields::kShare), ToSeconds(count),
                                layer.GetDice());
    }
    // The product of all the loudness settings at one sample. Without tremolo the dip is 0, and
    // without flutter the last factor is 1, so neither has an effect.
    const auto gainAt = [&](std::size_t sample) {
        const float time = ToSeconds(sample);
        // Starts at 0 and is deepest halfway through each cycle: a depth of 0.4 swings the
        // loudness between 1 and 0.6.
        const float dip = tremoloDepth * (1 - std::cos(kTurn * tremoloRate * time)) / 2;
        return gain.At(time) * Decayed(time, decay) * (1 - dip) * (1 + flutter.At(time));
    };

    float from = gainAt(0);
    // The gain is worked out only at the edges of blocks and runs straight between them. Each
    // block starts from the gain on which the last one ended, so there is no step. A short last
    // block still divides by the full length, since its far edge lies beyond the end.
    for (std::size_t start = 0; start < count; start += kBlock) {
        const float to = gainAt(start + kBlock);
        for (Samples& channel : signal) {
            for (std::size_t i = 0; i < std::min(kBlock, count - start); ++i) {
                channel[start + i] *= from + (to - from) * i / kBlock;
            }
        }
        from = to;
    }
}

void FadeIn(Signal& signal, float seconds) {
    // A fade longer than the sound is cut to the sound's length.
    const std::size_t count = std::min(ToSamples(seconds), signal[0].size());
    for (Samples& channel : signal) {
        for (std::size_t i = 0; i < count; ++i) channel[i] *= FadeGain(i, count);
    }
}

void FadeOut(Signal& signal, float seconds) {
    const std::size_t count = std::min(ToSamples(seconds), signal[0].size());
    for (Samples& channel : signal) {
        // Counts from the end, so the very last sample gets a gain of 0.
        for (std::size_t i = 0; i < count; ++i) channel.rbegin()[i] *= FadeGain(i, count);
    }
}

void ApplyReverb(Signal& signal, const Fields& layer) {
    if (!layer.Has("reverb")) return;
    constexpr std::size_t kStretchOfRightChannel = 37;
    const Fields fields = layer.Object("reverb", {"decay", "mix", "cutoff"});
    const float decay = fields.Number("decay", {0.05f, 20});
    const float mix = fields.Number("mix", Fields::kShare);
    const float cutoff = fields.Number("cutoff", Fields::kPositive, 5000);

    // Makes room for the tail before the dry sound is sent through the echoes.
    Resize(signal, signal[0].size() + ToSamples(decay));
    for (std::size_t c = 0; c < signal.size(); ++c) {
        Samples& dry = signal[c];
        const Samples wet = Reverberate(dry, decay, cutoff, c * kStretchOfRightChannel);
        // A silent channel has no energy to match and stays as it is.
        if (Energy(dry) == 0) continue;
        // Matched in energy, so that the mix means the same for any decay and any sound.
        const float wetGain = mix * static_cast<float>(std::sqrt(Energy(dry) / Energy(wet)));
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] = dry[i] * (1 - mix) + wet[i] * wetGain;
    }
}

}  // namespace dravelin::sound
