/*
 * Builds a small canvas of its own to check that the driver's tap respects what covers a widget
 * and finds targets by text or by node name.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

TEST(GameDriver, TapsOnlyWhatAPlayerCouldReach) {
    GameDriver game;
    Node& canvas = Canvas::Create("Test", 10'000).GetNode();
    canvas.KeepAcrossScenes();
    Node& face = AddWidget<Image>(canvas, "Face").GetNode();
    AddWidget<Text>(face, "Label").SetText("PRESS ME");
    int clicks = 0;
    face.Add<Button>().onClick.Subscribe(canvas, [&] { ++clicks; });

    Node& cover = AddWidget<Image>(canvas, "Cover").GetNode();
    EXPECT_THROW(game.Tap("PRESS ME"), std::runtime_error);
    // Still in place when the next tap begins, so that tap has to wait until the cover is gone.
    cover.After(1, [&] { cover.Destroy(); });
    game.Tap("PRESS ME");
    game.Tap("Face");
    // The label and its parent lead to the same button; the refused tap adds nothing.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace dravelin
