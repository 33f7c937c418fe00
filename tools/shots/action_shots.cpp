/*
 * Films short pieces of play and lays the frames out on contact sheets. Each shot stages a match,
 * points the camera, places the ball or a figure by hand, starts the action and then films at a
 * fixed spacing in frames. FilmAction is the common form for a single figure; the net and the fall
 * have their own staging.
 */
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
    // Lets the ball travel first, so that filming starts close to the moment it meets the net.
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

/// Twelve pictures of a figure on the lawn, with the leaps that the match adds to its clip.
Shot FilmAction(const std::string& name, int framesApart, std::function<void(Stick&)> begin) {
    return {
        "action-" + name, [=](GameDriver& driver) {
            Game& game = StageMatch(driver);
            Stick& figure = *game.stick[9];
            PlaceFigure(game, figure.KI, {0, 0, -20});
            game.ball->Reset(20, Game::BALL_R, -20);
            WatchFrom({2, 6, -36}, {2, 2.4f, -20}, 34);
            driver.RunSeconds(0.5f);
            figure.runTo.x = 6;
            begin(figure);
            std::vector<Picture> film = driver.Film(12, framesApart);
            for (Picture& picture : film) {
                const Vec2 size(picture.size);
                // Keeps the middle half of the width and the height from 15 to 80 percent: of 800
                // by 600 pixels, x from 200 to 600 and y from 90 to 480.
                picture = Cropped(picture, {size * Vec2(0.25f, 0.15f), size * Vec2(0.75f, 0.8f)});
            }
            return ContactSheet(film, 6);
        }};
}

}  // namespace

Shots ActionShots() {
    return {
        {"action-net", FilmBulgingNet},
        {"action-fall", FilmFall},
        FilmAction("kick", 3, [](Stick& figure) { figure.doKick(false, false); }),
        FilmAction("header", 4, [](Stick& figure) { figure.doKick(true, false); }),
        FilmAction("overhead", 6, [](Stick& figure) { figure.doKick(true, true); }),
        FilmAction("slide", 4, [](Stick& figure) { figure.doSlide(); }),
        FilmAction("dive", 5, [](Stick& figure) { figure.doGoalJump(2); }),
        FilmAction("trip", 6,
                   [](Stick& figure) {
                       // A trip can come out in more than one variant, so it is reset and tried
                       // again until variant 1 comes up. The film then shows the same fall every
                       // time.
                       while (figure.trip != 1) {
                           figure.resetStats();
                           figure.doTrip(true);
                       }
                   }),
    };
}

}  // namespace dravelin
