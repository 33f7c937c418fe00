/*
 * Plays short recipes through Synthesise and measures the samples, since a sound cannot be
 * compared by eye. Make wraps one layer in a complete recipe, Hertz and Loudness reduce a stretch
 * of it to one number, and the tests hold these against what the notes and envelopes promise.
 */
#include "content/sound/synthesiser.h"

#include <cmath>
#include <string>

#include <gmock/gmock.h>

namespace dravelin::sound {
namespace {

// `more` is pasted in front of "layers", so it has to end with a comma. The instrument "self" uses
// itself and is there for the refusal test alone.
Samples Make(const std::string& layer, const std::string& more = "") {
    const std::string recipe =
        R"({"length": 1, "peak": -6, )" + more + R"("layers": [)" + layer + "]}";
    return Synthesise("test", recipe, R"({"self": {"layers": [{"use": "self"}]},
                                          "beep": {"wave": "sine", "pitch": 100}})")[0];
}

// Counts the upward passes through zero, one for each cycle of a plain tone. It reads one sample
// ahead, so the sound has to go on past `to`. One pass more or less shifts the result by 1 / (to -
// from), which is why half a second is allowed 2 Hz and a full second 1.
float Hertz(const Samples& samples, float from, float to) {
    int rises = 0;
    for (std::size_t i = ToSamples(from); i < ToSamples(to); ++i) {
        rises += samples.at(i) <= 0 && samples.at(i + 1) > 0;
    }
    return rises / (to - from);
}

// The root of the mean square, in the same scale as the samples.
float Loudness(const Samples& samples, float from, float to) {
    double sum = 0;
    for (std::size_t i = ToSamples(from); i < ToSamples(to); ++i) sum += samples.at(i) * samples[i];
    return std::sqrt(sum / ToSamples(to - from));
}

TEST(Synthesiser, PlaysNotesAtTheirPitchAndBeatAndAtTheStatedPeak) {
    // At 120 beats a minute a beat lasts half a second: A4 until 0.5 s, a rest until 1 s, then C#5
    // for two beats. Bb3 states no length and still sounds from 2 s to 3 s, so it keeps the two
    // beats of the note before.
    const Samples tune =
        Make(R"({"wave": "sine", "notes": "A4 - | C#5:2 Bb3"})", R"("tempo": 120,)");
    EXPECT_NEAR(Hertz(tune, 0, 0.5f), 440, 2);
    EXPECT_EQ(Loudness(tune, 0.51f, 1), 0);
    EXPECT_NEAR(Hertz(tune, 1, 2), 554.4f, 1);
    EXPECT_NEAR(Hertz(tune, 2, 3), 233.1f, 1);
    // The recipe's peak is in decibels: 10^(-6/20) is 0.501.
    EXPECT_NEAR(Peak({tune}), 0.501f, 0.001f);
    EXPECT_EQ(tune.back(), 0);
    // A bend of 12 semitones doubles the 300 Hz, which itself replaces the beep's own 100.
    EXPECT_NEAR(Hertz(Make(R"({"use": "beep", "pitch": 300, "bend": 12})"), 0, 1), 600, 1);
}

TEST(Synthesiser, ALoopHasNeitherAJumpNorADipAtItsSeam) {
    // The beep runs from 0.8 s to 1.2 s in a loop of one second, so its last 0.2 s must sound at
    // the start. The reverb may not make the loop longer either.
    const Samples hum = Make(R"({"use": "beep", "pitch": 103.3, "at": 0.8, "length": 0.4})",
                             R"("loop": true, "reverb": {"decay": 2, "mix": 0.3},)");
    ASSERT_EQ(hum.size(), ToSamples(1));
    EXPECT_NEAR(hum.back(), hum.front(), 0.01f);
    EXPECT_GT(Loudness(hum, 0, 0.1f), 0.15f);

    const Samples hiss =
        Make(R"({"wave": "white", "attack": 0.3, "release": 0.3})", R"("loop": true,)");
    // With plain fades of 0.3 s the stretch near the start would be much quieter than the middle;
    // in a loop the two must be equally loud.
    EXPECT_NEAR(Loudness(hiss, 0.1f, 0.2f) / Loudness(hiss, 0.5f, 0.6f), 1, 0.05f);
}

TEST(Synthesiser, RandomCopiesComeOutTheSameEveryTime) {
    const std::string crowd =
        R"({"wave": "voice", "vowels": "?a", "copies": 4, "at": "0..0.5", "pitch": "100..300"})";
    EXPECT_EQ(Make(crowd), Make(crowd));
}

TEST(Synthesiser, RefusesABrokenRecipeWithTheReason) {
    struct Case {
        const char *layer, *reason;
    };
    // In the gain curve the first number of a pair is the time, so [1, 1] followed by [0, 1] runs
    // backwards. A gain of 0 is refused because no scaling can bring silence up to the stated
    // peak.
    for (auto c : {Case{R"({"wave": "sine", "pich": 1})", "\"pich\" is not known"},
                   {R"({"wave": "kazoo"})", "no wave \"kazoo\""},
                   {R"({"use": "kazoo"})", "no instrument \"kazoo\""},
                   {R"({"use": "self"})", "holds itself"},
                   {R"({"use": "beep", "at": -1})", "\"at\" must be from"},
                   {R"({"use": "beep", "notes": "H4"})", "\"H4\" is neither"},
                   {R"({"use": "beep", "gain": [[1, 1], [0, 1]]})", "goes back in time"},
                   {R"({"use": "beep", "gain": 0})", "silence"}}) {
        EXPECT_THAT([&] { Make(c.layer); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(c.reason)));
    }
}

}  // namespace
}  // namespace dravelin::sound
