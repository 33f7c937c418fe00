/*
 * Moves possession of the ball between figures and turns the stick into places to run to. The
 * fields hasBall, hadBall and getBall are written together by TakeBall and LetGo, so a change to
 * one of them has to fit the other two. Steer and Coast work as a pair through joyRunTo, kept per
 * joypad: one stores the stopping point while the stick is held, the other runs the figure out to
 * it.
 */
#include "match/ai/play.h"

#include "data/profile/game_profile.h"
#include "framework/core/defs.h"

namespace dravelin {

void LetGo(Game& game, int player, int receiver) {
    game.getBall = receiver;
    game.hadBall = player;
    game.hasBall = kNobody;
}

// Clearing hadBall as well means that no team counts as attacking, and FollowPlayAlongPitch leaves
// its targets alone.
void SetBallLoose(Game& game) { LetGo(game, kNobody, kNobody); }

void TakeBall(Game& game, int who, int passer) {
    game.hasBall = game.hadBall = who;
    game.getBall = game.lastShot = kNobody;
    game.lastPass = passer;
    // Has to be asked before SetCtrl: a keeper who was steered already keeps obeying the stick.
    const bool steeredBefore = game.CtrlUsed(who);
    game.SetCtrl(who, true);
    if (!steeredBefore) KeepStickForTheLastFigure(game, who);
}

void KeepStickForTheLastFigure(Game& game, int keeper) {
    // A penalty's keeper is the player's before the kick, and dives the way the stick is held.
    if (keeper != Game::KeeperOf(Game::TeamOf(keeper)) || IsSet(game.penalty)) return;
    for (int slot = 0; slot < Joypad::kNeutralSlot; ++slot) {
        if (game.hasCtrl[slot] == keeper && IsSet(game.pp->playersTeam[slot])) {
            game.joypad->HoldOverStick(slot);
        }
    }
}

void RestartCarrierClock(Game& game) { game.timeBall = game.evalRun = 0; }

void HoldBallInHands(Ball& ball, const Stick& holder) {
    const Vec3 hands = (holder.LeftHandPosition() + holder.RightHandPosition()) * 0.5f;
    // The height goes into fixedHeight only. The factor draws the ball slightly towards the middle
    // of the pitch: hands at z 30 put it at 29.4.
    ball.fixedPos = {hands.x, ball.y(), 0.98f * hands.z};
    ball.fixedHeight = hands.y;
}

void PlayStopSound(const Game& game) {
    Game::PlayRecordableAudioClip(game.ball->audioClipBallStop, game.ball->Position(),
                                  Defs::kVolumeBallStop);
}

void ForgetButtonsOf(Game& game, int who) {
    if (game.HasCtrl(who, true)) game.joypad->ButtonReset(kPassOrShootButton, false);
}

bool IsMeetingBall(const Game& game, const Stick& figure) {
    constexpr float kLyingStill = 0.2f;
    return figure.distanceToBall < figure.distanceToBallPrev ||
           (game.ball->speed < kLyingStill && figure.curSpeed == 0);
}

void StartReceiving(Stick& receiver, float ballHeight) {
    receiver.doReceive(ballHeight > 2 * Game::CHESTY, ballHeight > 0.75f * Game::CHESTY);
}

void Steer(Game& game, Stick& figure, float coast) {
    constexpr float kLookAhead = 15;
    const Vec2 here(figure.pos3d.x, figure.pos3d.z);
    const Vec2 joy = game.joypad->joy();
    figure.runTo = OnGround(here.x + kLookAhead * joy.x, here.y + kLookAhead * joy.y);
    game.joyRunTo[game.joypad->currentJoypad] = here + coast * joy;
}

void Coast(Game& game, Stick& figure) {
    const Vec2 stop = game.joyRunTo[game.joypad->currentJoypad];
    // A zero point stands for nothing remembered, so the figure stops where it is.
    if (stop == Vec2(0)) {
        figure.runTo = figure.pos3d;
    } else {
        figure.runTo = OnGround(stop.x, stop.y);
        figure.dontWalk = false;
    }
}

Stick* FindCrossTarget(const Game& game, const Stick& crosser,
                       const std::function<void(const Stick&)>& onCandidate) {
    Stick* best = nullptr;
    for (Stick* mate : game.Slots(crosser.team, 5)) {
        if (mate == &crosser || !mate->active || game.Advance(*mate) <= 36) continue;
        if (best && std::abs(mate->pos3d.z) >= std::abs(best->pos3d.z)) continue;
        best = mate;
        // The last call is for the mate returned, so whatever the callback stores ends up
        // belonging to him.
        onCandidate(*mate);
    }
    return best;
}

Vec2 Scattered(Vec2 target, float error) {
    target.x += Jitter(error);
    target.y += Jitter(error);
    return target;
}

}  // namespace dravelin
