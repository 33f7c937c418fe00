/*
 * Steps a match frame by frame, comparing the state before and after each frame to count events,
 * and folding all positions into one hash. Two runs can thus be compared by a single number. The
 * first frame with a fault ends the watch.
 */
#include "support/match_watch.h"

#include <bit>

#include <fmt/core.h>

#include "match/ball/ball.h"
#include "match/figure/stick.h"

namespace dravelin {
namespace {

// No break, booking or spell of play without a touch of the ball lasts this long.
constexpr int kStallFrames = 60 * 60;

// Takes the exact bits, so the smallest difference shows. The multiplication makes the order of
// the values count too.
void Mix(std::uint64_t& hash, Vec3 place) {
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(place[axis])) * 0x100000001B3;
    }
}

// Written so that a NaN fails.
bool IsInStadium(Vec3 place) {
    return std::abs(place.x) < 75 && std::abs(place.z) < 100 && place.y > -11 && place.y < 80;
}

std::string Describe(const Game& game, std::string_view what) {
    const Vec3 ball = game.ball->Position();
    return fmt::format(
        "{} in period {}: ball at ({:.1f}, {:.1f}, {:.1f}), carrier {}, receiver {}, out {}, {}",
        what, game.period, ball.x, ball.y, ball.z, game.hasBall, game.getBall,
        static_cast<int>(game.out_), game.isSpecial() ? "set piece" : "open play");
}

}  // namespace

MatchWatch WatchMatch(GameDriver& driver, const Game& game) {
    MatchWatch watch;
    int lastChangeOfCarrier = 0;
    while (!game.endMatch && watch.fault.empty()) {
        // Taken before the frame, so that a foul or goal kick that lasts many frames counts once,
        // when it begins.
        const int carrier = game.hasBall;
        const bool wasFoul = IsSet(game.foul), wasGoalKick = IsSet(game.goalkick);
        driver.RunFrames();
        ++watch.frames;

        if (IsSet(game.foul) && !wasFoul) ++watch.fouls[Index(game.foul)];
        if (IsSet(game.goalkick) && !wasGoalKick) ++watch.goalKicks;
        if (game.hasBall != carrier) lastChangeOfCarrier = watch.frames;
        // The carrier may stay the same for 3600 frames; the next one is a stall. Having no
        // carrier counts as staying the same too.
        if (watch.frames - lastChangeOfCarrier > kStallFrames)
            watch.fault = Describe(game, "stall");

        Mix(watch.stateHash, game.ball->Position());
        if (!IsInStadium(game.ball->Position())) watch.fault = Describe(game, "ball lost");
        for (const Stick* figure : game.stick) {
            Mix(watch.stateHash, figure->pos3d);
            if (!IsInStadium(figure->pos3d)) watch.fault = Describe(game, "figure lost");
        }
    }
    // A fault in the very frame that ends the match still leaves it unfinished.
    watch.finished = watch.fault.empty();
    return watch;
}

}  // namespace dravelin
