#pragma once

#include <gtest/gtest.h>

#include "platform/scene/scene_loader.h"
#include "support/match_driver.h"

namespace dravelin {

/// A match in open play, whose way back to the menus loads an empty scene.
class OpenPlayTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Get<SceneLoader>().Register("Menu", {[] {}});
    }

    /// Presses the key and gives the menus half a second to answer it.
    void PressAndWait(Key key) {
        driver.Press(key);
        driver.RunSeconds(0.5f);
    }

    GameDriver driver;
    Game& game = StartOpenPlay(driver);
};

}  // namespace dravelin
