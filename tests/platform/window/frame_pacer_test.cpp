/*
 * Plays ten simulated seconds of waiting, running frames and drawing through the pacer, without a
 * real clock, and counts frames and pictures.
 */
#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondAtTheWantedPictureRateUntilAPictureCostsMoreThanFive) {
    struct Case {
        double pictureSeconds;
        int picturesPerSecond, framesInTenSeconds, mostAtOnce, picturesInTenSeconds;
    };
    // At 25 pictures a second, 60 / 25 = 2.4 frames fall due per picture, so at most 3 at once. A
    // picture of 0.25 s would need 15 but gets 5, so 40 pictures run just 200 frames and the game
    // slows down.
    for (auto c : {Case{0.001, 60, 600, 1, 600},
                   {1 / 60.0, 60, 600, 1, 600},
                   {1 / 25.0, 60, 600, 3, 250},
                   {0.25, 60, 200, 5, 40},
                   {0.001, 30, 600, 2, 300},
                   {0.001, 20, 600, 3, 200}}) {
        FramePacer pacer;
        int frames = 0, most = 0, pictures = 0;
        // Changes sign after each picture, so costs vary by 2 ms either way.
        double jitter = 0.002;
        for (double now = 0; now < 10; jitter = -jitter, ++pictures) {
            const FramePacer::Seconds wait = pacer.TimeToWait(c.picturesPerSecond);
            pacer.AddTime(wait);
            const int due = pacer.TakeFrames();
            frames += due;
            most = std::max(most, due);
            const double cost = std::max(c.pictureSeconds + jitter, 0.0);
            pacer.AddTime(FramePacer::Seconds(cost));
            now += wait.count() + cost;
        }
        EXPECT_NEAR(frames, c.framesInTenSeconds, 5) << c.pictureSeconds;
        EXPECT_EQ(most, c.mostAtOnce) << c.pictureSeconds;
        EXPECT_NEAR(pictures, c.picturesInTenSeconds, 5) << c.picturesPerSecond;
    }
}

}  // namespace
}  // namespace dravelin
