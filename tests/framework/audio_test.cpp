/*
 * Checks muting, music fades, clicks and loudness by distance on an engine whose frames the tests
 * run by hand. Sound is judged by volumes, playing flags and reported plays, and effects that take
 * time are read only after frames have run.
 */
#include "framework/audio/audio.h"

#include "framework/audio/source_distance.h"
#include "framework_test_base.h"
#include "platform/audio/audio.h"

namespace dravelin {
namespace {

class Sound : public FrameworkTest {
protected:
    static GameEngineAudio& Manager() { return *GameEngineAudio::Instance(); }
};

TEST_F(Sound, MutingKeepsTheMusicRunningAndLastsIntoTheNextRun) {
    Manager().audioSourceBackground->SetClip(LoadAudioClip("music/Menu"));
    Manager().PlayBackgroundMusic();
    Manager().SetMuteAllAudio(true);
    EXPECT_EQ(Audio::Get().volume, 0);
    EXPECT_TRUE(Manager().IsBackgroundMusicPlaying());

    // Nothing mutes again after the restart, so the volume of 0 must come from a kept setting.
    Restart();
    Manager().audioSourceBackground->SetClip(LoadAudioClip("music/Menu"));
    EXPECT_EQ(Audio::Get().volume, 0);
    Manager().SetMuteAllAudio(false);
    Manager().SetMuteMusic(true);
    Manager().PlayBackgroundMusic();
    EXPECT_FALSE(Manager().IsBackgroundMusicPlaying());
}

TEST_F(Sound, AFadeStopsExactlyAtItsTargetOrWhenTheVolumeIsSet) {
    Manager().SetBackGroundMusicVolume(0.5f, 2);
    engine->RunFrames(15);
    EXPECT_NEAR(Manager().GetBackGroundMusicVolume(), 0.75f, 0.001f);
    // These make 31 frames, one past twice the 15 that reached 0.75, and the exact comparison
    // rules out overshoot.
    engine->RunFrames(16);
    EXPECT_EQ(Manager().GetBackGroundMusicVolume(), 0.5f);

    Manager().SetBackGroundMusicVolume(1, 2);
    engine->RunFrames(5);
    Manager().SetBackGroundMusicVolume(0.1f, 0);
    // Gives the interrupted fade towards 1 a chance to move the volume, if it were still running.
    engine->RunFrames(5);
    EXPECT_EQ(Manager().GetBackGroundMusicVolume(), 0.1f);
}

TEST_F(Sound, AClickComesAFrameLaterOrAtOnceAtTheListener) {
    Node& ears = CreateNode("Ears");
    ears.SetPosition({1, 2, 3});
    ears.Add<AudioListener>();
    ears.Add<GameEngineAudioSetAudioListener>();
    std::vector<const AudioSource*> sources;
    Audio::Get().onPlayed.Subscribe(ears, [&](const AudioSource& source, const AudioClip&, float) {
        sources.push_back(&source);
    });
    Time::SetScale(0);

    Manager().Click(false);
    Manager().Click(true);
    // The one source so far belongs to Click(true), though it was called second.
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->GetNode().Position(), ears.Position());
    engine->RunFrame();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[1], Manager().audioSourceUI.Get());
}

TEST_F(Sound, ADistantSourceFadesEvenly) {
    Node& camera = CreateNode("Camera");
    camera.Add<Camera>().isMain = true;
    AudioSource& source = CreateNode("Drums").Add<AudioSource>();
    auto& rule = source.GetNode().Add<GameEngineAudioSourceDistance>();
    rule.useMainCameraAsTarget = true;
    rule.minDistance = 10;
    rule.maxDistance = 30;
    rule.volume = 0.8f;
    // Between the bounds the volume falls in a straight line: at 20 it is 0.8 * (30 - 20) / (30 -
    // 10) = 0.4.
    for (auto [distance, volume] : {std::pair{5.0f, 0.8f}, {20.0f, 0.4f}, {40.0f, 0.0f}}) {
        camera.SetPosition({distance, 0, 0});
        engine->RunFrame();
        EXPECT_FLOAT_EQ(source.volume, volume);
    }
}

}  // namespace
}  // namespace dravelin
