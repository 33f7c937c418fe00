// The referee: following play, whistling, and showing cards.

#include "framework/helpers/math.h"
#include "match/ball/ball.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

namespace dravelin {
namespace {

// True once, in the half second after `moment`, to whose end the timer then jumps.
bool Reaches(float& timer, float moment) {
    if (timer <= moment || timer >= moment + 0.5f) return false;
    // With `moment` 2, a timer of 2.1 becomes 2.5, which fails the test above on the next call, so
    // no separate flag is needed.
    timer = moment + 0.5f;
    return true;
}

// Targets are set afresh on each call: a figure 5 away from the culprit along x is sent to 17
// away, and halts where it is once 11.94 away. The culprit is held on the spot.
void MakeRoomAround(const Game& game, const Stick& culprit) {
    for (Stick* figure : game.stick) {
        figure->runTo = figure->pos3d;
        const float aside = figure->runTo.x - culprit.pos3d.x;
        if (figure != &culprit && std::abs(aside) < 11.94f) figure->runTo.x += 12 * SignOf(aside);
    }
}

void ShowCard(Game& game, Stick& culprit) {
    // The count carries over from earlier fouls, so a figure's second card is the red one.
    const bool red = ++culprit.stat_cards >= 2;
    game.referee->doRefShowCard(red);
    if (red) ++game.teamRedCards[Index(culprit.team)];
    game.PlayCrowd(game.audioClipCrowdExcite);
}

void ProtestAtCard(const Game& game, Stick& culprit) {
    culprit.doEmotion(true);
    if (Random().Range(0, 100) >= 26) {
        game.PlayCrowd(game.audioClipCrowdAuuu);
        game.PlayCrowd(game.audioClipCrowdExcite);
    } else {
        game.PlayCrowd(DrawFrom(game.audioClipCrowdWhistle));
    }
    PanelOverlay& banner = *game.hud->panelOverlay;
    if (banner.Visible()) return;
    banner.Show(game.DefinitionOf(game.foul), culprit.stat_cards == 1 ? "YELLOW CARD" : "RED CARD",
                culprit.playerName, -1);
}

// Steps through the booking by `game.timer`: the whistle after 0.5, the card after 2, the protest
// after 4. The last two also need the referee to have arrived, so while he is on his way the timer
// is held at 1.5, short of the card.
void BookCulprit(Game& game) {
    Stick& culprit = *game.stick[game.foulStick];
    Stick& referee = *game.referee;
    if (Reaches(game.timer, 0.5f)) game.PlayWhistle(Whistle::Intervention, 1);
    MakeRoomAround(game, culprit);

    referee.dontRun = false;
    referee.runTo = OnGround(culprit.pos3d.x + 2.4f, culprit.pos3d.z);
    if (game.distToRunTo(referee) > kArrived) {
        // Once the card is out the ceremony goes on, or one foul could earn two.
        if (game.timer < 2.5f) game.timer = std::min(game.timer, 1.5f);
        return;
    }
    culprit.rot3d = 45;
    referee.rot3d = 135;
    if (Reaches(game.timer, 2)) ShowCard(game, culprit);
    if (Reaches(game.timer, 4)) ProtestAtCard(game, culprit);
}

// Beside the ball and a little behind it, never falling back against the run of play.
Vec3 PlaceBesidePlay(const Game& game) {
    const Vec3 ball = game.ball->Position();
    // A ball at x = 20 draws the referee to 14; one at 50 would give 44, which the limit cuts to
    // 33.
    float x = std::abs(ball.x) < 12 ? ball.x : std::clamp(ball.x - 6 * SignOf(ball.x), -33.f, 33.f);
    if (game.hadBall != kNobody) {
        const float base = game.stick[game.hadBall]->basePos.x;
        if (base < 0) x = std::max(x, game.referee->pos3d.x);
        if (base > 0) x = std::min(x, game.referee->pos3d.x);
    }
    // He stands 12 to one side, and changes sides where that would take him too far out: a ball at
    // z = 10 gives 22, one at 20 gives 8.
    return OnGround(x, ball.z > 15 ? ball.z - 12 : ball.z + 12);
}

void FollowPlay(const Game& game) {
    Stick& referee = *game.referee;
    Vec3 place = referee.pos3d;
    if (IsSet(game.penalty)) {
        place = OnGround(45 * SignOf(game.ball->x()), 12);
    } else if (game.isGameRunningCached || IsSet(game.freekick) || game.isOnline) {
        place = PlaceBesidePlay(game);
    }
    // Within 6 of the place he stands still and keeps his old target, so small movements of the
    // ball do not set him off. If neither case above applied, the distance is 0 and he stays too.
    const float way = game.distToPos(referee, place);
    if (way > 6) referee.runTo = place;
    referee.dontRun = way < 6;
}

const AudioClipRef& WhistleSound(const Game& game, Whistle whistle) {
    if (whistle == Whistle::GameEnd) return game.audioClipWhistleEnd;
    const auto& sounds = game.audioClipWhistle;
    // Only an intervention may draw one of the later clips; a kick-off gets the first.
    const bool varied = whistle == Whistle::Intervention && GameEngineMath::GetRandomBool(90);
    return sounds[varied ? Random().Range(1, static_cast<int>(sounds.size()) - 1) : 0];
}

}  // namespace

// The end of the match outranks a booking. A foul with no named culprit brings no card, and the
// referee goes on following play.
void Game::UpdateReferee() {
    if (end) {
        referee->runTo = OnGround(6, 6);
    } else if (IsSet(foul) && foulStick != kNobody) {
        BookCulprit(*this);
    } else {
        FollowPlay(*this);
    }
}

void Game::PlayWhistle(Whistle whistle, float volume) {
    referee->doRefWhistle();
    PlayWhistle(whistle, referee->pos3d, volume);
}

void Game::PlayWhistle(Whistle whistle, Vec3 position, float volume) {
    PlayRecordableAudioClip(WhistleSound(*this, whistle), position, volume);
}

}  // namespace dravelin
