#pragma once

#include <functional>

#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

/// What the files of this folder share.
namespace dravelin {

/// Within this distance a figure can play the ball or foul its carrier.
inline constexpr float kReach = 1.2f;
/// Where a well-aimed shot goes: just inside the post.
inline constexpr float kNearPost = 0.9f * Game::GOALZ;
/// The flight preview is searched at every twelfth of a second.
inline constexpr int kPreviewStride = 5;

/// The extra power of a button that was held: `most` after two thirds of a second.
inline float Charge(float heldSeconds, float most) {
    return std::min(heldSeconds / 0.666f * most, most);
}

inline bool IsAtRest(Vec2 joy) { return joy == Vec2(0); }

/// The game has just given the player the keeper, on a catch or a pass to him: the way the stick
/// is held was meant for the figure before, and would carry the keeper out of his area. It steers
/// him once let go or pushed another way.
void KeepStickForTheLastFigure(Game& game, int keeper);
/// The ball has left the player, for `receiver` or for `kNobody`.
void LetGo(Game& game, int player, int receiver);
/// The ball is nobody's, and nobody is expected to get it.
void SetBallLoose(Game& game);
/// The figure is now the carrier, and its team's player steers it.
void TakeBall(Game& game, int who, int passer);
/// Begins the carrier's time on the ball, and has a computer carrier decide at once.
void RestartCarrierClock(Game& game);
void HoldBallInHands(Ball& ball, const Stick& holder);
void PlayStopSound(const Game& game);
/// So that a press made for something else does not play the ball that was just won.
void ForgetButtonsOf(Game& game, int who);
/// The figure and the ball are drawing closer, or both have stopped and never will.
bool IsMeetingBall(const Game& game, const Stick& figure);
/// Jumps as high as the ball asks.
void StartReceiving(Stick& receiver, float ballHeight);

/// Sends the figure where the move stick points, and remembers a point `coast` units ahead at which
/// it stops once the stick is let go.
void Steer(Game& game, Stick& figure, float coast);
/// The stick is at rest: the figure runs out to the remembered point.
void Coast(Game& game, Stick& figure);

/// The team-mate in or near the box who stands most central; null when there is none.
/// `onCandidate` hears of each one who is the best so far.
Stick* FindCrossTarget(const Game& game, const Stick& crosser,
                       const std::function<void(const Stick&)>& onCandidate);

/// Moves `target` by up to `error` along each axis.
Vec2 Scattered(Vec2 target, float error);

}  // namespace dravelin
