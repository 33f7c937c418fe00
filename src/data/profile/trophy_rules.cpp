/*
 * Decides which trophies are worth asking the server for after a match, builds the details for
 * that request and orders the trophy list for display. `IsTrophyUnlockable` first compares a
 * trophy's conditions with the profile's current selection, then looks at the match result or the
 * season, so the selection must still be that of the match just played.
 */
#include <algorithm>

#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "platform/formats/json.h"
#include "protocol/progression.h"

namespace dravelin {
namespace {

// A condition that is null or `None` fits anything. Definitions are compared by address, so the
// trophy must point to the same objects as the selection. The difficulty is a minimum: a trophy
// for level 1 also fits levels 2 and 3.
bool FitsSelection(const TrophyDefinition& trophy, const GameProfile& profile) {
    if (trophy.division && trophy.division != profile.selectedDivisionDefinition) return false;
    if (trophy.team && trophy.team != profile.selectedTeam1) return false;
    if (trophy.gameMode && trophy.gameMode != profile.selectedGameModeDefinition) return false;
    return trophy.difficulty == TrophyDifficulty::None ||
           static_cast<int>(trophy.difficulty) <= profile.gameSettingDifficultyLevel;
}

bool IsLocked(const TrophyDefinition* trophy) { return !trophy->unlocked(); }

}  // namespace

bool GameProfile::IsDivisionEnd(bool firstRank) const {
    if (!selectedDivisionDefinition) return false;
    SeasonManager& seasons = *SeasonManager::Instance();
    return seasons.isSeasonFinished(*selectedDivisionDefinition) &&
           (!firstRank || seasons.DidWinSeason(*selectedDivisionDefinition));
}

bool GameProfile::IsTrophyUnlockable(const TrophyDefinition& trophy, int rank) const {
    if (!FitsSelection(trophy, *this)) return false;
    // A counting trophy without its required count gives the server nothing to count towards.
    if (trophy.IsCounting() && !trophy.RequiredCount()) return false;

    const bool won = matchResults.score[1] > matchResults.score[2];
    switch (trophy.type) {
        case TrophyUnlock::GoalsOverall:
        // One goal is enough to ask, even for a trophy that needs more; the required total is not
        // compared here.
        case TrophyUnlock::GoalsInGame: return matchResults.score[1] > 0;
        case TrophyUnlock::WinsOverall:
        case TrophyUnlock::WinGame: return won;
        // A daily win also needs a selected event.
        case TrophyUnlock::WinsDaily: return won && selectedEventConfiguration;
        case TrophyUnlock::WinDivision: return IsDivisionEnd(/*firstRank=*/true);
        case TrophyUnlock::Master: return rank > progression::kMasterRank;
    }
    return false;
}

Json GameProfile::GetTrophyUnlockInfo(const TrophyDefinition& trophy) const {
    Json info = {{"ItemId", trophy.itemID}};
    const auto addCount = [&](const char* key) {
        // The key is left out when the trophy has no required count.
        if (const auto count = trophy.RequiredCount()) info[key] = *count;
    };
    switch (trophy.type) {
        case TrophyUnlock::GoalsOverall: addCount("Goals"); break;
        case TrophyUnlock::WinsOverall: addCount("Wins"); break;
        case TrophyUnlock::WinsDaily: addCount("WinsDaily"); break;
        case TrophyUnlock::Master: info["Lack"] = GetLackTrophiesForMasterTrophy(); break;
        // The remaining types are sent with the item id alone.
        default: break;
    }
    return info;
}

int GameProfile::GetLackTrophiesForMasterTrophy() const {
    // Relies on the master trophy still being locked and so among those counted: 5 locked trophies
    // mean 4 are lacking.
    return static_cast<int>(std::ranges::count_if(trophyDefinitions, IsLocked)) - 1;
}

void GameProfile::SortTrophiesUnlocked() {
    // Clears the flag as it reads it, so later calls return at once until the flag is set again.
    if (!std::exchange(trophySortingDirty, false)) return;
    const auto front = trophyDefinitions.begin();
    for (auto trophy = std::ranges::find_if(trophyDefinitions, IsLocked);
         trophy != trophyDefinitions.end(); ++trophy) {
        // Moves this trophy to the front and shifts those before it back by one, which keeps the
        // locked ones in order. With U unlocked and L locked, U1 L1 U2 L2 becomes U2 U1 L1 L2. The
        // slot at `trophy` then holds an entry already looked at, so the loop can simply go on.
        if (!IsLocked(*trophy)) std::rotate(front, trophy, trophy + 1);
    }
}

}  // namespace dravelin
