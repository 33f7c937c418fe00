// Where the ball and the figures go for each restart, and who takes it.

#include "account/services/game_center.h"
#include "framework/helpers/math.h"
#include "match/ball/ball.h"
#include "match/developer/fps_display.h"
#include "match/hud/easy_game_hint.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "match/rules/shootout.h"
#include "platform/audio/audio_source.h"

namespace dravelin {
namespace {

// A defender or a midfielder; with none of them left a forward, and at last the keeper.
Stick& NearestTaker(const Game& game, Team team, Vec3 place) {
    const auto isActive = [](const Stick& figure) { return figure.active; };
    const auto way = [&](const Stick& figure) { return game.distToPos(figure, place); };
    Stick* taker = Cheapest(game.Slots(team, 1, 7), isActive, way);
    if (!taker) taker = Cheapest(game.Outfield(team), isActive, way);
    // The keeper is returned without a check of `active`, so callers get a valid figure even when
    // nobody else is left.
    return taker ? *taker : *game.stick[Game::KeeperOf(team)];
}

// The figure of that slot, or its replacement; never one who was sent off and would not come.
Stick& Available(const Game& game, Team team, int slot) {
    // The replacement is still checked because CheckSticksAndRedCards hands back the inactive
    // figure itself when it finds no free team-mate.
    Stick& named = *game.stick[game.CheckSticksAndRedCards(Game::FigureOf(team, slot))];
    return named.active ? named : NearestTaker(game, team, game.ball->Position());
}

// Everybody hurries to the place that `send` gives. A keeper just returns to the goal.
template <class Send>
void Regroup(Game& game, Send send) {
    for (Stick* figure : game.stick) {
        figure->dontRun = false;
        figure->defend = 0;
        if (IsKeeper(*figure)) {
            game.RunToBase(figure->KI, false);
        } else {
            send(*figure);
        }
    }
}

// Call this after the general line-up, since it overwrites the taker's `runTo`. From here on
// `hasBall` also keeps the taker from being picked as somebody's replacement in
// CheckSticksAndRedCards.
void NameTaker(Game& game, Stick& taker, Vec3 place) {
    taker.runTo = place;
    game.hasBall = game.hadBall = taker.KI;
    game.SetCtrl(taker.KI, true);
}

void PlaceBall(const Game& game, Vec3 place) { game.ball->Reset(place.x, place.y, place.z); }

// The Prepare methods call this only after they have read `goal`, `foul` and `out_`, which name
// the side that restarts. Called sooner, it would wipe out that choice.
void EndStoppage(Game& game) {
    game.goal = game.foul = Team::NotSet;
    game.out_ = Out::NotSet;
    game.timer = 0;
    game.chearer = kNobody;
    // The last set piece may have been cut short after its button was released.
    game.lastButtonPushed = 0;
    game.ResetGoals();
}

void CloseBanner(const Game& game) {
    if (game.hud->panelOverlay->Visible()) game.hud->panelOverlay->Close();
}

// Kick-off

Team KickingOffTeam(const Game& game) {
    if (game.isTutor) return Team::Team1;
    if (IsSet(game.goal)) return Opponent(game.goal);
    return game.side < 0 ? Team::Team1 : Team::Team2;
}

// Replaces some of the targets that RunToBase gave. For a team attacking towards +x, the partner
// waits at x = -10.8, the taker at 0.6 beside the ball, and the opposing forward at 15.
void LineUpForKickoff(Game& game, Team team) {
    const float forward = game.AttackSign(team);
    Stick& partner = Available(game, team, 8);
    partner.runTo = OnGround(-10.8f * forward, 6 * SignOf(partner.basePos.z));
    if (game.isSpace) {
        Available(game, Opponent(team), 9).runTo = OnGround(21 * forward, 3);
        Available(game, Opponent(team), 8).runTo = OnGround(22.2f * forward, -4.2f);
    } else {
        Available(game, Opponent(team), 9).runTo = OnGround(15 * forward, 0);
    }
    // If slots 8 and 9 are both sent off, one replacement may stand in for both; the taker's place
    // is set last, so it wins.
    NameTaker(game, Available(game, team, 9), OnGround(0.6f * forward, 1.2f));
    game.getBall = kNobody;
}

// Each team offers its figures in order of preference. The taker goes first, so `kickoff` and
// `hasBall` must be set before this runs; he may appear again further down under his own slot.
void HandOutControl(Game& game) {
    game.hasCtrl.fill(kNobody);
    for (const Team team : {Team::Team1, Team::Team2}) {
        const auto slots = team == Team::Team1 ? std::array{9, 8, 10, 7} : std::array{9, 10, 8, 7};
        std::vector<int> preferred;
        if (game.kickoff == team) preferred.push_back(game.hasBall);
        for (const int slot : slots) preferred.push_back(Available(game, team, slot).KI);
        game.SetCtrls(preferred);
    }
}

// Corner and throw-in

float CornerShift(Role role, bool attacking) {
    // Both teams shift the way the corner's side attacks. If that is +x, its midfielder with base
    // x = -10 goes to 47, while an opposing defender with base 30 drops back to 42, before the
    // jitter.
    if (!attacking) return role == Role::Def ? 12 : 18;
    return role == Role::Off ? 48 : role == Role::Mid ? 57 : 51;
}

int CornerTakerSlot(const Game& game) {
    const bool farSide = game.outPos.z > 0;
    if (game.isSpace) return farSide ? 9 : 8;
    // Gives 8 when `outPos.x` and `outPos.z` are both positive and 10 when only one of them is.
    // The results stay within 8 to 10, so the `slot - 3` in PrepareCorner stays within 5 to 7.
    return (game.outPos.x >= 0) == farSide ? 8 : 10;
}

Vec3 ThrowInPlace(const Game& game, const Stick& figure, Team throwing) {
    const float centre = game.stick[Game::FigureOf(figure.team, 6)]->basePos.x;
    // The figure's team moves along with the ball, measured from the base of its slot 6. It goes
    // at most 3 blocks if the ball is on that base's side of the halfway line, and up to 8 if it
    // is on the other.
    const float farthest = Game::BLOCKX * (SameSide(game.outPos.x, centre) ? 3 : 8);
    const float share = figure.role() == Role::Def ? 0.7f : figure.role() == Role::Mid ? 0.8f : 1;
    // With a difference of 40 inside the limit, a defender moves 28, a midfielder 32 and a forward
    // the full 40.
    const float along = share * std::clamp(game.outPos.x - centre, -farthest, farthest);

    const float towardsBall = (figure.team == throwing ? 6 : -3) * SignOf(game.outPos.z);
    float z = figure.basePos.z + Jitter(2.4f) + towardsBall;
    // Pulls in whoever would stand too near the touchline: 27 becomes 21.
    if (std::abs(z) > 24) z -= 6 * SignOf(z);
    return OnGround(figure.basePos.x + along + Jitter(2.4f), z);
}

// Free kick and penalty

void MoveWithFreeKick(Game& game, Stick& figure) {
    const float forward = game.AttackSign(game.freekick);
    const bool attacking = figure.team == game.freekick;
    const float line = RoleNumber(figure) - 1;
    game.RunToBase(figure.KI, false);
    // The nearer the foul is to the goal under attack, the further up everybody moves. The
    // attacking side's shift runs from -12 at its own end to 51 at the other; a foul on the
    // halfway line gives 19.5.
    figure.runTo.x += forward * GameEngineMath::ScaleValueWithSourceClamped(
                                    forward * game.foulPos.x, -Game::HALFX, Game::HALFX,
                                    attacking ? -12 : -6 * line, attacking ? 51 : 12 * line);

    const float clearance = attacking ? 6 : 9;
    // The steps all go one way, so the loop ends even if it first leads past the ball: an attacker
    // 4 behind it goes to 1 behind, then 2, 5 and 8 ahead, where the clearance of 6 is met.
    while (game.distance(figure.runTo.x, figure.runTo.z, game.foulPos.x, game.foulPos.z) <
           clearance) {
        figure.runTo.x += 3 * forward;
    }
}

// Changes only x and keeps the z of each earlier target. The defenders of the side with the kick
// stay deeper, at 24. PreparePenalty places the taker afterwards, as this would move him too.
void ClearPenaltyArea(const Game& game, float forward) {
    for (Stick* figure : game.stick) {
        if (IsKeeper(*figure)) continue;
        const bool staysBack = figure->team == game.penalty && figure->role() == Role::Def;
        const float edge = std::abs(figure->runTo.z) < 9 ? 30.6f : 34.8f;
        figure->runTo.x = forward * ((staysBack ? 24 : edge) + Jitter(0.54f));
    }
}

void LineUpForShootout(const Game& game) {
    for (Stick* figure : game.stick) {
        const int slot = figure->KI % Game::kTeamSize;
        // The teams line up on opposite flanks: before the jitter, slot 5 stands at x = 31.2 with
        // z = 10.2 for team 1 and -10.2 for team 2.
        const float flank = figure->team == Team::Team1 ? 1 : -1;
        const float x = 28.2f + 0.6f * slot + Jitter(0.6f);
        figure->runTo = OnGround(x, flank * (4.5f + 1.14f * slot) + Jitter(0.3f));
    }
}

}  // namespace

void Game::PrepareKickoff() {
    audioSourceDance->Stop();
    timeSincePrepareKickoff = 0;
    if (fpsDisplay) fpsDisplay->ResetAvgFPSCounter();
    if (!unlockAchievementAtNextKickoff.empty()) {
        // The exchange empties the stored name, so the next kick-off does not unlock it again.
        GameEngineGameCenter::Instance()->UnlockAchievement(
            std::exchange(unlockAchievementAtNextKickoff, {}));
    }

    for (Stick* figure : stick) {
        figure->doStand();
        figure->dontRun = false;
        figure->defend = 0;
        RunToBase(figure->KI, true);
        // After a goal the figures are put straight on their bases. `goal` is still set here
        // because EndStoppage comes later.
        if (IsSet(goal)) figure->pos3d = OnGround(figure->runTo);
    }
    // The ball goes to the centre first, because replacements for absent figures are chosen by
    // their distance to it.
    PlaceBall(*this, Vec3(0));
    kickoff = KickingOffTeam(*this);
    LineUpForKickoff(*this, kickoff);
    HandOutControl(*this);

    EndStoppage(*this);
    replay = freekick = penalty = Team::NotSet;
    throwin = goalkick = corner = Out::NotSet;
    penaltyStep = 0;
    goalChearType = Random().Range(0, 4);
    referee->pos3d = referee->runTo = OnGround(1.2f, 15);
    hud->panelEasyGameHint->Show();
    CloseBanner(*this);
}

void Game::PrepareGoalkick() {
    Regroup(*this, [this](Stick& figure) { RunToBase(figure.KI, false); });
    const Team team = RestartingTeam(out_);
    const float back = -AttackSign(team);
    const float z = 7.2f * SignOf(outPos.z);
    // For a team attacking towards +x the ball lies at x = -48 and the keeper comes to -53.4,
    // behind it.
    PlaceBall(*this, OnGround(48 * back, z));
    NameTaker(*this, *stick[KeeperOf(team)], OnGround(53.4f * back, 0.9f * z));
    goalkick = out_;
    EndStoppage(*this);
}

void Game::PrepareCorner() {
    const Team team = RestartingTeam(out_);
    const float forward = AttackSign(team);
    Regroup(*this, [&](Stick& figure) {
        const float shift = forward * CornerShift(figure.role(), figure.team == team);
        const float x = figure.basePos.x + shift + Jitter(2.4f);
        figure.runTo = OnGround(x, 0.75f * figure.basePos.z + Jitter(2.4f));
    });

    const int slot = CornerTakerSlot(*this);
    Stick& taker = Available(*this, team, slot);
    // The midfielder behind the taker comes short.
    Available(*this, team, slot - 3).runTo *= Vec3(1.2f, 1, 1.5f);

    const float z = 29.4f * SignOf(outPos.z);
    PlaceBall(*this, OnGround(53.4f * forward, z));
    NameTaker(*this, taker, OnGround(54.6f * forward, 1.1f * z));
    SetCtrl(Available(*this, Opponent(team), z < 0 ? 2 : 3).KI, true);
    // Keeps the reason as the mark of the running set piece, before EndStoppage clears `out_`.
    corner = out_;
    EndStoppage(*this);
}

void Game::PrepareThrowin() {
    const Team team = RestartingTeam(out_);
    Regroup(*this, [&](Stick& figure) { figure.runTo = ThrowInPlace(*this, figure, team); });

    const Vec3 place = OnGround(outPos.x, 36 * SignOf(outPos.z));
    // The ball lies 1.8 further infield than the taker, who stands at 36.
    PlaceBall(*this, OnGround(outPos.x, 34.2f * SignOf(outPos.z)));
    NameTaker(*this, NearestTaker(*this, team, place), place);
    throwin = out_;
    EndStoppage(*this);
}

void Game::PrepareFreekick() {
    // MoveWithFreeKick reads `freekick`, so it must be set before the regrouping.
    freekick = Opponent(foul);
    const float forward = AttackSign(freekick);
    Regroup(*this, [this](Stick& figure) { MoveWithFreeKick(*this, figure); });

    PlaceBall(*this, foulPos);
    Stick& taker = NearestTaker(*this, freekick, foulPos);
    NameTaker(*this, taker, OnGround(foulPos.x - 3 * forward, foulPos.z));
    // Picks the slot after the taker's; the last slot wraps round to 1, so the keeper's slot 0 is
    // not asked for.
    Stick& support = Available(*this, freekick, taker.KI % kTeamSize % (kTeamSize - 1) + 1);
    // With few figures left, Available may fall back on the taker himself, who must keep his place
    // behind the ball.
    if (&support != &taker) {
        support.runTo = OnGround(foulPos.x + 0.6f * forward, foulPos.z - 6 * SignOf(foulPos.z));
    }

    EndStoppage(*this);
    // This overload plays the sound at the referee's position without calling doRefWhistle on him.
    PlayWhistle(Whistle::KickOff, referee->pos3d, isOnline ? 0.3f : 1);
    CloseBanner(*this);
}

// Serves both kinds of penalty: a set `foul` means one during play, otherwise it is a shoot-out
// kick and `period` decides whose turn it is. `penalty` is set first because ClearPenaltyArea
// reads it.
void Game::PreparePenalty() {
    const bool duringPlay = IsSet(foul);
    penalty = duringPlay ? Opponent(foul) : period % 2 == 1 ? Team::Team1 : Team::Team2;
    // Every kick of a shoot-out goes at the same goal.
    const float forward = duringPlay ? AttackSign(penalty) : 1;
    duringPlay ? ClearPenaltyArea(*this, forward) : LineUpForShootout(*this);
    for (Stick* figure : stick) {
        figure->dontRun = false;
        figure->defend = 0;
    }

    Stick& taker = Available(*this, penalty, PenaltyTakerSlot(shootout));
    Stick& keeper = *stick[KeeperOf(Opponent(penalty))];
    PlaceBall(*this, OnGround(42 * forward, 0));
    NameTaker(*this, taker, OnGround(37.2f * forward, 0));
    // MarkShootoutKick takes the scorer from here.
    lastShot = taker.KI;
    keeper.runTo = OnGround(52.8f * forward, 0);
    SetCtrl(keeper.KI, true);

    penaltyStep = 0;
    EndStoppage(*this);
    CloseBanner(*this);
}

// Returns `who` unchanged if he is active or kNobody. Otherwise it looks for the active outfield
// team-mate nearest the ball who neither has it nor is going for it. If there is none, the
// inactive index comes back, so callers must check.
int Game::CheckSticksAndRedCards(int who) const {
    if (who == kNobody || stick[who]->active) return who;
    const auto isFree = [this](const Stick& mate) {
        return mate.active && mate.KI != hasBall && mate.KI != getBall;
    };
    const auto toBall = [this](const Stick& mate) { return distToBall(mate); };
    const Stick* relief = Cheapest(Outfield(TeamOf(who)), isFree, toBall);
    return relief ? relief->KI : who;
}

// Puts each figure on its target at once, keeping its height. The targets must be set beforehand,
// as PrepareKickoffOnline does by calling PrepareKickoff first.
void Game::Teleport() {
    for (Stick* figure : stick) {
        figure->pos3d = {figure->runTo.x, figure->pos3d.y, figure->runTo.z};
        figure->GetNode().SetPosition(figure->pos3d);
    }
}

}  // namespace dravelin
