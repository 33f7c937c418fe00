// How a figure with nothing else to do gets to its target.

#include "match/ball/ball.h"
#include "match/figure/motion.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

namespace dravelin {
namespace {

struct Gait {
    AnimationState state;
    /// Units for each sixtieth of a second, at a `speedAttribute` of 1.
    float speed;
};

constexpr Gait kWalk{AnimationState::Walk, 0.1f};
constexpr Gait kJogBackward{AnimationState::JogBackward, 0.15f};
constexpr Gait kRun{AnimationState::Run, 0.2f};
constexpr Gait kSprint{AnimationState::Run, 0.25f};

constexpr float kOnTarget = 0.3f;

// One who runs straight away from the ball keeps an eye on it.
bool IsBackingOff(const Stick& figure) {
    const Game& game = *figure.game;
    if (game.hasBall == figure.KI || figure.isSprinting) return false;
    if (game.end || !game.isGameRunningCached) return false;

    const Vec3 toBall = figure.ball->Position() - figure.pos3d;
    if (std::abs(figure.runDir.x) <= 0.9f || SignOf(figure.runDir.x) == SignOf(toBall.x)) {
        return false;
    }
    return figure.role() == Role::Referee ||
           (std::abs(toBall.x) > 2 * Game::BLOCKX && std::abs(toBall.z) < 2 * Game::BLOCKZ);
}

}  // namespace

void Stick::RunToTarget() {
    HeadForTarget(*this);
    pos3d.y = std::max(0.0f, SettledHeight(*this));
    const float remaining = game->distToRunTo(*this);
    if (remaining <= kOnTarget || dontMove) {
        doStand();
        curSpeed = 0;
        return;
    }

    const bool walks = dontRun && !dontWalk;
    backwards = !walks && IsBackingOff(*this);
    const Gait gait = walks ? kWalk : backwards ? kJogBackward : isSprinting ? kSprint : kRun;
    if (!IsAnimationRunning(gait.state)) animationState = AnimationState::None;
    SetAnimationState(gait.state);

    curSpeed = (gait.speed * speedAttribute + 4 * curSpeed) / 5;
    MoveOn(*this, curSpeed * Game::deltaTimeFactor());
    if (curSpeed > remaining) pos3d = runTo;
    doRun();
}

}  // namespace dravelin
