/*
 * Pictures of the training match: its kick-off, the lessons that appear in open play, and its end.
 * The shots share one match setup and differ in how they force a situation, by placing the ball
 * and figures or by moving the clock. They press the right arrow key to bring the keyboard into
 * use before the picture is taken.
 */
#include "match/control/tutorial.h"
#include "match/control/tutorial_lessons.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "shots.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

constexpr MatchSetup kTraining{.mode = GameMode::Tutorial, .home = "JLI", .away = "JRK"};

/// The player's figure on the ball at that place, with the keyboard in use.
Shot OnTheBall(std::string name, Vec3 place) {
    // Captures by value, since the place is a parameter that is gone by the time the shot is
    // taken.
    return {std::move(name), [=](GameDriver& driver) {
                Game& game = StartOpenPlay(driver, kTraining);
                driver.Press(Key::Right);
                GiveBall(game, game.hasCtrl[0], place);
                driver.RunSeconds(0.5f);
                return driver.Screenshot();
            }};
}

Picture Kickoff(GameDriver& driver) {
    Game& game = StartMatch(driver, kTraining);
    SkipToKickoff(driver, game);
    driver.Press(Key::Right);
    driver.RunSeconds(0.5f);
    return driver.Screenshot();
}

// A defender of the other side has the ball, and a team-mate stands nearer to it than the
// player's figure.
Picture Switching(GameDriver& driver) {
    Game& game = StartOpenPlay(driver, kTraining);
    driver.Press(Key::Right);
    const TutorialLessons& lessons = *game.tutorial->lessons;
    // Stops as soon as the switching lesson shows, or after 600 frames; in the latter case the
    // picture is still taken, without the lesson.
    for (int frame = 0; frame < 600 && lessons.Showing() != TutorialLessons::Lesson::Switching;
         ++frame) {
        // Play moves everybody on, so the scene is set up again at frames 0, 40, 80 and so on, at
        // most 15 times.
        if (frame % 40 == 0) {
            GiveBall(game, 13, {16, 0, 4});
            PlaceFigure(game, game.hasCtrl[0], {-10, 0, -14});
            // Takes figure 9 when the player already controls 10, so that the team-mate is a
            // different figure. He stands about 6 from the ball's place, the player's figure about
            // 32.
            PlaceFigure(game, game.hasCtrl[0] == 10 ? 9 : 10, {10, 0, 2});
        }
        driver.RunFrames();
    }
    driver.RunSeconds(0.3f);
    return driver.Screenshot();
}

/// From the training's last whistle on, until `until` holds.
Picture AtTheEnd(GameDriver& driver, const std::function<bool(const Game&)>& until) {
    Game& game = StartOpenPlay(driver, kTraining);
    driver.Press(Key::Right);
    // Puts the clock at 45 minutes, so the end comes without playing the training through.
    game.time = 45 * Game::kUnitsPerMinute;
    // Gives up after 3600 frames, and the result is dropped on purpose: the picture is taken
    // whether or not the condition came true.
    std::ignore = driver.RunUntil([&] { return until(game); }, 60 * 60);
    return driver.Screenshot();
}

}  // namespace

Shots TutorialShots() {
    return {
        {"training-kickoff", Kickoff},
        {"training-switching", Switching},
        {"training-over",
         [](GameDriver& driver) {
             return AtTheEnd(driver,
                             [](const Game& game) { return game.endMatch == 3 && game.timer > 3; });
         }},
        {"training-next",
         [](GameDriver& driver) {
             Picture picture = AtTheEnd(driver, [](const Game& game) {
                 return game.tutorial->lessons->EndDialog() != nullptr;
             });
             driver.RunSeconds(2.5f);
             return driver.Screenshot();
         }},
        OnTheBall("training-goal", {44, 0, 0}),
        OnTheBall("training-goal-far", {44, 0, 14}),
        OnTheBall("training-box-far", {36, 0, 20}),
        OnTheBall("training-far-touchline", {10, 0, 27}),
        OnTheBall("training-near-touchline", {10, 0, -27}),
    };
}

}  // namespace dravelin
