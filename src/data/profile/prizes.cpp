#include <algorithm>
#include <cmath>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "framework/helpers/math.h"
#include "framework/helpers/numbers.h"

// The arithmetic is single precision on purpose: an amount on the edge of a rounding step must fall
// to the same side wherever it is worked out.

namespace dravelin {
namespace {

constexpr int kXPStep = 5;

bool IsMode(const GameModeDefinition* mode, GameMode wanted) {
    return mode && mode->gameMode == wanted;
}

float DifficultyFactor(const std::vector<float>& factors, int difficulty) {
    if (factors.empty()) return 0;
    const std::size_t level = difficulty < 0 ? kNormalDifficulty : difficulty;
    return factors[std::min(level, factors.size() - 1)];
}

float ForMatch(float base, const PlayerAccountTitleDataMatchFactors& rules, int difficulty,
               const TeamDefinition& home, const TeamDefinition& away) {
    return base * DifficultyFactor(rules.FactorDifficulty, difficulty) *
           GameEngineMath::ScaleValueWithSourceClamped(
               home.GetOverallSkill() - away.GetOverallSkill(), rules.MinStatsDifference,
               rules.MaxStatsDifference, rules.MinStatsDifferenceFactor,
               rules.MaxStatsDifferenceFactor);
}

float ForDivision(int base, const PlayerAccountTitleDataDivisionFactors& rules, int difficulty,
                  const TeamDefinition& team) {
    return static_cast<float>(base) * DifficultyFactor(rules.FactorDifficulty, difficulty) *
           GameEngineMath::ScaleValueWithSourceClamped(team.GetOverallSkill(), rules.MinStats,
                                                       rules.MaxStats, rules.MinStatsFactor,
                                                       rules.MaxStatsFactor);
}

/// Towards zero; a step of 0 drops only the fraction.
int RoundedDown(float amount, int step) {
    if (step == 0) return SaturatedInt(amount);
    const float steps = std::trunc(amount / static_cast<float>(step));
    return SaturatedInt(static_cast<double>(steps) * step);
}

}  // namespace

CalculationType GameProfile::GetCalculationType(const GameModeDefinition* mode,
                                                const TeamDefinition* home,
                                                const TeamDefinition* away) {
    if (IsMode(mode, GameMode::Event)) return CalculationType::Event;
    if (home && away) return CalculationType::Match;
    return mode && IsSeasonMode(mode->gameMode) ? CalculationType::Division : CalculationType::None;
}

int GameProfile::GetPrize(const GameModeDefinition* mode, const EventConfiguration* event,
                          const DivisionDefinition* division, const TeamDefinition* home,
                          const TeamDefinition* away, int difficulty, bool refund) const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const auto& rules = account.titleData.PrizeCalculation;
    if (!rules) return 0;
    if (IsMode(mode, GameMode::Online))
        return refund ? selectedBet : SaturatedInt(2.0 * selectedBet);

    switch (GetCalculationType(mode, home, away)) {
        case CalculationType::Event: return event ? event->Prize : 0;
        case CalculationType::Match: {
            const auto& match = rules->QuickGame;
            return RoundedDown(ForMatch(match.InitialPrizeMoney, match, difficulty, *home, *away),
                               match.Rounder);
        }
        case CalculationType::Division: {
            const int base = account.GetDevisionBasePrize(division);
            if (!home) return base;
            return RoundedDown(ForDivision(base, rules->Division, difficulty, *home),
                               rules->Division.Rounder);
        }
        default: return 0;
    }
}

int GameProfile::GetXP(const GameModeDefinition* mode, const EventConfiguration* event,
                       const DivisionDefinition* division, const TeamDefinition* home,
                       const TeamDefinition* away, int difficulty) const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const auto& rules = account.titleData.XPCalculation;
    if (IsMode(mode, GameMode::Online)) return rules ? SaturatedInt(rules->Online.InitialXP) : 0;
    if (event) return (selectedEventConfiguration ? *selectedEventConfiguration : *event).XP;
    if (!rules) return 0;

    switch (GetCalculationType(mode, home, away)) {
        case CalculationType::Match: {
            if (matchResults.didGiveUp) return 0;
            const auto& match = rules->QuickGame;
            return RoundedDown(ForMatch(match.InitialXP, match, difficulty, *home, *away), kXPStep);
        }
        case CalculationType::Division: {
            const int base = account.GetDevisionBaseXP(division);
            if (!home) return base;
            return RoundedDown(ForDivision(base, rules->Division, difficulty, *home), kXPStep);
        }
        default: return 0;
    }
}

}  // namespace dravelin
