#include "account/player_account.h"

#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "framework/helpers/json.h"
#include "framework/helpers/numbers.h"

namespace dravelin {

void PlayerAccount::OnUserDataReceived(const UserDataRecords& userData,
                                       const UserDataRecords& userReadOnlyData) {
    GameEnginePlayerAccount::OnUserDataReceived(userData, userReadOnlyData);
    TeamManager::Instance()->OnUserDataReceived(userData, userReadOnlyData);
    SeasonManager::Instance()->OnUserDataReceived(userData, userReadOnlyData);
    UpdateDeployedPlayers();
}

void PlayerAccount::UpdateDeployedPlayers() {
    const GameProfile& profile = *GameProfile::Instance();
    for (CharacterDefinition* character : profile.characterDefinitions) {
        character->deployedInstances = 0;
    }
    for (TeamDefinition* team : profile.teamDefinitions) {
        bool changed = false;
        for (PlayerDefinition& slot : team->players) {
            if (!slot.IsPurchased()) continue;
            if (slot.characterDefinition()->deployableCount() > 0) {
                ++slot.characterDefinition()->deployedInstances;
            } else {
                slot.SetInstanceID({});
                changed = true;
            }
        }
        if (changed) TeamManager::Instance()->SaveTeam(*team);
    }
}

void PlayerAccount::UpdateDivision(const DivisionDefinition& division, const DivisionStats& stats,
                                   OnSuccess onUpdated, OnError onError) {
    CallIfValid(
        "UpdateDivision",
        {{"DivisionName", division.itemName}, {"DivisionData", GameEngineJson::ToJson(stats)}},
        std::move(onUpdated), std::move(onError));
}

void PlayerAccount::UpdateVideoWatchedPerTeam(const TeamDefinition& team) {
    TeamManager::Instance()->SaveTeam(team);
}

bool PlayerAccount::UseEnergySystem() const {
    return IsUserLoggedIn() && !GameProfile::Instance()->IsEnergySystemDisabled();
}

const PlayerAccountTitleDataDivision* PlayerAccount::FindDivisionEntry(
    const DivisionDefinition* division) const {
    if (!division || division->itemID.empty() || !titleData.Divisions) return nullptr;
    const auto found = titleData.Divisions->find(division->itemID);
    return found != titleData.Divisions->end() ? &found->second : nullptr;
}

int PlayerAccount::GetDevisionBasePrize(const DivisionDefinition* division) const {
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
        if (division->HasTeam(team)) last = division;
    }
    const auto* entry = FindDivisionEntry(last);
    return entry ? entry->VideoLockCountPerTeam : 1;
}

}  // namespace dravelin
