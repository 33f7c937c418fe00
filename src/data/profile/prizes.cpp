/*
 * Works out the coins and the experience for a match, a season or an event. `GetPrize` and `GetXP`
 * take their rules from the account's title data, deal with online battles first, and let
 * `GetCalculationType` choose the basis for the rest. The formulas are in `progression`; this code
 * supplies their inputs, such as the skill gap between the teams or the division's base amount.
 */
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "framework/helpers/numbers.h"
#include "protocol/progression.h"

namespace dravelin {
namespace {

bool IsMode(const GameModeDefinition* mode, GameMode wanted) {
    return mode && mode->gameMode == wanted;
}

// Positive when the home team is the stronger one.
float Lead(const TeamDefinition& home, const TeamDefinition& away) {
    return home.GetOverallSkill() - away.GetOverallSkill();
}

}  // namespace

CalculationType GameProfile::GetCalculationType(const GameModeDefinition* mode,
                                                const TeamDefinition* home,
                                                const TeamDefinition* away) {
    // The order matters: an event stays an event even when both teams are given, and two teams
    // mean a single match even in a season mode. `Online` is not returned from here, so callers
    // must handle that mode beforehand.
    if (IsMode(mode, GameMode::Event)) return CalculationType::Event;
    if (home && away) return CalculationType::Match;
    return mode && IsSeasonMode(mode->gameMode) ? CalculationType::Division : CalculationType::None;
}

int GameProfile::GetPrize(const GameModeDefinition* mode, const EventConfiguration* event,
                          const DivisionDefinition* division, const TeamDefinition* home,
                          const TeamDefinition* away, int difficulty, bool refund) const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const auto& rules = account.titleData.PrizeCalculation;
    // Comes before every other case, so without these rules online battles and events pay 0 too.
    if (!rules) return 0;
    // A bet of 50 gives 50 as a refund and 100 otherwise. Multiplying by 2.0 works in floating
    // point, so a large bet does not overflow an int before the conversion.
    if (IsMode(mode, GameMode::Online))
        return refund ? selectedBet : SaturatedInt(2.0 * selectedBet);

    switch (GetCalculationType(mode, home, away)) {
        case CalculationType::Event: return event ? event->Prize : 0;
        case CalculationType::Match:
            // Both teams can be dereferenced, because `Match` is returned only when neither is
            // null.
            return progression::MatchPrize(rules->QuickGame, difficulty, Lead(*home, *away));
        case CalculationType::Division: {
            const int base = account.GetDevisionBasePrize(division);
            // Without a team there is no skill to adjust for, so the base amount is the answer.
            if (!home) return base;
            return progression::DivisionPrize(rules->Division, base, difficulty,
                                              home->GetOverallSkill());
        }
        default: return 0;
    }
}

int GameProfile::GetXP(const GameModeDefinition* mode, const EventConfiguration* event,
                       const DivisionDefinition* division, const TeamDefinition* home,
                       const TeamDefinition* away, int difficulty) const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const auto& rules = account.titleData.XPCalculation;
    if (IsMode(mode, GameMode::Online)) return rules ? progression::BattleXP(rules->Online) : 0;
    // An event carries its own experience, so this needs no calculation rules. While an event
    // configuration is selected, its value is used in place of the argument's.
    if (event) return (selectedEventConfiguration ? *selectedEventConfiguration : *event).XP;
    if (!rules) return 0;

    switch (GetCalculationType(mode, home, away)) {
        case CalculationType::Match: {
            // Giving up costs the experience of a single match; the division and online cases do
            // not look at this flag.
            if (matchResults.didGiveUp) return 0;
            return progression::MatchXP(rules->QuickGame, difficulty, Lead(*home, *away));
        }
        case CalculationType::Division: {
            const int base = account.GetDevisionBaseXP(division);
            if (!home) return base;
            return progression::DivisionXP(rules->Division, base, difficulty,
                                           home->GetOverallSkill());
        }
        default: return 0;
    }
}

}  // namespace dravelin
