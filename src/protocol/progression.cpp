/*
 * Works out what a match, a division or a battle pays: a base amount times, except for battles,
 * one factor for the difficulty and one for the skill or lead. The public functions go through
 * `ForMatch` or `ForDivision`, and `RoundedDown` then cuts the product to whole steps. `LimitXP`
 * stands apart and caps an amount it is given.
 */
#include "protocol/progression.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The arithmetic is single precision on purpose: an amount on the edge of a rounding step must fall
// to the same side wherever it is worked out.

namespace dravelin::progression {
namespace {

constexpr int kXPStep = 5;
constexpr int kNormalDifficulty = 1;

// A negative level reads entry 1 and one past the end the last entry, so with three factors level
// 7 reads entry 2.
float DifficultyFactor(const std::vector<float>& factors, int difficulty) {
    if (factors.empty()) return 0;
    const std::size_t level = difficulty < 0 ? kNormalDifficulty : difficulty;
    return factors[std::min(level, factors.size() - 1)];
}

// Linear between the bounds: from -30 to 30 with factors 1.5 to 0.5, a skill of 15 gives 45 * -1 /
// 60 + 1.5 = 0.75. Equal bounds would divide by zero.
float SkillFactor(float skill, float min, float max, float atMin, float atMax) {
    if (min == max) return atMin;
    const float limited = skill < min ? min : std::min(skill, max);
    return (limited - min) * (atMax - atMin) / (max - min) + atMin;
}

float ForMatch(float base, const PlayerAccountTitleDataMatchFactors& rules, int difficulty,
               float lead) {
    return base * DifficultyFactor(rules.FactorDifficulty, difficulty) *
           SkillFactor(lead, rules.MinStatsDifference, rules.MaxStatsDifference,
                       rules.MinStatsDifferenceFactor, rules.MaxStatsDifferenceFactor);
}

float ForDivision(int base, const PlayerAccountTitleDataDivisionFactors& rules, int difficulty,
                  float skill) {
    return static_cast<float>(base) * DifficultyFactor(rules.FactorDifficulty, difficulty) *
           SkillFactor(skill, rules.MinStats, rules.MaxStats, rules.MinStatsFactor,
                       rules.MaxStatsFactor);
}

/// Towards zero; a step of 0 drops only the fraction.
int RoundedDown(float amount, int step) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(amount)) return 0;
    if (step == 0) step = 1;
    const double steps = std::trunc(amount / static_cast<float>(step));
    // An amount of 1234 at a step of 50 makes 24 steps, so 1200. It is clamped while still a
    // double, as casting a value outside int's range is undefined.
    return static_cast<int>(std::clamp<double>(steps * step, Limits::min(), Limits::max()));
}

}  // namespace

int MatchPrize(const PlayerAccountTitleDataPrizeMoneyQuickGame& rules, int difficulty, float lead) {
    return RoundedDown(ForMatch(rules.InitialPrizeMoney, rules, difficulty, lead), rules.Rounder);
}

int MatchXP(const PlayerAccountTitleDataXPQuickGame& rules, int difficulty, float lead) {
    return RoundedDown(ForMatch(rules.InitialXP, rules, difficulty, lead), kXPStep);
}

int DivisionPrize(const PlayerAccountTitleDataPrizeMoneyDivision& rules, int base, int difficulty,
                  float skill) {
    return RoundedDown(ForDivision(base, rules, difficulty, skill), rules.Rounder);
}

int DivisionXP(const PlayerAccountTitleDataXPDivision& rules, int base, int difficulty,
               float skill) {
    return RoundedDown(ForDivision(base, rules, difficulty, skill), kXPStep);
}

int BattleXP(const PlayerAccountTitleDataXPOnline& rules) {
    return RoundedDown(rules.InitialXP, 1);
}

int LimitXP(std::span<const int> xpPerRank, int rank, int xp) {
    if (rank < 1 || rank > 3) return xp;
    // Ranks 1 and 2 share entry 2 and rank 3 has its own; a table too short for the entry leaves
    // `xp` uncapped.
    const std::size_t entry = std::max(rank, 2);
    return entry < xpPerRank.size() ? std::min(xp, xpPerRank[entry]) : xp;
}

}  // namespace dravelin::progression
