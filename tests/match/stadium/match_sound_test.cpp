#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/rules/game.h"
#include "match/stadium/helpers/touches.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

struct Cue {
    std::string clip;
    std::int64_t frame;
};

/// The frames in which clips whose names hold `part` began.
std::vector<std::int64_t> FramesOf(const std::vector<Cue>& cues, std::string_view part) {
    std::vector<std::int64_t> frames;
    for (const Cue& cue : cues) {
        if (cue.clip.find(part) != std::string::npos) frames.push_back(cue.frame);
    }
    return frames;
}

// The intro comes out of the players' tunnel: the crowd is muffled and echoes until the camera
// is out, and a ball that rolls in changes nothing.
TEST(MatchSound, TheTunnelIsHeardWhereTheCameraIsAndNotWhereTheBallIs) {
    GameDriver driver;
    Game& game = StartMatch(driver);
    const MoodArea& tunnel = *FindComponent<MoodArea>();
    const AudioMixer& mixer = Engine::Get<Audio>().mixer;
    ASSERT_TRUE(driver.RunUntil([&] { return tunnel.isMoodActive; }, 300)) << "in the tunnel";
    driver.RunSeconds(0.5f);
    EXPECT_EQ(mixer.reverbLevel, 0);
    EXPECT_LT(mixer.Gain(MixerGroup::Crowd), 0.5f);
    ASSERT_TRUE(driver.RunUntil([&] { return !tunnel.isMoodActive; }, 300)) << "out of it";
    driver.RunSeconds(1);
    EXPECT_EQ(mixer.reverbLevel, kSilentDecibels);
    EXPECT_FLOAT_EQ(mixer.Gain(MixerGroup::Crowd), 1);

    Node& ball = game.ball->GetNode();
    for (int frame = 0; frame < 10; ++frame) {
        ball.SetPosition({0, 1, -46});
        driver.RunFrames();
    }
    EXPECT_FALSE(tunnel.isMoodActive) << "the ball in the tunnel";
}

TEST(MatchSound, AGoalSoundsAsItFallsAndAgainInItsReplayAndTheMixNeverClips) {
    GameDriver driver({.prepare = [] { ASSERT_TRUE(Audio::Get().StartRecording()); }});
    std::vector<Cue> cues;
    Owner listening;
    Audio::Get().onPlayed.Subscribe(listening,
                                    [&](const AudioSource&, const AudioClip& clip, float) {
                                        cues.push_back({clip.Name(), Time::Frame()});
                                    });

    Game& game = StartOpenPlay(driver);
    EXPECT_FALSE(FramesOf(cues, "WhistleKickOff").empty());
    driver.RunSeconds(3);
    game.ball->Reset(-55.5f, 1, 0);
    game.hasBall = game.getBall = kNobody;
    ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.goal); }, 1000));
    const std::int64_t scored = Time::Frame();
    ASSERT_TRUE(driver.RunUntil([&] { return game.replayCount > 0; }, 1000));
    const std::int64_t replayed = Time::Frame();
    ASSERT_TRUE(driver.RunUntil([&] { return game.replayCount > 1; }, 1000));

    // The jingle is set off as the net bulges, and again in the replay, which shows the last four
    // seconds: the two before the goal and the two after it.
    const auto jingles = FramesOf(cues, "Goal");
    ASSERT_GE(jingles.size(), 2u);
    EXPECT_EQ(jingles[0], scored);
    const auto echo = std::ranges::find_if(jingles, [&](auto frame) { return frame > replayed; });
    ASSERT_NE(echo, jingles.end());
    EXPECT_NEAR(*echo - replayed, 120, 6);

    const Waveform mix = Audio::Get().TakeRecording();
    EXPECT_GT(mix.Seconds(), 10);
    const auto loudest =
        std::ranges::max(mix.samples, {}, [](std::int16_t s) { return std::abs(s); });
    EXPECT_LT(std::abs(loudest), 32767) << "the mix clips";
    EXPECT_GT(std::abs(loudest), 1000) << "the match is heard";
}

}  // namespace
}  // namespace dravelin
