#include "shot_tally.h"

#include <cmath>

#include "data/profile/game_profile.h"
#include "data/profile/match_result.h"
#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

/// Long enough for any shot to reach the line or be stopped.
constexpr int kFlightFrames = 4 * 60;

/// Whether the ball, flying from where it is now without a touch, would cross the goal line that
/// `sign` names between the posts and under the bar. It may bounce on the way: then it comes in
/// lower, and only its line counts.
bool IsOnTarget(Vec3 place, Vec3 velocity, float sign, float gravity) {
    const float towards = velocity.x * sign;
    const float ahead = Game::HALFX - place.x * sign;
    if (ahead <= 0) return std::abs(place.z) < Game::GOALZ && place.y < Game::GOALY;
    if (towards <= 0) return false;
    const float seconds = ahead / towards;
    const float z = place.z + velocity.z * seconds;
    const float y = place.y + velocity.y * seconds + 0.5f * gravity * seconds * seconds;
    return std::abs(z) < Game::GOALZ - Game::BALL_R && y < Game::GOALY - Game::BALL_R;
}

}  // namespace

ShotTally::Shot ShotTally::Launched(const Game& game, int team) {
    const Team side = team == 1 ? Team::Team1 : Team::Team2;
    const float goalX = Game::HALFX * game.AttackSign(side);
    const Ball& ball = *game.ball;
    const Vec3 from = ball.Position(), velocity = ball.Velocity();
    Shot shot{.team = team};
    const float ahead = std::abs(goalX - from.x);
    shot.range = std::hypot(ahead, from.z);
    shot.angle = std::atan2(std::abs(from.z), ahead) * 180 / kPi;
    const float towards = velocity.x * game.AttackSign(side);
    shot.lineZ = towards > 0 ? from.z + velocity.z * ahead / towards : 99;
    const Stick& keeper =
        *game.stick[Game::KeeperOf(side == Team::Team1 ? Team::Team2 : Team::Team1)];
    shot.keeperGap = std::abs(keeper.pos3d.z - shot.lineZ);
    shot.keeperOut = std::abs(goalX - keeper.pos3d.x);
    shot.speed = glm::length(velocity);
    shot.power = std::hypot(velocity.x, velocity.z) / 30;
    shot.keeperDelay = game.goalieDelay;
    return shot;
}

void ShotTally::Settle(bool onTarget) {
    log.back().onTarget = log.back().onTarget || onTarget;
    if (onTarget && !flight_->counted) ++onGoal[flight_->team];
    flight_->counted = flight_->counted || onTarget;
    flight_->settled = true;
}

void ShotTally::Watch(const Game& game) {
    const MatchResult& result = game.pp->matchResults;
    for (const int team : {1, 2}) {
        // A goal soon after the side's last shot, touched on the way or not.
        const bool fresh = flight_ && flight_->frames <= kFlightFrames;
        if (result.score[team] > scored_[team] && fresh && flight_->team == team) {
            Settle(true);
            log.back().end = "goal";
        }
        scored_[team] = result.score[team];
        // The match counts a shot the moment the ball leaves the shooter's foot, and a rebound
        // may follow within the same frames.
        if (result.shotsOnGoal[team] > launched_[team]) {
            if (flight_ && !flight_->settled) {
                Settle(flight_->onTarget);
                log.back().end = "again";
            }
            shots[team] += result.shotsOnGoal[team] - launched_[team];
            flight_ = Flight{team};
            log.push_back(Launched(game, team));
        }
        launched_[team] = result.shotsOnGoal[team];
    }
    if (!flight_ || flight_->settled) {
        if (flight_) ++flight_->frames;
        return;
    }

    const Ball& ball = *game.ball;
    const float sign = game.AttackSign(flight_->team == 1 ? Team::Team1 : Team::Team2);
    const Vec3 place = ball.Position();
    const bool touched = game.hasBall != kNobody || ball.fixedPos != Vec3(0);
    const bool out = std::abs(place.x) >= Game::HALFX || std::abs(place.z) >= Game::HALFZ;
    if (touched || ++flight_->frames > kFlightFrames) {
        // A keeper's hands or a defender's leg: it counts as it was flying just before.
        Settle(flight_->onTarget);
        const int by = game.hasBall != kNobody ? game.hasBall : game.lastTouch;
        const int keeper = Game::KeeperOf(flight_->team == 1 ? Team::Team2 : Team::Team1);
        log.back().end = !touched ? "died" : by == keeper ? "keeper" : "blocked";
    } else if (out) {
        Settle(IsOnTarget(place, ball.Velocity(), sign, 0));
        log.back().end = "off";
    } else {
        const float gravity = Engine::Get<PhysicsWorld>().Gravity().y;
        flight_->onTarget = IsOnTarget(place, ball.Velocity(), sign, gravity);
    }
}

}  // namespace dravelin
