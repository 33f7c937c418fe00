/*
 * Builds a finished sound from a JSON recipe by mixing layers, which may themselves be groups of
 * layers. Make sets the channels, tempo and instruments that the rest reads, then calls MixLayers;
 * that resolves each layer's instrument and passes it to AddCopies, which has Play render every
 * note of every copy. Play either makes a wave or goes back into MixLayers one level deeper. All
 * draws come from one dice, so adding or reordering readings changes the sounds of existing
 * recipes that draw.
 */
#include "content/sound/synthesiser.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/sound/effects.h"
#include "content/sound/score.h"
#include "content/sound/waves.h"

namespace dravelin::sound {
namespace {

// Bounds two separate counts: groups within groups, and instruments that use other instruments.
constexpr int kDeepestNesting = 12;
// Just long enough that a wave neither starts nor ends with a click.
constexpr float kDefaultAttack = 0.0005f;
constexpr float kDefaultRelease = 0.005f;
// The shortest length is 48 samples, which also keeps FoldIntoLoop from dividing by zero.
constexpr Fields::Limits kLengths{0.001f, 120};
constexpr Fields::Limits kPeaks{-80, 0};

std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    // Unsigned bytes and wrapping 64-bit arithmetic give the same seed on every platform: "ab" is
    // 97 * 131 + 98 = 12805.
    for (const unsigned char letter : name) seed = seed * 131 + letter;
    return seed;
}

// A long score may be a list of lines.
std::string Joined(const Json& lines) {
    std::string text;
    // Looping over a single JSON text visits that text once, so a plain string works as well as a
    // list. The space keeps the last word of a line apart from the first of the next.
    for (const Json& line : lines) text += line.get<std::string>() + ' ';
    return text;
}

class Synthesiser {
public:
    Synthesiser(std::string_view name, Json instruments)
        : dice_(SeedOf(name)), instruments_(std::move(instruments)) {}

    Signal Make(const Json& json) {
        const Fields recipe(json,
                            {"about", "length", "peak", "stereo", "loop", "tempo", "instruments",
                             "layers", "filters", "drive", "gain", "reverb"},
                            dice_);
        // The recipe's own instruments replace shared ones of the same name as a whole.
        instruments_.update(json.value("instruments", Json::object()));
        channels_ = json.value("stereo", false) ? 2 : 1;
        beatSeconds_ = 60 / recipe.Number("tempo", {10, 1000}, 60);
        const Tone tone{recipe.Number("length", kLengths)};

        Signal signal = MixLayers(recipe, tone, 0);
        ApplyFilters(signal, recipe, tone.length);
        ApplyLoudness(signal, recipe, tone.length);
        // The reverb has to come before the fold or the trim, so that its tail is carried round to
        // the start of a loop or is trimmed with the rest.
        ApplyReverb(signal, recipe);
        if (json.value("loop", false)) {
            FoldIntoLoop(signal, ToSamples(tone.length));
        } else {
            TrimTail(signal);
        }
        ApplyDrive(signal, recipe);
        // Comes last, as the steps before it change the peak. Here the member is required, while
        // in a layer it is optional.
        Normalise(signal, recipe.Number("peak", kPeaks));
        return signal;
    }

private:
    Signal MixLayers(const Fields& group, Tone tone, int depth) {
        if (depth > kDeepestNesting) throw std::runtime_error("an instrument holds itself");
        if (!group["layers"].is_array()) throw std::runtime_error("\"layers\" must be a list");
        Signal mix(channels_);
        for (const Json& entry : group["layers"]) {
            // Needs a name of its own, because `layer` and what is read from it refer to this
            // object.
            const Json json = WithInstrument(entry, 0);
            const Fields layer(
                json,
                {"about", "at",     "length",  "copies",  "every",    "notes",  "pan",     "layers",
                 "wave",  "pitch",  "bend",    "vibrato", "jitter",   "ratio",  "index",   "vowels",
                 "size",  "breath", "filters", "drive",   "partials", "attack", "release", "decay",
                 "gain",  "peak",   "tremolo", "flutter", "reverb"},
                dice_);
            AddCopies(mix, layer, tone, depth);
        }
        return mix;
    }

