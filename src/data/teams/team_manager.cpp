/*
 * Looks up teams, decides which are locked, and exchanges the user's edits with the account. The
 * teams belong to the game profile and are changed in place. Each is stored under a key made of a
 * prefix and its unique ID, and OnUserDataReceived takes that key apart again to find the team.
 */
#include "data/teams/team_manager.h"

#include <algorithm>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/stored_records.h"
#include "data/teams/team_configuration.h"
#include "framework/helpers/json.h"
#include "framework/storage/storage.h"

namespace dravelin {
namespace {

constexpr const char* kRecordPrefix = "Team_";

std::string RecordKey(const TeamDefinition& team) { return kRecordPrefix + team.uniqueID; }

std::string RecordText(const TeamDefinition& team) {
    return GameEngineJson::SerializeObject(TeamConfiguration::Of(team));
}

// Compares `value` with the given member of each team and returns the first match, or null.
TeamDefinition* FindTeam(const auto& value, auto field) {
    const TeamList& teams = GameProfile::Instance()->teamDefinitions;
    const auto found = std::ranges::find(teams, value, field);
    return found != teams.end() ? *found : nullptr;
}

}  // namespace

TeamDefinition* TeamManager::GetTeamByUniqueId(std::string_view id) const {
    return FindTeam(id, &TeamDefinition::uniqueID);
}

TeamDefinition* TeamManager::GetTeamByUniqueId(int no) const {
    // Matches the team's number, unlike the overload for texts, which matches its unique ID.
    return FindTeam(no, &TeamDefinition::no);
}

DivisionDefinition* TeamManager::GetLeagueDefinitionForTeam(const TeamDefinition& team) const {
    for (DivisionDefinition* division : GameProfile::Instance()->seasonDefinitions) {
        // The first match in the profile's order wins; a division that is neither a league nor
        // eligible for quick games is passed over.
        if ((division->isLeague || division->isQuickGameEligible) && division->HasTeam(team)) {
            return division;
        }
    }
    return nullptr;
}

bool TeamManager::IsTeamLocked(const TeamDefinition& team) const {
    if (team.isAlwaysUnlocked) return false;
    const PlayerAccount& account = *PlayerAccount::Instance();
    // Comes after the test for teams that are always open, so those can be played without a login.
    if (!account.IsUserLoggedIn()) return true;
    const int required = account.GetDivisionVideoLockCountPerTeam(team);
    // With 3 videos required, 2 watched keep the team locked and 3 open it. A requirement of 0
    // locks nothing.
    return required > 0 && team.videosWatched < required;
}

std::string TeamManager::GetUnlockString(const TeamDefinition& team) const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.IsUserLoggedIn()) return {};
    return std::to_string(account.GetDivisionVideoLockCountPerTeam(team) - team.videosWatched) +
           " LEFT";
}

void TeamManager::WatchedVideo(TeamDefinition& team) {
    ++team.videosWatched;
    PlayerAccount::Instance()->UpdateVideoWatchedPerTeam(team);
}

void TeamManager::UpdateUnlockTeamsOnce(const UserDataRecords& playerData) {
    // Having a record is enough to unlock a team; its text is not read. A later OnUserDataReceived
    // sets the video counts anew from the records it is given.
    ForEachStoredRecord(playerData, kRecordPrefix,
                        [this](const std::string& id, const std::string&) { UnlockForGood(id); });

    const auto& save = GameEngineStorage::Instance()->plist;
    for (const std::string side : {"QuickGame_HomeDivision", "QuickGame_AwayDivision"}) {
        if (const auto* division =
                GameProfile::Instance()->GetDivisionByID(save.getString(side, ""))) {
            // The team's key contains the division's name, so the division chosen for that side
            // has to be found first.
            UnlockForGood(save.getString(side + division->itemName + "_Team", ""));
        }
    }
}

void TeamManager::UnlockForGood(std::string_view teamID) {
    constexpr int kMoreThanAnyLock = 99;
    TeamDefinition* team = GetTeamByUniqueId(teamID);
    if (!team) return;
    team->videosWatched = kMoreThanAnyLock;
    // Raises the count once more, to 100, and passes the team to the account. An ID that matches
    // no team has already returned above.
    WatchedVideo(*team);
}

void TeamManager::SaveTeam(const TeamDefinition& team) {
    PlayerAccount::Instance()->UpdatePlayerData(RecordKey(team), RecordText(team));
}

void TeamManager::SaveTeams(const TeamList& teams, std::function<void()> done) {
    PlayerDataUpdate update;
    for (const TeamDefinition* team : teams) {
        const std::string key = RecordKey(*team);
        // Keeps keys unique within an update: a team listed twice is sent once.
        if (std::ranges::count(update, key, &PlayerDataUpdate::value_type::first) > 0) continue;
        update.emplace_back(key, RecordText(*team));
    }
    // An empty list sends nothing and does not call `done`.
    if (update.empty()) return;
    const auto onAnswer = [done = std::move(done)](const auto&...) {
        if (done) done();
    };
    // The same handler fills both callback slots, so `done` is not told which of them ran.
    PlayerAccount::Instance()->UpdatePlayerData(update, onAnswer, onAnswer);
}

void TeamManager::CreateTestData() {
    TeamList batch;
    for (TeamDefinition* team : GameProfile::Instance()->teamDefinitions) {
        batch.push_back(team);
        // The exchange leaves `batch` empty for the next teams. If the limit were 10, 25 teams
        // would go out as 10, 10 and, after the loop, 5.
        if (batch.size() == kTeamsPerUpdate) SaveTeams(std::exchange(batch, {}), {});
    }
    SaveTeams(batch, {});
}

void TeamManager::OnPlayerDeployed() {
    PlayerAccount::Instance()->ExecuteServerScript("OnPlayerDeployed", Json::object(), {}, {});
}

void TeamManager::OnUserDataReceived(const UserDataRecords& playerData, const UserDataRecords&) {
    // Resetting all teams first keeps edits from an earlier login out of teams that have no record
    // now.
    for (TeamDefinition* team : GameProfile::Instance()->teamDefinitions) {
        team->SetDefaults();
        team->SetPlayerNameDefaults();
    }
    ForEachStoredRecord(playerData, kRecordPrefix, [this](const auto& id, const auto& json) {
        if (TeamDefinition* team = GetTeamByUniqueId(id)) {
            // The text is parsed in full before ApplyTo starts, so a record that fails to parse
            // leaves the team at its defaults.
            GameEngineJson::DeserializeObject<TeamConfiguration>(json).ApplyTo(*team);
        }
    });
}

}  // namespace dravelin
