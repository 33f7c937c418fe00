/*
 * Generates the raw samples of one layer in a single channel. MakeWave looks up the named wave,
 * has PitchSteps work out the pitch for each block, and passes both on in a Plan. The pitched
 * waves mostly run through Oscillate, which turns a shape function into samples; Partials keeps
 * its own phases, and the noises ignore the pitch. Voice filters a Saw mixed with noise through
 * resonances that FormantCurves moves from vowel to vowel. Random values come from the layer's
 * shared dice.
 */
#include "content/sound/waves.h"

#include <array>
#include <map>
#include <stdexcept>

#include "content/sound/filter.h"

namespace dravelin::sound {
namespace {

// In turns for each sample, so 0.45 is 21600 Hz, just below half the rate. Staying under 0.5 also
// keeps the two rounded stretches in SawAt from overlapping.
constexpr float kHighestStep = 0.45f;

/// What every wave is made from.
struct Plan {
    const Fields& layer;
    float length;
    std::size_t count;
    /// The pitch in each block, as turns for each sample.
    std::vector<float> steps;

    // Valid only for samples below `count`, as `steps` has one entry for each block begun.
    float Step(std::size_t sample) const { return steps[sample / kBlock]; }
};

std::vector<float> PitchSteps(const Fields& layer, Tone tone, std::size_t count) {
    Dice& dice = layer.GetDice();
    const Curve octaves = layer.OctavesOf("pitch", tone.length, tone.hertz);
    const Curve bend = layer.CurveOf("bend", Fields::kAnySign, tone.length, 0);
    Curve jitter = Curve::Constant(0);
    if (layer.Has("jitter")) {
        const Fields fields = layer.Object("jitter", {"rate", "depth"});
        // Read into a variable first, so that the rate is always drawn before the depth.
        const float rate = fields.Number("rate", Fields::kPositive);
        jitter =
            Curve::Wander(rate, fields.Number("depth", Fields::kAnySign), ToSeconds(count), dice);
    }
    Curve vibratoRate = Curve::Constant(0);
    Curve vibratoDepth = Curve::Constant(0);
    if (layer.Has("vibrato")) {
        const Fields fields = layer.Object("vibrato", {"rate", "depth"});
        vibratoRate = fields.CurveOf("rate", Fields::kPositive, tone.length);
        vibratoDepth = fields.CurveOf("depth", Fields::kAnySign, tone.length);
    }

    std::vector<float> steps;
    float vibratoPhase = 0;
    for (std::size_t i = 0; i < count; i += kBlock) {
        const float time = ToSeconds(i);
        const float semitones = bend.At(time) + jitter.At(time) +
                                vibratoDepth.At(time) * std::sin(kTurn * vibratoPhase);
        // Adding up the phase, rather than multiplying rate by time, keeps the vibrato smooth
        // while its rate changes. At 6 Hz, a block adds 6 * 16 / 48000 = 0.002 turns.
        vibratoPhase += vibratoRate.At(time) * ToSeconds(kBlock);
        // Bends and wobbles are in semitones and are added in octaves: 440 Hz with 12 semitones
        // becomes 880 Hz, or 0.0183 turns for each sample.
        steps.push_back(
            std::min(std::exp2(octaves.At(time) + semitones / 12) / kRate, kHighestStep));
    }
    return steps;
}

// Takes off one turn at most, so `phase` must be below 2. Steps of up to 0.45 and shifts of up to
// 0.5 keep to that.
float Wrapped(float phase) { return phase >= 1 ? phase - 1 : phase; }

// The jump is rounded off over two samples, or its overtones would fold back as a whine.
float SawAt(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // `nearness` grows from 0 at one step away from the jump to 1 on it. With a step of 0.1, phase
    // 0.05 gives -0.9 + 0.25 = -0.65, phase 0.95 gives 0.65, and phase 0 gives 0.
    const float nearness = 1 - std::min(phase, 1 - phase) / step;
    return nearness > 0 ? ramp - std::copysign(nearness * nearness, ramp) : ramp;
}

// Calls `shape` exactly once for each sample, in order and starting at phase 0. Fm depends on
// this, as its shape counts samples and moves its modulator on by itself.
template <class Shape>
Samples Oscillate(const Plan& plan, Shape shape) {
    Samples samples(plan.count);
    float phase = 0;
    for (std::size_t i = 0; i < plan.count; ++i) {
        samples[i] = shape(phase, plan.Step(i));
        phase = Wrapped(phase + plan.Step(i));
    }
    return samples;
}

Samples Saw(const Plan& plan) { return Oscillate(plan, SawAt); }

Samples Square(const Plan& plan) {
    return Oscillate(plan, [](float phase, float step) {
        // Two saws half a turn apart cancel each other's ramps and leave the jumps, already
        // rounded: at phase 0.25 this is 0.5 - (-0.5) = 1, at 0.75 it is -1.
        return SawAt(Wrapped(phase + 0.5f), step) - SawAt(phase, step);
    });
}

Samples Triangle(const Plan& plan) {
    return Oscillate(
        plan, [](float phase, float) { return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f); });
}

Samples Sine(const Plan& plan) {
    return Oscillate(plan, [](float phase, float) { return std::sin(kTurn * phase); });
}

Samples Fm(const Plan& plan) {
    const float ratio = plan.layer.Number("ratio", Fields::kPositive);
    const Curve index = plan.layer.CurveOf("index", Fields::kAnySign, plan.length);
    float modulator = 0;
    std::size_t sample = 0;
    return Oscillate(plan, [&](float phase, float step) {
        // `index` is the largest phase shift in radians, read at every sample rather than once for
        // each block.
        const float shift = index.At(ToSeconds(sample++)) * std::sin(kTurn * modulator);
        // Needs fmod where the other phases use Wrapped, because a large ratio can add more than
        // one turn at once.
        modulator = std::fmod(modulator + step * ratio, 1.0f);
        return std::sin(kTurn * phase + shift);
    });
}

Samples Partials(const Plan& plan) {
    Samples samples(plan.count);
    for (const Fields& partial : plan.layer.Objects("partials", {"ratio", "gain", "decay"})) {
        const float ratio = partial.Number("ratio", Fields::kPositive);
        double gain = partial.Number("gain", Fields::kAnySign, 1);
        // The factor for a single sample: a decay of 1 second gives about 0.999856. So close to 1,
        // repeated products would drift in a float, hence the doubles. A decay of 0 gives 1, and
        // the partial never fades.
        const double fall = Decayed(ToSeconds(1), partial.Number("decay", Fields::kSeconds, 0));
        constexpr double kGone = 1e-7;
        float phase = 0;
        // A partial ends once it has fallen to 1e-7, or -140 dB. From a gain of 1 with a decay of
        // 1 second, that takes about 2.3 seconds.
        for (std::size_t i = 0; i < plan.count && std::abs(gain) > kGone; ++i, gain *= fall) {
            const float step = plan.Step(i) * ratio;
            // Too high to be played at this moment; it goes on decaying but holds its phase until
            // the pitch comes back down.
            if (step > kHighestStep) continue;
            samples[i] += static_cast<float>(gain) * std::sin(kTurn * phase);
            phase = Wrapped(phase + step);
        }
    }
    return samples;
}

Samples White(const Plan& plan) {
    Samples samples(plan.count);
    // One draw for each sample, so a change of length shifts all draws that follow.
    for (float& sample : samples) sample = plan.layer.GetDice().Signed();
    return samples;
}

// Three leaky sums, a few octaves apart, come to a slope of 3 dB an octave.
Samples Pink(const Plan& plan) {
    Samples samples = White(plan);
    float low = 0, middle = 0, high = 0;
    for (float& sample : samples) {
        low = 0.9977f * low + 0.033f * sample;
        middle = 0.963f * middle + 0.099f * sample;
        high = 0.57f * high + 0.35f * sample;
        // `sample` is overwritten last, since the three sums above need the plain noise.
        sample = low + middle + high + 0.06f * sample;
    }
    return samples;
}

Samples Brown(const Plan& plan) {
    Samples samples = White(plan);
    float sum = 0;
    // The leak keeps the sum from wandering off: under a steady input of 1 it settles at 0.1 /
    // 0.005 = 20.
    for (float& sample : samples) sample = sum = 0.995f * sum + 0.1f * sample;
    return samples;
}

constexpr std::size_t kFormants = 5;
using Formants = std::array<float, kFormants>;

// The resonances of a man's raised voice, in hertz.
const std::map<char, Formants> kVowels{
    {'a', {780, 1220, 2600, 3500, 4500}}, {'e', {580, 1850, 2600, 3500, 4500}},
    {'i', {330, 2200, 2950, 3600, 4500}}, {'o', {520, 880, 2500, 3400, 4500}},
    {'u', {360, 760, 2400, 3300, 4500}},  {'@', {560, 1400, 2500, 3500, 4500}}};
constexpr Formants kBandwidths{110, 130, 190, 260, 320};

// Each formant's way through the vowels, which are spread evenly over the length.
std::array<Curve, kFormants> FormantCurves(const Plan& plan) {
    const std::string vowels = plan.layer.Text("vowels");
    if (vowels.empty()) throw std::runtime_error("\"vowels\" is empty");
    // Divides every resonance, so a size of 2 moves the first one of 'a' from 780 to 390 Hz.
    const float size = plan.layer.Number("size", Fields::kPositive, 1);
    std::array<Curve, kFormants> curves;
    for (std::size_t i = 0; i < vowels.size(); ++i) {
        auto vowel = kVowels.find(vowels[i]);
        if (vowels[i] == '?') {
            // Cutting off the fraction picks one of the six entries, 0 to 5; the 0.01 keeps the
            // upper bound of 5.99 short of the map's end.
            const float drawn = plan.layer.GetDice().Between(0, kVowels.size() - 0.01f);
            vowel = std::next(kVowels.begin(), static_cast<int>(drawn));
        }
        if (vowel == kVowels.end()) throw std::runtime_error("\"vowels\" may hold only aeiou@?");
        // Each vowel sits in the middle of its share of the length: three over 3 seconds fall at
        // 0.5, 1.5 and 2.5.
        const float time = plan.length * (i + 0.5f) / vowels.size();
        for (std::size_t f = 0; f < kFormants; ++f) {
            curves[f].points.push_back({time, vowel->second[f] / size});
        }
    }
    return curves;
}

// A buzz and breath through the resonances of a throat.
Samples Voice(const Plan& plan) {
    constexpr float kResonanceMakeDown = 0.25f;
    // A raised voice is brighter than a plain buzz, from about 1.8 kHz up.
    constexpr float kBrightness = kRate / (kTurn * 1800);
    constexpr std::size_t kSamplesPerTuning = 8 * kBlock;
    const auto formants = FormantCurves(plan);
    const Curve breath = plan.layer.CurveOf("breath", Fields::kShare, plan.length, 0.1f);
    Dice& dice = plan.layer.GetDice();
    std::array<Filter, kFormants> throat;
    Samples samples = Saw(plan);
    float noise = 0;
    float previous = 0;
    for (std::size_t i = 0; i < plan.count; ++i) {
        // Tuning needs a tangent for each filter, so it happens only every 128 samples, about 2.7
        // ms. The first sample always tunes, before any filter is used.
        if (i % kSamplesPerTuning == 0) {
            noise = breath.At(ToSeconds(i));
            for (std::size_t f = 0; f < kFormants; ++f) {
                const float hertz = formants[f].At(ToSeconds(i));
                // Q is the frequency over the bandwidth: 780 / 110 is about 7.1.
                throat[f].Tune(hertz, hertz / kBandwidths[f]);
            }
        }
        float sample = samples[i] * (1 - noise) + dice.Signed() * noise;
        // The filters run one after another, each adding its own peak and passing on what lies
        // below it.
        for (Filter& formant : throat) sample = formant.Pass(Filter::Kind::Low, sample);
        // Adding the scaled difference from the last sample lifts the highs. `previous` must hold
        // the filtered value from before this lift.
        samples[i] = (sample + (sample - previous) * kBrightness) * kResonanceMakeDown;
        previous = sample;
    }
    return samples;
}

// A new wave needs an entry here, and any new member it reads must join the known members in
// MixLayers, or the layer is refused.
const std::map<std::string, Samples (*)(const Plan&)> kWaves{{"sine", Sine},
                                                             {"triangle", Triangle},
                                                             {"saw", Saw},
                                                             {"square", Square},
                                                             {"fm", Fm},
                                                             {"white", White},
                                                             {"pink", Pink},
                                                             {"brown", Brown},
                                                             {"partials", Partials},
                                                             {"voice", Voice}};

}  // namespace

Samples MakeWave(const Fields& layer, Tone tone, std::size_t count) {
    const std::string name = layer.Text("wave");
    const auto wave = kWaves.find(name);
    if (wave == kWaves.end()) throw std::runtime_error("there is no wave \"" + name + "\"");
    // Values in braces are evaluated from left to right and before the call, so the draws for
    // pitch and jitter come ahead of the wave's own, even for noise.
    return wave->second({layer, tone.length, count, PitchSteps(layer, tone, count)});
}

}  // namespace dravelin::sound
