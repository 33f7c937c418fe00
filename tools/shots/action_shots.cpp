#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "shots.h"
#include "support/staged_match.h"

namespace dravelin {
namespace {

Picture FilmBulgingNet(GameDriver& driver) {
    Ball& ball = *StageMatch(driver).ball;
    WatchFrom({56, 6.5f, -16}, {55.3f, 1.5f, -1}, 24);
    ball.Reset(44, Game::BALL_R, 2);
    ball.ShotTo(54, -0.5f, 1.2f, false, false);
    driver.RunFrames(17);
    return ContactSheet(driver.Film(9, 3), 3);
}

Picture FilmFall(GameDriver& driver) {
    Game& game = StageMatch(driver);
    WatchFrom({3, 7, -24}, {3, 4, 0}, 26);
    PlaceFigure(game, 9, {-1, 0, 0});
    game.ball->Reset(-6, 2, 0);
    driver.RunSeconds(0.3f);
    game.ball->SetAcceleration(40, 0, 0);
    game.stick[9]->doFaint();
    return ContactSheet(driver.Film(20, 8), 5, 0.33f);
}

}  // namespace

Shots ActionShots() { return {{"action-net", FilmBulgingNet}, {"action-fall", FilmFall}}; }

}  // namespace dravelin
