/*
 * Remembers the last division per game mode, and the last team per mode and division, as strings
 * in the local storage. Loading turns a stored ID back into a definition through GameProfile or
 * TeamManager. Keys depend on the selected game mode, so it must be set before these functions are
 * called.
 */
#include "data/screens/selection/last_choice.h"

#include "data/definitions/enum_names.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/storage/storage.h"

namespace dravelin::last_choice {
namespace {

std::string DivisionKey() {
    const GameMode mode = GameProfile::Instance()->selectedGameModeDefinition->gameMode;
    return std::string(EnumName(mode)) + "_Division";
}

std::string TeamKey(const DivisionDefinition& division) {
    // With a mode named Season and the itemName Cup the key is Season_DivisionCup_Team. Another
    // format would no longer find stored choices.
    return DivisionKey() + division.itemName + "_Team";
}

std::string Load(const std::string& key) {
    return GameEngineStorage::Instance()->plist.getString(key, "");
}

void Store(const std::string& key, const std::string& value) {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.setString(key, value);
    storage.Save();
}

}  // namespace

DivisionDefinition* Division() {
    return GameProfile::Instance()->GetDivisionByID(Load(DivisionKey()));
}

TeamDefinition* TeamOf(const DivisionDefinition& division) {
    return TeamManager::Instance()->GetTeamByUniqueId(Load(TeamKey(division)));
}

void StoreDivision(const DivisionDefinition& division) { Store(DivisionKey(), division.itemName); }

void StoreTeam(const DivisionDefinition& division, const TeamDefinition& team) {
    Store(TeamKey(division), team.uniqueID);
}

}  // namespace dravelin::last_choice
