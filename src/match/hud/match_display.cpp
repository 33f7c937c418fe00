// The match's own share of the head-up display.

#include "data/profile/game_profile.h"
#include "match/hud/hud.h"
#include "match/rules/game.h"

namespace dravelin {
namespace {

// Moves the image from `-range` to `range`, one step a frame. Half a second makes 30 steps; with a
// range of 900 each is 1800 / 31, about 58, so at a factor of 1 the loop ends near 842, one step
// short, and the last placement completes the way. The image is left at `range`, so the next run
// reads the same range.
Task Wipe(float seconds, Handle<Node> image) {
    const float range = std::abs(image->LocalPosition().y);
    const float steps = seconds * 60;
    const float step = range * 2 / (steps + 1);
    image->SetActive(true);
    float y = -range;
    for (float i = 0; i < steps; ++i) {
        y += step * Game::deltaTimeFactor();
        image->SetLocalPosition({0, y, 0});
        co_await NextFrame();
    }
    image->SetLocalPosition({0, range, 0});
    image->SetActive(false);
}

}  // namespace

void Game::ShowPlayerInfo() {
    if (!start || end || closeUpStick != kNobody || foulStick != kNobody || IsSet(replay) ||
        intro) {
        return hud->HidePlayerInfo(true, true);
    }
    // The figure that has the ball comes before the one in `getBall`.
    const int onBall = hadBall != kNobody ? hadBall : getBall;
    const auto onBallFor = [onBall](Team team) {
        return TeamOf(onBall) == team ? onBall : kNobody;
    };
    // In a demo both sides follow the ball, so only the team on it shows a figure; otherwise the
    // left side shows the figure that slot 0 controls.
    const int left = pp->demo ? onBallFor(Team::Team1) : hasCtrl[0];
    const int right = isMultiplayer && !pp->demo ? hasCtrl[1] : onBallFor(Team::Team2);

    const auto figure = [this](int who) { return who == kNobody ? nullptr : stick[who]; };
    hud->HidePlayerInfo(left == kNobody, right == kNobody);
    hud->ShowPlayerInfo(figure(left), figure(right));
}

void Game::SwipeOverScreenBottomToTop(float seconds, Node& image) { Start(Wipe(seconds, image)); }

}  // namespace dravelin
