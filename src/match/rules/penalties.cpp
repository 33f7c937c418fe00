// A penalty once it is struck: the save, and in a shoot-out the verdict and the next kick.

#include "framework/core/defs.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "match/rules/shootout.h"

namespace dravelin {
namespace {

bool TryToSave(const Game& game, const Stick& keeper) {
    Ball& ball = *game.ball;
    const Vec3 gap = glm::abs(ball.Position() - keeper.pos3d);
    if (gap.x >= 0.48f || gap.z >= 1.5f) return false;
    // Only a ball still heading outwards is turned, keeping a fifth of its `accX`: 10 becomes -2.
    // Later calls find it coming back and leave it alone, though they still report a save.
    if (SameSide(ball.x(), ball.accX())) ball.SetAccX(-0.2f * ball.accX());
    if (game.chearer == kNobody) {
        Game::PlayRecordableAudioClip(ball.audioClipBallStop, ball.Position(),
                                      Defs::kVolumeBallStop);
    }
    return true;
}

bool HasKickRunItsCourse(const Game& game) {
    return game.ball->flyTime >= 1 || IsSet(game.goal) || IsSet(game.out_) ||
           game.ball->x() > Game::HALFX + Game::BALL_R;
}

void MarkShootoutKick(Game& game, const Stick& keeper) {
    const bool scored = IsSet(game.goal);
    if (!scored) {
        game.PlayCrowd(game.audioClipCrowdGoal);
        game.out_ = Out::PenaltyMiss;
    }
    game.hud->SetPenaltyResult(Index(game.penalty), scored, ShootoutRound(game.shootout));
    // A set `chearer` stops HandlePenalty from marking the same kick twice; PreparePenalty clears
    // it again through EndStoppage.
    game.chearer = scored ? game.lastShot : keeper.KI;
    game.timer = 0;
    if (!IsKeeper(*game.stick[game.chearer])) game.RunToBase(game.chearer, false);
}

}  // namespace

// Waits until `penaltyStep` has reached 2. In play, a save, a post or a flight time of 1 ends the
// penalty. In a shoot-out the verdict comes first, and the next kick is set up once the flight
// time passes 2.8.
void Game::HandlePenalty() {
    if (!IsSet(penalty) || penaltyStep < 2) return;
    ++penaltyStep;
    const Stick& keeper = *stick[KeeperOf(Opponent(penalty))];
    const bool saved = TryToSave(*this, keeper);

    if (!shootout) {
        if (!saved && !ball->hitPole && ball->flyTime < 1) return;
        joypad->Reset();
        penalty = Team::NotSet;
        return;
    }
    if (chearer == kNobody && (saved || HasKickRunItsCourse(*this)))
        MarkShootoutKick(*this, keeper);
    if (ball->flyTime > 2.8f) {
        ++shootout;
        // PreparePenalty gives odd periods to team 1, so this step passes the kick to the other
        // side.
        ++period;
        PreparePenalty();
    }
}

}  // namespace dravelin
