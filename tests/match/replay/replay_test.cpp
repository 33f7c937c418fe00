/*
 * Checks recording and playback at two levels. The recorder is first driven by hand with a single
 * node whose x is its frame number, so a position tells which frame is shown. Whole matches then
 * go through the replay, once opened from the HUD and once started by a goal, to see that live
 * play resumes unchanged and that the goal is shown at the right speeds.
 */
#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/character/animated_character.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/replay/menu_record.h"
#include "match/replay/recorder.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

// Gathers what a replay could disturb into one list that compares with ==. Time and the ball's
// holder share a vector, with 0 as padding.
std::vector<Vec3> LiveState(const Game& game) {
    std::vector<Vec3> state{game.ball->Position(), game.ball->Velocity(),
                            game.ball->rigid->AngularVelocity(), Vec3(game.time, game.hasBall, 0)};
    for (const Stick* figure : game.stick) {
        state.insert(state.end(), {figure->pos3d, figure->runTo, figure->HeadPosition(),
                                   figure->RightFootPosition(),
                                   figure->animatedCharacter->bodyPelvis->Velocity()});
    }
    return state;
}

TEST(Recorder, KeepsTheNewestFramesAndNeverShowsOneThatWasNotRecorded) {
    struct Case {
        int recorded, first, last;
    };
    // After 450 recordings, rewinding lands on 150, so frames 0 to 149 have been dropped. Seeking
    // far past the end stops at 448 there, but at 9, the newest, after 10 recordings.
    for (auto c : {Case{0, -1, -1}, {10, 0, 9}, {450, 150, 448}}) {
        Engine engine;
        Recorder& recorder = CreateNode("Recorder").Add<Recorder>();
        Node& node = CreateNode("Node");
        recorder.AddObject(node, RecordObject::RecordDefaults);
        for (int frame = 0; frame < c.recorded; ++frame) {
            node.SetPosition({frame, 0, 0});
            recorder.Record(0, kFrameSeconds);
            recorder.RecordNextFrame();
        }
        // No recorded frame has x = -1, so with nothing recorded it must still be there after
        // rewinding and seeking.
        node.SetPosition({-1, 0, 0});
        recorder.PlaybackNormalize();
        recorder.PlaybackRewind();
        EXPECT_EQ(node.Position().x, c.first) << c.recorded;
        recorder.PlaybackSeek(999);
        EXPECT_EQ(node.Position().x, c.last) << c.recorded;
        EXPECT_TRUE(recorder.PlaybackNext(false));
    }
}

TEST(Replay, LivePlayGoesOnFromExactlyTheStateThatItLeft) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver, {.humans = 0});
    driver.RunSeconds(6);
    // A limp figure and a ball in flight are both in motion when the replay opens, which makes
    // their state harder to bring back than that of a quiet scene.
    game.stick[5]->doFaint();
    game.ball->PassHigh(0, 0, 1);
    game.hasBall = kNobody;
    driver.RunFrames(10);
    const auto before = LiveState(game);

    game.hud->OnRecordClicked();
    driver.RunSeconds(0.5f);
    game.hud->menuRecord->Play();
    driver.RunSeconds(2);
    // Proves that playback really moved things; otherwise the equality after closing would say
    // nothing.
    EXPECT_NE(LiveState(game), before);
    game.hud->menuRecord->OnCloseClicked();

    EXPECT_EQ(LiveState(game), before);
    EXPECT_TRUE(game.stick[5]->animatedCharacter->isRagdoll);
}

TEST(Replay, OfAGoalAlternatesFullAndHalfSpeedFromChangingCamerasAtTheRightEnd) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver);
    driver.RunSeconds(3);
    game.ball->Reset(-55.5f, 1, 0);
    game.hasBall = game.getBall = kNobody;
    ASSERT_TRUE(driver.RunUntil([&] { return IsSet(game.replay); }, 1000));

    const Camera* previous = nullptr;
    // The middle run takes twice the frames because it shows the goal at half speed.
    for (const int expectedFrames : {240, 480, 240}) {
        const int run = game.replayCount;
        const Camera* camera = Camera::OnScreen().at(0);
        // The exchange stores this run's camera and hands back the one before, so neighbouring
        // runs are compared; the first is compared with null.
        EXPECT_NE(std::exchange(previous, camera), camera);
        EXPECT_LT(camera->GetNode().Position().x, 0);

        const auto began = Time::Frame();
        ASSERT_TRUE(driver.RunUntil([&] { return game.replayCount > run; }));
        EXPECT_NEAR(Time::Frame() - began, expectedFrames, 6) << "run " << run;
    }
}

}  // namespace
}  // namespace dravelin
