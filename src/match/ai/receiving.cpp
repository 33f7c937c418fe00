// How the expected receiver meets the ball: a field player's first touch, and a keeper's save.

#include "data/profile/game_profile.h"
#include "match/ai/play.h"

namespace dravelin {
namespace {

// How hard a point of the ball's flight is to get to.
float Effort(const Game& game, const Stick& receiver, Vec3 point) {
    // The surcharge for a high point exceeds the 1.5 that FindSavePoint accepts, so a ball above 3
    // is not a save point until it crosses the goal line.
    return game.distToPos(receiver, point) + (point.y > 3 ? 6 : 0);
}

// Keepers

// The last step of the preview before the ball reaches the keeper or the goal line; -1 for none.
int FindSavePoint(const Game& game, const Stick& keeper) {
    for (int step = 0; step < Ball::PREV_STEPS; step += kPreviewStride) {
        const Vec3 point = game.ball->preview[step];
        // Steps back by one to meet the ball just before that point: a match at step 15 gives 14.
        // A match at step 0 gives -1, the same as none.
        if (Effort(game, keeper, point) < 1.5f || std::abs(point.x) > Game::HALFX) return step - 1;
    }
    return -1;
}

void MoveToSave(Game& game, Stick& keeper) {
    constexpr int kDiveSteps = 20;
    // The delay runs down on each call, even while there is no ball to save.
    game.goalieDelay -= Game::deltaTime();
    const int step = FindSavePoint(game, keeper);
    if (step < 0 || game.goalieDelay > 0 || keeper.goaljump) return;

    const Vec3 point = game.ball->preview[step];
    keeper.runTo = OnGround(std::clamp(point.x, -52.8f, 52.8f), std::clamp(point.z, -6.0f, 6.0f));
    keeper.dontWalk = true;
    // With a third of a second or more to go he only runs, and the dive waits for a later call.
    if (step >= kDiveSteps) return;

    const bool readsFlight =
        Chance(0.5f + 0.2f * game.calculatedDifficultyLevel + 0.3f * keeper.goaltendingAttribute);
    // A keeper who misreads the flight jumps for the ball's present height. At difficulty 1 with
    // an attribute of 0.5 he reads it with a chance of 0.5 + 0.2 + 0.15 = 0.85.
    const float height = readsFlight ? point.y : game.ball->y();
    keeper.doGoalJump(std::min(height * Draw(0.8f, 1.2f), 0.75f * Game::GOALY));
}

bool Reaches(const Game& game, const Stick& keeper) {
    const float height = game.ball->y();
    if (game.distToBall(keeper) >= kReach || height >= 1.2f * Game::GOALY) return false;
    // Closeness is enough while he stands or has barely left the ground. Later in the jump one
    // hand must be near the ball's height.
    if (!keeper.goaljump || keeper.timer <= 0.1f) return true;
    return std::abs(keeper.LeftHandPosition().y - height) < 0.72f ||
           std::abs(keeper.RightHandPosition().y - height) < 0.72f;
}

bool Holds(const Ball& ball, const Stick& keeper) {
    // Reaches accepts balls up to 1.2 times this height, so those from the bar upwards can only be
    // parried.
    if (ball.y() >= Game::GOALY) return false;
    return ball.speed < 35 || Chance(0.5f * keeper.goaltendingAttribute);
}

float Sideways(const Ball& ball, float speedX) {
    // The ball is sent away from the middle on the side where it already is. At z above 0 and a
    // speedX of -30, the result is 13 to 17.
    return Draw(-2, 2) + SignOf(ball.z()) * std::abs(0.5f * speedX);
}

Vec3 BeatAway(const Ball& ball) {
    Vec3 v = ball.Velocity();
    // The factor lies between -0.45 and -0.05, so the ball comes back out. The sideways speed
    // below is taken from this reduced value.
    v.x *= Draw(-0.2f, 0.2f) - 0.25f;
    if (Chance(0.5f)) {
        v.z = Sideways(ball, v.x);
        v.y *= 1.2f + Draw(-0.2f, 0.2f);
    } else {
        v.z = Jitter(std::abs(v.x));
        v.y = Draw(-2, 2) - std::abs(v.x);
    }
    return v;
}

Vec3 TipOverBar(const Ball& ball) {
    return {0.2f * ball.accX(), 17 + Draw(0, 2), 0.2f * ball.accZ()};
}

Vec3 TipWide(const Ball& ball) {
    Vec3 v = ball.Velocity();
    // Taken before x is cut, so the full pace of the shot goes sideways.
    v.z = Sideways(ball, v.x);
    v.x *= Draw(-0.2f, 0.2f) + 0.2f;
    return v;
}

// The ball goes on towards the goal, only slower.
Vec3 Fumble(const Ball& ball) {
    const Vec3 v = ball.Velocity();
    if (Chance(0.5f)) {
        // One half of the fumbles keep their vertical direction; the other half, below, are driven
        // down into the ground.
        const float kept = Draw(-0.2f, 0.2f) + 0.25f;
        return {kept * v.x, v.y * (1.2f + Draw(-0.2f, 0.2f)), kept * v.z};
    }
    const float kept = Draw(-0.3f, 0.3f) + 0.5f;
    return {kept * v.x, Draw(-0.2f, 0.2f) - std::abs(kept * v.x), kept * v.z};
}

void Parry(Game& game, Stick& keeper) {
    Ball& ball = *game.ball;
    // With an attribute of 1, 85% are beaten away or tipped over the bar, 12% go wide and 3% are
    // fumbled.
    if (Chance(0.85f * keeper.goaltendingAttribute)) {
        ball.SetVelocity(Chance(0.75f) ? BeatAway(ball) : TipOverBar(ball));
    } else {
        ball.SetVelocity(Chance(0.8f * keeper.goaltendingAttribute) ? TipWide(ball) : Fumble(ball));
    }
    if (!keeper.goaljump && !keeper.receive) keeper.doReceive(false, true);
    // SetBallLoose clears hadBall, so lastTouch is what still names the keeper.
    game.lastTouch = keeper.KI;
    SetBallLoose(game);
}

void KeepGoal(Game& game, Stick& keeper) {
    // Moving comes first, so a dive begun in this call already counts when the reach is tested.
    MoveToSave(game, keeper);
    if (!Reaches(game, keeper)) return;
    if (Holds(*game.ball, keeper)) {
        game.ball->SetVelocity(Vec3(0));
        TakeBall(game, keeper.KI, kNobody);
    } else {
        Parry(game, keeper);
    }
    ForgetButtonsOf(game, keeper.KI);
    PlayStopSound(game);
    RestartCarrierClock(game);
}

// Field players

void RunToMeetBall(const Game& game, Stick& receiver) {
    const Ball& ball = *game.ball;
    int best = 0;
    float lowest = INFINITY;
    for (int step = 0; step < Ball::PREV_STEPS; step += kPreviewStride) {
        const Vec3 way = ball.preview[step] - receiver.pos3d;
        // The ball pulls him towards his own goal, more along the pitch than across it, and fast.
        // Such points cost extra, so he prefers to meet it earlier.
        const bool runsBack = way.x * game.AttackSign(receiver.team) < 0 &&
                              std::abs(way.z) < std::abs(way.x) && ball.speed > 15;
        // Sideways distance weighs heavily: a point 3 to the side costs 30 more, so he favours
        // points level with his own z.
        const float cost =
            Effort(game, receiver, ball.preview[step]) + 10 * std::abs(way.z) + (runsBack ? 6 : 0);
        if (cost < lowest) {
            best = step;
            lowest = cost;
        }
    }
    receiver.runTo = OnGround(ball.preview[best]);
    receiver.dontWalk = best < 20;
}

// The step at which the ball arrives, if that is as soon as the coming action takes; else 0.
int FindArrival(const Game& game, const Stick& receiver) {
    // The longer the action takes, the earlier it must begin. The search runs from that step down
    // to 10, so an arrival found is never mistaken for 0.
    const int actionSteps = game.fallrueck ? 30 : game.header ? 15 : 10;
    for (int step = actionSteps; step > kPreviewStride; step -= kPreviewStride) {
        if (game.distToPos(receiver, game.ball->preview[step]) < kReach) return step;
    }
    return 0;
}

void PrepareFirstTouch(Game& game, Stick& receiver) {
    if (receiver.receive || receiver.kick) return;
    const int arrival = FindArrival(game, receiver);
    const bool jumpsOnRequest = game.header && game.HasCtrl(receiver.KI, true) &&
                                game.joypad->ButtonPushStart(kPassOrShootButton);
    // The player's press starts the jump even when no arrival is in sight. The arrival then stays
    // 0 and stands for the first point of the preview.
    if (arrival == 0 && !jumpsOnRequest) return;

    // A ball below head height turns a planned header into an ordinary touch, so this must come
    // before the choice below.
    if (game.ball->y() < Game::HEADY) game.header = game.fallrueck = false;
    if (game.header) {
        // He becomes the shooter only once his head meets the ball.
        receiver.doKick(true, game.fallrueck);
    } else {
        StartReceiving(receiver, game.ball->preview[arrival].y);
    }
}

void TryToControl(Game& game, const Stick& receiver) {
    Ball& ball = *game.ball;
    if (!receiver.receive || receiver.distanceToBall >= kReach || !IsMeetingBall(game, receiver) ||
        ball.y() >= receiver.HeadPosition().y + Game::HEAD_R) {
        return;
    }
    // A jumping receiver stops the ball dead. Otherwise a tenth of its ground speed bounces back:
    // 20 becomes 2 the other way.
    const float rebound = receiver.jump ? 0 : -0.1f;
    ball.SetVelocity(rebound * OnGround(ball.Velocity()));
    ++game.pp->matchResults.passesCompleted[Index(receiver.team)];
    PlayStopSound(game);
    // hadBall still names the passer here; TakeBall overwrites it with the receiver.
    TakeBall(game, receiver.KI, game.hadBall);
    RestartCarrierClock(game);
}

}  // namespace

void Game::RunReceive(int who) {
    if (IsSet(out_)) return;
    Stick& receiver = *stick[who];
    if (IsKeeper(receiver)) return KeepGoal(*this, receiver);
    // The first touch has to be under way before the ball can be controlled, hence the order of
    // these calls.
    RunToMeetBall(*this, receiver);
    PrepareFirstTouch(*this, receiver);
    TryToControl(*this, receiver);
}

void Game::CheckGoalLine(int who) {
    Stick& keeper = *stick[who];
    // Nothing to do while the ball is in the other half or he is already receiving.
    if (!SameSide(ball->x(), keeper.pos3d.x) || keeper.receive) return;
    for (int step = 0; step < Ball::PREV_STEPS; step += kPreviewStride) {
        const Vec3 point = ball->preview[step];
        if (std::abs(point.x) <= 51 || std::abs(point.z) >= 1.2f * GOALZ || point.y >= GOALY) {
            continue;
        }
        // The ball is there already, and no earlier point is left to run to.
        if (step == 0) return;
        keeper.runTo = OnGround(ball->preview[step - 1]);
        // With a sixth of a second or less to go and nobody expected to get the ball, he becomes
        // the receiver, which lets KeepGoal make the save.
        if (step <= 10 && getBall == kNobody) getBall = who;
        return;
    }
}

}  // namespace dravelin
