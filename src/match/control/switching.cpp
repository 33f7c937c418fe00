// Which human player steers which figure.

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/control/tutorial.h"
#include "match/hud/hud.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

namespace dravelin {
namespace {

// The neutral slot follows the human ones, so its index also serves as "no slot found" in HasCtrl.
constexpr int kHumanSlots = Joypad::kNeutralSlot;

// The pitch's z becomes the y of the result, which is why SwitchCost passes `target.y` where a z
// belongs.
Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
float Bearing(Vec2 way) { return std::atan2(way.y, way.x) * kDegreesPerRadian; }

/// From 0 to 180 degrees.
float AngleBetween(float a, float b) {
    // Expects bearings from -180 to 180. For 170 and -170 the difference is 340, which gives 20.
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

// A loose ball is met where it comes down.
Vec2 SwitchTarget(const Game& game) {
    constexpr int kStride = 5;
    constexpr float kReachableHeight = 4;
    const auto& flight = game.ball->preview;
    // Looks at every fifth point of the preview and skips those where the ball still rises, even
    // if it is low. With a carrier, or with no fitting point, the ball's present position is used.
    for (int i = kStride; game.hasBall == kNobody && i < std::ssize(flight); i += kStride) {
        if (flight[i].y < kReachableHeight && flight[i].y <= flight[i - 1].y)
            return Flat(flight[i]);
    }
    return Flat(game.ball->Position());
}

// A tap of the first button; holding it presses the carrier instead.
bool AsksForSwitch(const Game& game, int player) {
    // Both limits are exclusive: a press time of 0.2 is a tap, one of 0.6 a hold. The press is
    // read from the current joypad, so the caller has to select the player's slot first.
    constexpr float kShortestTap = 0.0333f, kLongestTap = 0.5f;
    const Joypad& joypad = *game.joypad;
    return game.start && joypad.ButtonPushEnd(kPassButton) &&
           joypad.buttonPressTime() > kShortestTap && joypad.buttonPressTime() < kLongestTap &&
           game.hasCtrl[player] != game.hasBall && !IsSet(game.penalty);
}

// While the first button is held against an opponent's carrier, the figure runs where it meets
// him, a little ahead on his way; the stick, once pushed, steers instead. Letting go after a chase
// stops the figure where it is, unless the release was a tap that switches.
void PressCarrierWhileHeld(Game& game, int player) {
    constexpr float kLeadShare = 1.0f / 3, kLongestLead = 6;
    const int who = game.hasCtrl[player];
    if (who == kNobody || who == game.hasBall) return;
    const Joypad& joypad = *game.joypad;
    Vec2& chaseTo = game.joyRunTo[player];
    // Cleared before the checks below, so that letting go ends the chase even when the ball has
    // since come loose or gone to a mate.
    if (joypad.Current().button1 == Joypad::PUSH_END) chaseTo = Vec2(0);

    const Stick* carrier = game.HasBall();
    if (!carrier || carrier->team == game.stick[who]->team || !joypad.ButtonPush(kPassButton)) {
        return;
    }
    if (!game.isGameRunningCached || IsSet(game.kickoff) || IsSet(game.penalty)) return;
    const Vec2 at = Flat(carrier->pos3d);
    // A figure 9 units away aims 3 ahead of the carrier; from 18 units on the lead stays at 6.
    const float lead =
        std::min(kLeadShare * glm::distance(Flat(game.stick[who]->pos3d), at), kLongestLead);
    chaseTo = at + lead * carrier->runDir;
}

// Favours who stands between the ball and the goal, and who would run the way the stick points.
float DefenderCost(const Game& game, const Stick& figure, Vec2 target) {
    const Vec2 place = Flat(figure.pos3d);
    float cost = glm::distance(place, target);
    const float stick = game.joypad->joy() == Vec2(0) ? 0 : Bearing(game.joypad->joy());
    const float offStick = AngleBetween(Bearing(target - place), stick);

    const bool beaten = game.Advance(figure) > game.AttackSign(figure.team) * target.x;
    // True when the target lies nearer to the figure's own goal than the figure does, so he would
    // have to chase it from behind.
    if (beaten) {
        // At a distance of 10, a beaten figure costs 15 if he is less than 3 units from the target
        // along the pitch, and 35 otherwise. A stick pointing 90 degrees away doubles that, one
        // pointing the opposite way triples it.
        cost = std::abs(place.x - target.x) < 3 ? 1.5f * cost : cost + 25;
        return stick != 0 ? cost * (1 + offStick / 90) : cost;
    }
    const Vec2 goal(static_cast<float>(game.side) * Game::HALFX, 0);
    // Measured at the target: 0 means that the figure stands exactly on the line from there to the
    // goal.
    const float offGoal = AngleBetween(Bearing(goal - target), Bearing(place - target));
    const float stickBonus = stick != 0 ? 0.15f * (1 - offStick / 180) : 0;
    // The bonus is 0.3 on that line, about 0.13 at 30 degrees and 0 from 90 degrees on. With the
    // stick's 0.15 at most, a distance of 20 can cost as little as 11.
    const float coverBonus =
        (0.3f - 0.2f * std::min(offGoal, 60.0f) / 60) * (1 - std::min(offGoal, 90.0f) / 90);
    return cost * (1 - stickBonus - coverBonus);
}

float SwitchCost(const Game& game, const Stick& figure, Vec2 target) {
    // Without a carrier, whoever `getBall` names decides which side counts as having the ball.
    const int holder = game.hasBall != kNobody ? game.hasBall : game.getBall;
    if (holder == kNobody) return game.distance(figure.pos3d.x, figure.pos3d.z, target.x, target.y);
    if (Game::TeamOf(holder) != figure.team) return DefenderCost(game, figure, target);

    // The player's own side has the ball, so figures at least 6 units ahead of it are preferred:
    // one 25 away in front costs 25, one 5 away behind costs 35.
    const bool ahead = game.Advance(figure) >= game.AttackSign(figure.team) * target.x + 6;
    return glm::distance(Flat(figure.pos3d), target) + (ahead ? 0.0f : 30.0f);
}

// Tests circles that widen along the way.
int SweepForMate(const Game& game, const Stick& passer, Vec2 way, bool wide) {
    constexpr int kCircles = 9;
    Vec2 center = Flat(passer.pos3d);
    for (int circle = 1; circle <= kCircles; ++circle) {
        const auto j = static_cast<float>(circle);
        // The steps grow from 3.12 to 4.08 units, so for a `way` of length 1 the last centre is
        // 32.4 units out. The narrow radius grows from 2.4 to 12, the wide one from 3 to 27.
        center += (3 + 0.12f * j) * way;
        const float radius = wide ? 3 * j : 1.2f * j + 1.2f;
        for (const Stick* mate : game.Slots(passer.team)) {
            if (mate == &passer || !mate->active || !mate->CanRun()) continue;
            // Nearer circles win, but within one circle the first mate in slot order is taken, not
            // the nearest.
            if (game.distToPos(*mate, OnGround(center.x, center.y)) < radius) return mate->KI;
        }
    }
    return kNobody;
}

}  // namespace

bool Game::HasCtrl(int check, bool setCurrentJoypad) {
    // Starting at the end keeps kNobody from matching a slot that steers no figure.
    int slot = check == kNobody ? kHumanSlots : 0;
    while (slot < kHumanSlots && !(IsSet(pp->playersTeam[slot]) && hasCtrl[slot] == check)) ++slot;
    // When nobody steers the figure this selects the neutral slot, so later reads of the current
    // joypad go there.
    if (setCurrentJoypad) joypad->currentJoypad = slot;
    return slot != Joypad::kNeutralSlot;
}

bool Game::HasPlayers(Team team) const { return std::ranges::count(pp->playersTeam, team) > 0; }

bool Game::CtrlUsed(int who) const {
    return std::ranges::count(std::span(hasCtrl).first(kHumanSlots), who) > 0;
}

void Game::SetCtrl(int who, int player, bool resetJoy) {
    // Done before the early return, so the chase is dropped even when no figure is given. The
    // press time cleared is that of the current joypad, whichever `player` is.
    if (resetJoy) {
        joyRunTo[player] = Vec2(0);
        joypad->Current().buttonPressTime = 0;
    }
    if (who == kNobody || pp->demo) return;
    evalCtrl = 0;
    // A figure already steered is refused and the player keeps the one he has, so no two human
    // slots share a figure.
    if (!CtrlUsed(who)) hasCtrl[player] = who;
}

void Game::SetCtrl(int who, bool resetJoy) {
    if (resetJoy) joypad->Current().buttonPressTime = 0;
    if (who == kNobody || pp->demo || CtrlUsed(who)) return;
    const auto& sides = pp->playersTeam;
    const auto side = std::ranges::find(sides, TeamOf(who));
    if (side != sides.end()) SetCtrl(who, static_cast<int>(side - sides.begin()), resetJoy);
}

void Game::SetCtrls(const std::vector<int>& preferred) {
    // A copy, from which each slot served is struck off. If 7 and 9 are both of Team1 and two
    // players are on it, the first gets 7 and the second 9.
    auto waiting = pp->playersTeam;
    for (const int who : preferred) {
        if (who == kNobody || CtrlUsed(who)) continue;
        const auto side = std::ranges::find(waiting, TeamOf(who));
        if (side == waiting.end()) continue;
        SetCtrl(who, static_cast<int>(side - waiting.begin()), true);
        *side = Team::NotSet;
    }
}

void Game::ChangeControl() {
    for (int player = 0; player < pp->players; ++player) {
        const Team team = pp->playersTeam[player];
        if (!IsSet(team) || hasCtrl[player] == getBall) continue;
        // Has to come before the calls below, which read the stick and button of the current
        // joypad.
        joypad->currentJoypad = player;
        PressCarrierWhileHeld(*this, player);
        if (!AsksForSwitch(*this, player)) continue;

        const Vec2 target = SwitchTarget(*this);
        const Stick* best = Cheapest(
            Outfield(team),
            [&](const Stick& figure) {
                // This also rules out the figure the player steers now, so a switch always leads
                // to another one.
                return figure.isSelectable && figure.active && !CtrlUsed(figure.KI);
            },
            [&](const Stick& figure) { return SwitchCost(*this, figure, target); });
        if (best) SetCtrl(best->KI, player, true);
        // Done even when no figure was found, so that the same release is not answered again.
        joypad->ButtonReset(kPassOrShootButton, false);
    }
}

int Game::StickOnUserPassline(int who) const {
    // With the stick at rest the way is zero, and the circles widen around the passer himself.
    const Vec2 way = NormalizedOrZero(joypad->joy());
    const int narrow = SweepForMate(*this, *stick[who], way, false);
    return narrow != kNobody ? narrow : SweepForMate(*this, *stick[who], way, true);
}

void Game::ShowTutor() {
    if (tutorShown || timer <= 0.5f) return;
    tutorShown = 1;
    tutorial->GetNode().SetActive(true);
    tutorial->UpdateController();
    tutorial->SetMode(true);
}

void Game::OnControllerConnected() { tutorial->UpdateController(); }

void Game::OnControllerDisconnected() {
    hud->ShowDialog("CONTROLLER DISCONNECTED",
                    "Please reconnect the controller and press a button");
    tutorial->UpdateController();
}

}  // namespace dravelin
