/*
 * Answers questions about energy, XP, prizes, video locks and rewards from the title data and the
 * game profile, without changing either. The division questions share one lookup, and each caller
 * chooses its own fallback for a division without an entry.
 */
#include <algorithm>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/helpers/numbers.h"
#include "protocol/progression.h"

namespace dravelin {

bool PlayerAccount::UseEnergySystem() const {
    return IsUserLoggedIn() && !GameProfile::Instance()->IsEnergySystemDisabled();
}

int PlayerAccount::LimitXP(int rank, int xp) const {
    // Without XP rules in the title data the value passes through unlimited.
    return titleData.XP ? progression::LimitXP(*titleData.XP, rank, xp) : xp;
}

// Null stands alike for no division, an empty ID, no table and no entry. The result points into
// the title data, so it must not be kept across a change of that data.
const PlayerAccountTitleDataDivision* PlayerAccount::FindDivisionEntry(
    const DivisionDefinition* division) const {
    if (!division || division->itemID.empty() || !titleData.Divisions) return nullptr;
    const auto found = titleData.Divisions->find(division->itemID);
    return found != titleData.Divisions->end() ? &found->second : nullptr;
}

int PlayerAccount::GetDevisionBasePrize(const DivisionDefinition* division) const {
    // An entry wins even if its prize is 0. The general rule is used only without an entry, and 0
    // only without both.
    if (const auto* entry = FindDivisionEntry(division)) return entry->Prize;
    const auto& rules = titleData.PrizeCalculation;
    return rules ? SaturatedInt(rules->Division.InitialPrizeMoney) : 0;
}

int PlayerAccount::GetDevisionBaseXP(const DivisionDefinition* division) const {
    if (const auto* entry = FindDivisionEntry(division)) return entry->XP;
    const auto& rules = titleData.XPCalculation;
    return rules ? SaturatedInt(rules->Division.InitialXP) : 0;
}

int PlayerAccount::GetDivisionVideoLockCount(const DivisionDefinition* division) const {
    const auto* entry = FindDivisionEntry(division);
    return entry ? entry->VideoLockCount : 0;
}

int PlayerAccount::GetDivisionVideoLockCountPerTeam(const TeamDefinition& team) const {
    const DivisionDefinition* last = nullptr;
    for (const DivisionDefinition* division : GameProfile::Instance()->seasonDefinitions) {
        // There is no early exit, so the last division in the list that has the team decides.
        if (division->HasTeam(team)) last = division;
    }
    const auto* entry = FindDivisionEntry(last);
    // The fallback is 1 here, while the count per division falls back to 0.
    return entry ? entry->VideoLockCountPerTeam : 1;
}

int PlayerAccount::GetDivisionVideoLockVTOD(const DivisionDefinition* division) const {
    const auto* entry = FindDivisionEntry(division);
    return entry ? entry->VTD : 0;
}

const VideoReward* PlayerAccount::GetVideoReward() const {
    if (!titleData.VideoRewards) return nullptr;
    const int rank = userProfile.rank();
    const VideoReward* best = nullptr;
    for (const VideoReward& reward : *titleData.VideoRewards) {
        // Picks the highest minimum that the player has reached, in whatever order the rewards are
        // listed: with minimums 1, 5 and 10, rank 7 gets the one for 5. On a tie the first stays.
        if (reward.MinRank <= rank && (!best || reward.MinRank > best->MinRank)) best = &reward;
    }
    return best;
}

GameEngineItemDefinition* PlayerAccount::GetReward(std::string_view id) const {
    const auto& rewards = GameProfile::Instance()->rewardDefinitions;
    const auto found = std::ranges::find(rewards, id, &GameEngineItemDefinition::itemID);
    return found != rewards.end() ? *found : nullptr;
}

}  // namespace dravelin
