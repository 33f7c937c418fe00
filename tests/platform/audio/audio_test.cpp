/*
 * Checks playback in two ways: by counting the frames until a source falls silent, and by
 * recording the mix and measuring its peaks. Both use a generated sine of known length and level,
 * so the expected numbers follow from arithmetic. The frame counts need an Engine alive in the
 * test, as the helpers run the current one. The AudioMix tests record from SetUp on, and Listen
 * drains that recording before it measures.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

constexpr float kToneLevel = 0.5f;
constexpr float kFullScale = 32768;
enum Side { kLeftEar, kRightEar };

// The samples of the channels are interleaved, with the same value in each, so a stereo tone is as
// loud as a mono one. At 600 Hz, three frames hold 30 whole waves, enough for Listen to find the
// peak.
AudioClipRef Tone(float seconds, int channels = 1) {
    Waveform waveform{.channels = channels};
    for (int i = 0; i < std::lround(seconds * kSampleRate); ++i) {
        const float sample = kToneLevel * kFullScale * std::sin(2 * kPi * 600 * i / kSampleRate);
        waveform.samples.insert(waveform.samples.end(), channels,
                                static_cast<std::int16_t>(sample));
    }
    return std::make_shared<AudioClip>("tone", std::move(waveform));
}

AudioSource& AddSource(AudioClipRef clip) { return CreateNode("Source").Add<AudioSource>(clip); }

// The limit of 200 keeps a looping source from hanging the test, so a result of 200 means that it
// was still playing.
int FramesUntilDone(const AudioSource& source) {
    int frames = 0;
    for (; source.IsPlaying() && frames < 200; ++frames) Engine::Current().RunFrame();
    return frames;
}

TEST(AudioSource, PlaysForTheSameFramesWithAndWithoutAnOutputAtAnyTimeScale) {
    struct Case {
        float pitch, delay, timeScale;
        bool loop;
        int frames;
    };
    for (const bool recording : {false, true}) {
        // Half a second is 30 frames. Double pitch halves that, and a delay of 0.5 s adds 30
        // because a waiting source already counts as playing. A time scale of 0 changes nothing,
        // as sound runs in real time.
        for (auto c : {Case{1, 0, 1, false, 30},
                       {2, 0, 1, false, 15},
                       {1, 0.5f, 1, false, 60},
                       {1, 0, 0, false, 30},
                       {1, 0, 1, true, 200}}) {
            Engine engine;
            ASSERT_TRUE(!recording || Audio::Get().StartRecording());
            Time::SetScale(c.timeScale);
            auto& source = AddSource(Tone(0.5f));
            source.pitch = c.pitch;
            source.loop = c.loop;
            source.PlayDelayed(c.delay);
            EXPECT_EQ(FramesUntilDone(source), c.frames) << "recording " << recording;
        }
    }
}

TEST(AudioSource, PauseKeepsThePlaceAndPlayAloneStartsOver) {
    Engine engine;
    auto& source = AddSource(Tone(0.5f));
    source.Play();
    engine.RunFrames(10);
    // Play on a playing source starts over, so 10 of 30 frames are done at the pause, not 20. Play
    // after Pause goes on from there, and the global pause holds the place too, which leaves 20.
    source.Play();
    engine.RunFrames(10);
    source.Pause();
    engine.RunFrames(50);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Audio::Get().paused = true;
    engine.RunFrames(50);
    Audio::Get().paused = false;
    EXPECT_EQ(FramesUntilDone(source), 20);
}

TEST(AudioSource, OneShotsOutlastAChangeOfClipAndNeverLoop) {
    Engine engine;
    auto& source = AddSource(Tone(1));
    source.loop = true;
    source.Play();
    source.PlayOneShot(Tone(0.25f));
    source.PlayOneShot(nullptr);
    // The change of clip ends the looping tone, which would otherwise run to the limit of 200.
    // What remains is the one-shot of 0.25 s, 15 frames, untouched by the source's loop flag.
    source.SetClip(Tone(2));
    EXPECT_EQ(FramesUntilDone(source), 15);
}

TEST(AudioSource, CanBeStartedInsideTheBuildThatMakesIt) {
    Engine engine;
    Node& node = Instantiate([](Node& made) { made.Add<AudioSource>(Tone(0.5f)).Play(); }, "Music");
    EXPECT_EQ(FramesUntilDone(*node.Get<AudioSource>()), 30);
}

TEST(AudioClip, IsLoadedOnceByNameAndAMissingOneIsAContentError) {
    Engine engine;
    // This needs the real content: a stereo clip of more than five seconds under this name.
    const AudioClipRef loop = LoadAudioClip("crowd/Loop");
    EXPECT_EQ(loop, LoadAudioClip("crowd/Loop"));
    EXPECT_EQ(loop->Name(), "crowd/Loop");
    EXPECT_EQ(loop->GetWaveform().channels, 2);
    EXPECT_GT(loop->Length(), 5);
    EXPECT_THROW(LoadAudioClip("crowd/Nothing"), ContentError);
}

class AudioMix : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio.StartRecording()); }

    /// The level in each ear once changes have settled, as a share of the tone's.
    Vec2 Listen() {
        engine.RunFrames(3);
        // Throws away what was recorded while the change settled, so that the next take holds
        // exactly three frames.
        audio.TakeRecording();
        engine.RunFrames(3);
        const Waveform mix = audio.TakeRecording();
        EXPECT_DOUBLE_EQ(mix.Seconds(), 3.0 / 60);
        Vec2 peak;
        for (std::size_t i = 0; i < mix.samples.size(); ++i) {
            // Even samples belong to the left ear and odd ones to the right. Dividing by both
            // constants makes an unchanged tone read as 1.
            peak[i % 2] = std::max(peak[i % 2], std::abs(mix.samples[i]) / kFullScale / kToneLevel);
        }
        return peak;
    }
    float Level() { return Listen()[kLeftEar]; }

    static AudioSource& Hum(int channels = 1) {
        auto& source = AddSource(Tone(0.5f, channels));
        source.loop = true;
        source.Play();
        return source;
    }

    static constexpr float kNear = 0.01f;
    Engine engine;
    Audio& audio = Audio::Get();
};

TEST_F(AudioMix, VolumesMultiplyAndEverySwitchSilences) {
    for (const int channels : {1, 2}) {
        auto& source = Hum(channels);
        // A volume above 1 counts as 1, so the level stays that of the tone.
        source.volume = 30;
        EXPECT_NEAR(Level(), 1, kNear) << channels;
        source.volume = audio.volume = 0.5f;
        EXPECT_NEAR(Level(), 0.25f, kNear);
        audio.volume = 1;
        for (bool* silencer : {&source.mute, &audio.paused}) {
            *silencer = true;
            EXPECT_NEAR(Level(), 0, kNear);
            *silencer = false;
            EXPECT_NEAR(Level(), 0.5f, kNear);
        }
        // Without this the first source would still sound during the stereo pass.
        source.GetNode().Destroy();
        EXPECT_NEAR(Level(), 0, kNear);
    }
}

TEST_F(AudioMix, ASnapshotBlendsOnlyItsOwnGroupsLevel) {
    auto& source = Hum();
    source.group = MixerGroup::Music;
    // The levels are decibels and blend as such: half way to -40 is -20, a gain of 0.1. A blend of
    // the gains themselves would stand near 0.5.
    audio.mixer.BlendTo({0, 0, 0, -40}, 1);
    engine.RunFrames(30);
    EXPECT_NEAR(audio.mixer.Gain(MixerGroup::Music), 0.1f, 0.001f);
    EXPECT_LT(Level(), 0.1f);
    source.group = MixerGroup::Crowd;
    EXPECT_NEAR(Level(), 1, kNear);
    source.group = MixerGroup::Music;
    audio.mixer.BlendTo(*audio.mixer.FindSnapshot("Default"), 0);
    EXPECT_NEAR(Level(), 1, kNear);
}

TEST_F(AudioMix, APlacedSoundFadesWithDistanceAndComesFromItsSide) {
    Node& ears = CreateNode("Ears");
    ears.Add<AudioListener>();
    ears.SetPosition({0, 0, -4});
    auto& source = Hum();
    EXPECT_NEAR(Level(), 1, kNear);
    source.spatialBlend = 1;
    // At a distance of 4 the level is 1/4. Before, with a spatial blend of 0, the distance had no
    // effect.
    EXPECT_NEAR(Level(), 0.25f, kNear);

    ears.SetRotation(FromEuler(0, -90, 0));
    const Vec2 turnedLeft = Listen();
    EXPECT_GT(turnedLeft[kRightEar], 2 * turnedLeft[kLeftEar]);
    ears.Destroy();
    // With no listener left, even a placed sound plays at its full level.
    EXPECT_NEAR(Level(), 1, kNear);
}

TEST_F(AudioMix, ASoundAtAPointCleansUpAndEchoesOnlyInsideAZone) {
    Node& zone = CreateNode("Zone");
    zone.Add<ReverbZone>();
    // The pass outside the zone comes first, so no echo from the other pass can leak into it.
    for (const bool inside : {false, true}) {
        zone.SetPosition({inside ? 5 : 50, 0, 0});
        PlayClipAtPoint(Tone(0.2f), Vec3(0));
        EXPECT_GT(Level(), 0.5f);
        // Together with the six frames of Level this makes 16, past the 12 that the tone lasts.
        // The source must have removed itself by now, and what is still heard is echo.
        engine.RunFrames(10);
        EXPECT_EQ(FindComponent<AudioSource>(), nullptr);
        EXPECT_EQ(Level() > kNear, inside);
    }
}

TEST_F(AudioMix, MoreSoundsThanChannelsNeitherClipNorUseTheChannelsUp) {
    auto& source = AddSource(nullptr);
    const AudioClipRef tone = Tone(0.25f);
    for (int i = 0; i < 100; ++i) source.PlayOneShot(tone);
    EXPECT_EQ(FramesUntilDone(source), 15);

    // A clipped tone is a square wave; a limited one is a sine, over 0.707 half the time.
    const Waveform mix = audio.TakeRecording();
    const auto loud = std::ranges::count_if(
        mix.samples, [](int sample) { return std::abs(sample) > 0.707f * kFullScale; });
    EXPECT_LT(loud, 0.55 * mix.samples.size());
    EXPECT_GT(loud, 0);

    // Four seconds let the limiter recover before a new sound has to find a channel and reach its
    // normal level.
    engine.RunFrames(240);
    Hum();
    EXPECT_NEAR(Level(), 1, 0.1f);
}

}  // namespace
}  // namespace dravelin
