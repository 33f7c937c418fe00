/*
 * Freezes a match for a test and adds a camera to look at it. `StageMatch` lets open play begin
 * first, then disables the game, places the ball and the figures, and runs half a second more in
 * that state.
 */
#include "support/staged_match.h"

#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace dravelin {

Game& StageMatch(GameDriver& driver, const MatchSetup& setup) {
    Game& game = StartOpenPlay(driver, setup);
    game.SetEnabled(false);
    game.isGameRunningCached = true;
    game.mainCamera->SetEnabled(false);
    game.hasBall = game.hadBall = game.getBall = game.passTarget = kNobody;
    game.ball->Reset(0, Game::BALL_R, 0);
    for (Stick* figure : game.stick) {
        PlaceFigure(game, figure->KI, figure->basePos);
        figure->dontRun = figure->dontWalk = figure->isSprinting = false;
    }
    driver.RunSeconds(0.5f);
    return game;
}

void WatchFrom(Vec3 eye, Vec3 target, float fieldOfView) {
    // Each call adds another node with a camera of the same order; none is removed here.
    Node& node = CreateNode("Watcher");
    node.SetPosition(eye);
    node.LookAt(target);
    auto& camera = node.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.order = 100;
}

}  // namespace dravelin
