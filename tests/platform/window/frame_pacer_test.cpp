#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondUntilAPictureCostsMoreThanFive) {
    struct Case {
        double pictureSeconds;
        int framesInTenSeconds, mostAtOnce;
    };
    for (auto c : {Case{0.001, 600, 1}, {1 / 60.0, 600, 1}, {1 / 25.0, 600, 3}, {0.25, 200, 5}}) {
        FramePacer pacer;
        int frames = 0, most = 0;
        double jitter = 0.002;
        for (double now = 0; now < 10; jitter = -jitter) {
            const FramePacer::Seconds wait = pacer.TimeToWait(60);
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
    }
}

}  // namespace
}  // namespace dravelin
