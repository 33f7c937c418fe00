// Whether the ball has crossed a line or hit a post, and what that means.

#include <fmt/core.h>

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/replay/recorder.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/audio/audio_source.h"

namespace dravelin {
namespace {

bool IsInGoalMouth(Vec3 point) {
    return std::abs(point.z) <= Game::GOALZ && point.y <= Game::GOALY;
}

// Both posOverGoalLine and the present position must lie in the mouth, so a ball that is low
// between the posts now, but whose stored point was above GOALY, is no goal.
bool IsInGoal(const Ball& ball) {
    return std::abs(ball.x()) <= Game::HALFX + Game::GOALX && IsInGoalMouth(ball.posOverGoalLine) &&
           IsInGoalMouth(ball.Position());
}

void AnnounceRestart(const Game& game, Team team, int takenSoFar, std::string_view what) {
    PanelOverlay& banner = *game.hud->panelOverlay;
    // A banner already showing stays. The count passed in excludes this restart, so 2 corners so
    // far give "3. CORNER".
    if (banner.Visible() || game.isOnline) return;
    banner.Show(game.DefinitionOf(team), fmt::format("{}. {}", takenSoFar + 1, what), " ", -1);
}

void GiveCorner(Game& game, Team team) {
    game.out_ = team == Team::Team1 ? Out::Corner1 : Out::Corner2;
    AnnounceRestart(game, team, game.pp->matchResults.corners[Index(team)], "CORNER");
}

// After a miss the camera first shows the shooter.
void GiveGoalKick(Game& game, Team team) {
    // Team is the side that gets the kick, in the close-up values too, while closeUpStick is the
    // figure that shot.
    if (game.lastShot == kNobody || game.isOnline) {
        game.out_ = team == Team::Team1 ? Out::Goalkick1 : Out::Goalkick2;
        return;
    }
    game.out_ = team == Team::Team1 ? Out::Closeup1 : Out::Closeup2;
    game.closeUpStick = game.lastShot;
    game.timerCloseUp = 0;
}

// The centre must be a ball's radius past the line, so the whole ball is over.
bool IsOverTouchline(const Ball& ball) { return std::abs(ball.z()) > Game::HALFZ + Game::BALL_R; }

void CheckGoalLines(Game& game) {
    const Ball& ball = *game.ball;
    if (std::abs(ball.x()) <= Game::HALFX + Game::BALL_R) return;
    // The attacker is whoever attacks the end the ball crossed, not whoever touched it last, so an
    // own goal counts for the other side.
    const Team attacker = ball.x() * game.AttackSign(Team::Team1) > 0 ? Team::Team1 : Team::Team2;
    if (IsInGoal(ball)) {
        // In a shootout the end says nothing about who shoots, so the goal goes to the team in
        // penalty.
        game.goal = game.shootout ? game.penalty : attacker;
        game.timerSound = 0;
    } else if (game.shootout || game.isSpace || IsOverTouchline(ball)) {
        // Out over both lines at once is a throw-in, which the touchline gives; a corner or a
        // close-up of the shooter begun here would run on beside it.
        return;
    } else if (Game::TeamOf(game.lastTouch) == attacker) {
        GiveGoalKick(game, Opponent(attacker));
    } else {
        GiveCorner(game, attacker);
    }
}

void CheckTouchlines(Game& game) {
    if (!IsOverTouchline(*game.ball) || game.shootout || game.isSpace) return;
    const Team team = Opponent(Game::TeamOf(game.lastTouch));
    game.out_ = team == Team::Team1 ? Out::Throwin1 : Out::Throwin2;
    AnnounceRestart(game, team, game.pp->matchResults.throwin[Index(team)], "THROW-IN");
    game.PlayRandomCrowdCheer(false);
}

// The players run out, or stop, each in their own way.
void StopPlay(Game& game) {
    game.timer = 0;
    game.outPos = OnGround(game.ball->Position());
    for (Stick* figure : game.stick) {
        figure->dontWalk = false;
        figure->dontRun = Chance(0.5f);
        figure->defend = 0;
        // During a penalty the figures keep their targets; otherwise they run on a little in their
        // present direction, where the y of runDir is the pitch's z.
        if (!IsSet(game.penalty)) {
            const Vec2 way = Game::BLOCKX * figure->runDir;
            figure->runTo = OnGround(figure->pos3d.x + way.x, figure->pos3d.z + way.y);
        }
        // One in ten stops on the spot, which replaces the target set above.
        if (Chance(0.1f)) figure->runTo = figure->pos3d;
    }
}

void CountGoal(Game& game) {
    // Shootout goals are counted apart and leave the match score as it is.
    ++(game.shootout ? game.shootoutGoals[Index(game.goal)] : game.Score(game.goal));
    game.audioSourceGoal->PlayDelayed(0.2f);
    Game::recorder()->RecordAudioClip(game.audioSourceGoal->Clip(), 1, 0);
    if (!game.isShootout && !game.shootout && !game.isOnline) game.audioSourceDance->PlayDelayed(1);
}

void CheckLines(Game& game) {
    // Both line checks derive a team from lastTouch, so it is settled first; figure 0 stands in
    // when nobody has touched the ball.
    if (game.hadBall != kNobody) game.lastTouch = game.hadBall;
    if (game.lastTouch == kNobody) game.lastTouch = 0;
    CheckGoalLines(game);
    CheckTouchlines(game);

    if (IsSet(game.out_) || IsSet(game.goal)) StopPlay(game);
    if (IsSet(game.goal)) CountGoal(game);
    if (game.out_ == Out::Closeup1 || game.out_ == Out::Closeup2) {
        game.PlayCrowd(game.audioClipCrowdAuuu);
    }
}

}  // namespace

void Game::CheckBall() {
    // Once a goal or restart is set the lines are not checked again, so a ball lying in the net
    // for many frames counts once.
    if (!IsSet(goal) && !IsSet(out_) && !IsSet(foul) && !end && !IsSet(throwin)) CheckLines(*this);

    // If CheckLines has just given a goal or an out, play no longer runs and the post is ignored.
    if (ball->hitPole && isGameRunning()) {
        ball->hitPole = false;
        PlayCrowd(audioClipCrowdAuuu);
        // Kept before hadBall is cleared below, or the last touch would be lost. After the rebound
        // the ball belongs to nobody.
        if (hadBall != kNobody) lastTouch = hadBall;
        getBall = hasBall = hadBall = kNobody;
    }
}

}  // namespace dravelin
