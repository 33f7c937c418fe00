#pragma once

#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "support/staged_match.h"

namespace dravelin {

/// A match whose rules rest, so that the ball and the figures do only what the test tells them.
struct QuietPitch : testing::Test {
    void Launch(Vec3 from, Vec3 velocity) {
        ball.Reset(from.x, from.y, from.z);
        game.ResetGoals();
        driver.RunFrames();
        ball.Reset(from.x, from.y, from.z);
        ball.SetAcceleration(velocity.x, velocity.y, velocity.z);
    }

    GameDriver driver;
    Game& game = StageMatch(driver);
    Ball& ball = *game.ball;
};

}  // namespace dravelin
