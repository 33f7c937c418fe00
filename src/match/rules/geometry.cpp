/*
 * Answers the match code's questions about the state of play, clock, score and places on the
 * pitch. The plane distance helpers for figures, ball and targets all end in distance, which reads
 * a table instead of computing a root, so InitDistanceTable has to run before the first of them.
 * Heights play no part in the distances and angles here.
 */
#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/hud/hud.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"

namespace dravelin {
namespace {

constexpr int kLastCell = Game::distanceTableSize - 1;

// Whatever is too large, or no number at all, lands in the last cell.
int CellOf(float gap) {
    // The comparison is made in float before the cast, since converting an out-of-range float to
    // int is undefined.
    const float tenths = std::abs(gap) * 10;
    return tenths < kLastCell ? static_cast<int>(tenths) : kLastCell;
}

}  // namespace

bool Game::isSpecial() const {
    return IsSet(kickoff) || IsSet(goalkick) || IsSet(corner) || IsSet(freekick) ||
           IsSet(throwin) || IsSet(foul) || IsSet(penalty) || shootout != 0;
}

bool Game::isGameRunning() const {
    // A shootout counts as special, so play is not running during one.
    return !isSpecial() && !IsSet(out_) && !IsSet(goal) && !playbackModeActive();
}

bool Game::hideControls() const { return playbackModeActive() || intro > 0; }

bool Game::ignoreControls() const { return !hud->isGameControlAllowed; }

bool Game::IsPause() { return Time::Scale() == 0; }

float Game::deltaTime() { return Time::Delta(); }

// 1 at 60 frames per second, 2 at 30, so steps tuned per frame keep their speed.
float Game::deltaTimeFactor() { return deltaTime() * 60; }

float Game::Advance(const Stick& figure) const { return figure.pos3d.x * AttackSign(figure.team); }

TeamDefinition* Game::DefinitionOf(Team team) const {
    return team == Team::Team1 ? pp->selectedTeam1 : pp->selectedTeam2;
}

int& Game::Score(Team team) const { return pp->matchResults.score[Index(team)]; }

// With timer back at 0, it measures the time within the new step.
void Game::NextStep(int& step) {
    ++step;
    timer = 0;
}

float Game::RandomValue() { return Draw(); }

float Game::RandomRange(float min, float max) { return Draw(min, max); }

void Game::InitDistanceTable() {
    distanceTable.resize(static_cast<std::size_t>(distanceTableSize) * distanceTableSize);
    for (int row = 0; row < distanceTableSize; ++row) {
        for (int column = 0; column < distanceTableSize; ++column) {
            distanceTable[row * distanceTableSize + column] =
                glm::length(Vec2(0.1f * row, 0.1f * column));
        }
    }
}

// Gaps are cut down to tenths: 3.04 and 4.09 read row 30, column 40, which holds 5.0.
float Game::distance(float x1, float z1, float x2, float z2) const {
    const int row = CellOf(x1 - x2);
    const int column = row < kLastCell ? CellOf(z1 - z2) : kLastCell;
    return distanceTable[row * distanceTableSize + column];
}

float Game::distToPos(const Stick& figure, Vec3 position) const {
    return distance(figure.pos3d.x, figure.pos3d.z, position.x, position.z);
}

float Game::distToBall(const Stick& figure) const { return distToPos(figure, ball->Position()); }

float Game::distToBall(int who) const { return distToBall(*stick[who]); }

float Game::dist2Sticks(const Stick& a, const Stick& b) const { return distToPos(a, b.pos3d); }

float Game::dist2Sticks(int a, int b) const { return dist2Sticks(*stick[a], *stick[b]); }

float Game::distToRunTo(const Stick& figure) const { return distToPos(figure, figure.runTo); }

// With nobody given the result is 0, which reads as already arrived.
float Game::distToRunTo(int who) const { return who == kNobody ? 0 : distToRunTo(*stick[who]); }

float Game::angle(const Stick& figure, float x, float z) {
    return -std::atan2(z - figure.pos3d.z, x - figure.pos3d.x) * kDegreesPerRadian;
}

// The unsigned angle, from 0 to 180 degrees, between two points as seen from the figure.
float Game::angleDiff(const Stick& figure, float p1x, float p1z, float p2x, float p2z) {
    const Vec2 here(figure.pos3d.x, figure.pos3d.z);
    const Vec2 first = Vec2(p1x, p1z) - here, second = Vec2(p2x, p2z) - here;
    const float lengths = glm::length(first) * glm::length(second);
    // A point on the figure itself has no direction, and the division below would fail.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos yields no number.
    return std::acos(std::clamp(glm::dot(first, second) / lengths, -1.0f, 1.0f)) *
           kDegreesPerRadian;
}

// True at either end, since the sign of x is dropped.
bool Game::In16er(Vec3 position) {
    return std::abs(position.z) < 19.56f && std::abs(position.x) > 35.7f;
}

}  // namespace dravelin
