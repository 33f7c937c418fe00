/*
 * Answers questions about the loaded title data by plain lookups that change nothing and have a
 * result for missing entries too.
 */
#include "server/content/title_rules.h"

#include <algorithm>

namespace dravelin::server {

bool BattleRules::Allows(int bet) const {
    return std::ranges::count(PossibleBets, bet) > 0 ||
           (AllowEditBet && bet >= MinEditBet && bet <= MaxEditBet);
}

int GameSwitches::StartingPlayerLevelAt(int difficulty) const {
    return difficulty >= 0 && difficulty < std::ssize(StartingPlayerLevel)
               ? StartingPlayerLevel[difficulty]
               : 0;
}

// Each entry of `XP` is the cost of one further rank, not a running total. With {100, 200, 300},
// 350 points pay 100 and 200 and give rank 2. The last entry is never spent, so the highest rank
// is the size less one.
int TitleRules::RankFor(int xp) const {
    int rank = 0;
    while (rank + 1 < std::ssize(XP) && xp >= XP[rank]) xp -= XP[rank++];
    return rank;
}

const EventRule* TitleRules::FindEvent(std::string_view uniqueId) const {
    for (const EventCollectionRule& collection : EventCollections) {
        for (const EventRule& event : collection.EventConfigurations) {
            // A disabled event doesn't end the search, so an enabled one with the same id is still
            // found.
            if (event.UniqueID == uniqueId && !event.Disabled) return &event;
        }
    }
    return nullptr;
}

PlayerAccountTitleDataDivision TitleRules::DivisionBase(const std::string& divisionId) const {
    if (const auto entry = Divisions.find(divisionId); entry != Divisions.end()) {
        return entry->second;
    }
    return {.Prize = static_cast<int>(PrizeCalculation.Division.InitialPrizeMoney),
            .XP = static_cast<int>(XPCalculation.Division.InitialXP)};
}

}  // namespace dravelin::server
