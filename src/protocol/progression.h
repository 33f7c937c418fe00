#pragma once

#include <span>

#include "protocol/progression_data.h"

/// What playing pays. The game shows these amounts and the server pays them.
///
/// A skill is the sum of a team's three ratings, and a lead the user's skill less the opponent's.
/// A difficulty below 0 stands for the normal one.
namespace dravelin::progression {

int MatchPrize(const PlayerAccountTitleDataPrizeMoneyQuickGame& rules, int difficulty, float lead);
int MatchXP(const PlayerAccountTitleDataXPQuickGame& rules, int difficulty, float lead);

/// For winning a division whose own prize or experience is `base`.
int DivisionPrize(const PlayerAccountTitleDataPrizeMoneyDivision& rules, int base, int difficulty,
                  float skill);
int DivisionXP(const PlayerAccountTitleDataXPDivision& rules, int base, int difficulty,
               float skill);

/// What a battle gives whatever its outcome; the stakes, not these rules, decide its coins.
int BattleXP(const PlayerAccountTitleDataXPOnline& rules);

/// Caps one match's experience at the first ranks, so that a beginner rises through them one by
/// one. Entry i of `xpPerRank` leads from rank i to the next.
int LimitXP(std::span<const int> xpPerRank, int rank, int xp);

/// The master trophy needs a rank above this.
inline constexpr int kMasterRank = 50;

}  // namespace dravelin::progression