    // The instrument that the layer uses, with the layer's own members laid over it.
    Json WithInstrument(Json layer, int depth) const {
        if (!layer.contains("use")) return layer;
        const std::string name = layer["use"];
        if (!instruments_.contains(name)) {
            throw std::runtime_error("there is no instrument \"" + name + "\"");
        }
        if (depth > kDeepestNesting) throw std::runtime_error("\"" + name + "\" uses itself");
        Json merged = WithInstrument(instruments_[name], depth + 1);
        layer.erase("use");
        // Laid over member by member and no deeper: a layer's "filters" replaces the instrument's
        // whole list. "use" is erased first, as it is not among a layer's known members.
        merged.update(layer);
        return merged;
    }

    void AddCopies(Signal& mix, const Fields& layer, Tone tone, int depth) {
        const int copies = static_cast<int>(layer.Number("copies", {1, 5000}, 1));
        const bool hasNotes = layer.Has("notes");
        // Without notes, a single hit stands in; it starts at beat 0 and takes its length and
        // pitch from the surrounding tone.
        const Score score = ParseScore(hasNotes ? Joined(layer["notes"]) : "x");
        float offset = 0;
        for (int copy = 0; copy < copies; ++copy) {
            for (const Score::Note& note : score.notes) {
                const Tone noteTone{hasNotes ? note.length * beatSeconds_ : tone.length,
                                    note.hertz.value_or(tone.hertz)};
                // "at" and "pan" are read for each note, so a range scatters them. Reading them
                // before the call fixes the order of the draws, which the order of arguments would
                // not.
                const float start =
                    offset + note.start * beatSeconds_ + layer.Number("at", Fields::kSeconds, 0);
                const float pan = layer.Number("pan", {-1, 1}, 0);
                MixInto(mix, Play(layer, noteTone, depth), ToSamples(start), pan);
            }
            // Without "every", copies of a score follow end to end: 4 beats at tempo 120 put the
            // next copy 2 seconds later. Copies without notes all start together.
            offset +=
                layer.Number("every", Fields::kSeconds, hasNotes ? score.beats * beatSeconds_ : 0);
        }
    }

    Signal Play(const Fields& layer, Tone tone, int depth) {
        tone.length = layer.Number("length", kLengths, tone.length);
        const bool isGroup = layer.Has("layers");
        const float release = layer.Number("release", Fields::kSeconds, kDefaultRelease);
        const std::size_t count = ToSamples(tone.length + release);
        // Without a release of its own, a group lets its layers ring on.
        const bool isCut = !isGroup || layer.Has("release");

        Signal signal;
        if (isGroup) {
            // A group's pitch becomes the default for its layers, and a "bend" of 12 doubles it.
            tone.hertz = layer.Number("pitch", Fields::kPositive, tone.hertz) *
                         std::exp2(layer.Number("bend", {-96, 96}, 0) / 12);
            signal = MixLayers(layer, tone, depth + 1);
            if (isCut) Resize(signal, count);
        } else {
            signal.push_back(MakeWave(layer, tone, count));
        }
        ApplyDrive(signal, layer);
        ApplyFilters(signal, layer, tone.length);
        ApplyLoudness(signal, layer, tone.length);
        FadeIn(signal, layer.Number("attack", Fields::kSeconds, isGroup ? 0 : kDefaultAttack));
        if (isCut) FadeOut(signal, release);
        // Follows the fade-out, so the tail can ring on past the release.
        ApplyReverb(signal, layer);
        if (layer.Has("peak")) Normalise(signal, layer.Number("peak", kPeaks));
        return signal;
    }

    Dice dice_;
    Json instruments_;
    int channels_ = 1;
    float beatSeconds_ = 1;
};

}  // namespace

Signal Synthesise(std::string_view name, std::string_view recipe, std::string_view instruments) {
    return Synthesiser(name, Json::parse(instruments)).Make(Json::parse(recipe));
}

}  // namespace dravelin::sound
