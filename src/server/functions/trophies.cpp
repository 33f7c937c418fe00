/*
 * Judges the trophies that the game claims after a match and gives those the player has earned and
 * does not own yet. The claims only name candidates: each one's rule is held against the match and
 * the stored statistics. Totals are read as they stand at that moment, so a match counts toward
 * them only if it was recorded before.
 */
#include <algorithm>

#include "protocol/progression.h"
#include "server/economy/inventory.h"
#include "server/functions/match.h"

namespace dravelin::server {
namespace {

// An empty wish fits everything, so a rule that names no mode, division or team holds for all of
// them.
bool Fits(const std::string& wanted, const std::string& actual) {
    return wanted.empty() || wanted == actual;
}

bool OwnsAllOtherTrophies(const Call& call) {
    const auto owned = call.storage.Items(call.player, call.now);
    return std::ranges::all_of(call.content.items, [&](const auto& entry) {
        const auto& [id, item] = entry;
        // Master trophies are passed over, or one would wait for itself.
        return !item.trophy || item.trophy->kind == TrophyKind::Master ||
               std::ranges::count(owned, id, &ItemInstance::ItemId) > 0;
    });
}

bool IsEarned(const Call& call, const PlayedMatch& match, const TrophyRule& rule) {
    if (match.Difficulty < rule.leastDifficulty || !Fits(rule.modeId, match.ModeId)) return false;
    const auto reaches = [&](std::string_view statistic) {
        return call.storage.Statistic(call.player, statistic) >= rule.count;
    };
    switch (rule.kind) {
        case TrophyKind::GoalsOverall: return reaches("Goals");
        case TrophyKind::WinsOverall: return reaches("Wins");
        case TrophyKind::WinsDaily: return reaches("WinsDaily");
        // A count of 0 still asks for one goal, so a goalless match never earns this.
        case TrophyKind::GoalsInGame: return match.goals >= std::max(rule.count, 1);
        case TrophyKind::WinGame: return match.IsWon();
        case TrophyKind::WinDivision:
            return match.divisionWin && Fits(rule.divisionName, match.divisionWin->divisionName) &&
                   Fits(rule.teamId, match.divisionWin->teamId);
        case TrophyKind::Master:
            return RankOf(call) > progression::kMasterRank && OwnsAllOtherTrophies(call);
    }
    return false;
}

}  // namespace

void AwardTrophies(const Call& call, const PlayedMatch& match, const Arguments& claimed) {
    std::vector<const Item*> trophies;
    // Only the keys are used. Ids that are unknown or belong to no trophy are skipped without an
    // error.
    for (const auto& [id, details] : claimed.All().items()) {
        const Item* item = Find(call.content.items, id);
        if (item && item->trophy) trophies.push_back(item);
    }
    // The others may complete the master's collection.
    std::stable_partition(trophies.begin(), trophies.end(), [](const Item* item) {
        return item->trophy->kind != TrophyKind::Master;
    });
    for (const Item* item : trophies) {
        if (IsEarned(call, match, *item->trophy) && !Owns(call, item->ItemId)) Give(call, *item);
    }
}

}  // namespace dravelin::server
