/*
 * Answers whether a season is locked, qualified or finished, and moves seasons and division names
 * between memory and the player's account. The season itself lives in `storage`, which is rebuilt
 * from the backend's records, whereas the count of watched videos lives in the local store under a
 * key of its own.
 */
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "data/stored_records.h"
#include "framework/helpers/json.h"
#include "framework/storage/storage.h"

namespace dravelin {
namespace {

// Neither prefix begins with the other, so a scan for one kind of record cannot pick up the other.
constexpr const char* kConfigurationPrefix = "DivisionConfiguration_";
constexpr const char* kSeasonPrefix = "Division_";

std::string VideosKey(const DivisionDefinition& division) { return "VWC_" + division.itemID; }

int VideosWatched(const DivisionDefinition& division) {
    return GameEngineStorage::Instance()->plist.getInt(VideosKey(division), 0);
}

void StoreVideosWatched(const DivisionDefinition& division, int count) {
    GameEngineStorage::Instance()->plist.setInt(VideosKey(division), count);
    GameEngineStorage::Instance()->Save();
}

// Falls to zero or below once enough videos are watched: 3 required and 4 watched give -1. Hence
// isSeasonLocked tests for more than zero.
int VideosLeft(const DivisionDefinition& division) {
    return PlayerAccount::Instance()->GetDivisionVideoLockCount(&division) -
           VideosWatched(division);
}

/// Throws when the season cannot be played on.
DivisionStats ReadSeason(const DivisionDefinition& division, const std::string& json) {
    auto stats = GameEngineJson::DeserializeObject<DivisionStats>(json);
    if (stats.Round < 0) throw std::out_of_range("the round is negative");
    // The team matters only while the season runs; otherwise the stored number is not checked.
    if (stats.IsRunning && !division.GetTeamByNumber(stats.TeamNo)) {
        throw std::out_of_range("the user's team is not in the division");
    }
    // A bad difficulty is replaced by the default, as it is no reason to lose the season.
    if (!IsDifficultyLevel(stats.Difficulty)) stats.Difficulty = DivisionStats().Difficulty;
    return stats;
}

}  // namespace

void SeasonManager::OnCreate() {
    // ScheduledOpponent finds no opponent in an empty round table, so the tables must be built
    // before a round is played.
    for (auto* division : GameProfile::Instance()->seasonDefinitions) division->BuildRoundTable();
}

bool SeasonManager::qualifiedForKOphase(Division division) {
    // Without table rounds there is nothing to qualify for, so the user is in the bracket from the
    // start.
    return !hasSeasonGotRoundRobin(division) || Stats(division).QualifiedKO != 0;
}

bool SeasonManager::isRoundRobinFinished(Division division) {
    // `Round` is the next round to play: with 6 rounds, 6 is still open and 7 is finished.
    return Stats(division).Round > division.rounds;
}

bool SeasonManager::isKOFinished(Division division) {
    // For a user who has not qualified the knockout phase counts as over. That holds during the
    // table phase too, which is why isSeasonFinished also asks for the table.
    if (!hasSeasonGotKOphase(division) || !qualifiedForKOphase(division)) return true;
    const DivisionKOStats& tie = Stats(division).KO(kFinal.x, kFinal.y);
    return std::max(tie.W1, tie.W2) >= WinsNeeded(division);
}

bool SeasonManager::isSeasonFinished(Division division) {
    return isRoundRobinFinished(division) && isKOFinished(division);
}

void SeasonManager::ResetSeason(Division division) {
    Stats(division) = {};
    StoreVideosWatched(division, 0);
}

bool SeasonManager::isSeasonLocked(Division division) {
    return !isSeasonRunning(division) && VideosLeft(division) > 0;
}

std::string SeasonManager::getUnlockString(Division division) const {
    return std::to_string(VideosLeft(division)) + " LEFT";
}

void SeasonManager::WatchedVideo(Division division) {
    StoreVideosWatched(division, VideosWatched(division) + 1);
}

void SeasonManager::SaveDivision(Division division) {
    PlayerAccount::Instance()->UpdateDivision(division, Stats(division), {}, {});
}

void SeasonManager::SaveDivisionConfiguration(Division division) {
    PlayerAccount::Instance()->UpdatePlayerData(
        kConfigurationPrefix + division.seasonID(),
        GameEngineJson::SerializeObject(DivisionConfiguration{division.seasonName()}));
}

void SeasonManager::OnUserDataReceived(const UserDataRecords& playerData,
                                       const UserDataRecords& readOnlyData) {
    const GameProfile& profile = *GameProfile::Instance();
    // Names without a stored record must fall back to their defaults, not stay as an earlier login
    // left them.
    for (DivisionDefinition* division : profile.seasonDefinitions) division->SetDefaults();
    ForEachStoredRecord(playerData, kConfigurationPrefix, [&](const auto& id, const auto& json) {
        if (DivisionDefinition* division = profile.GetDivisionByID(id)) {
            division->SetSeasonName(
                GameEngineJson::DeserializeObject<DivisionConfiguration>(json).Name);
        }
    });

    storage = {};
    ForEachStoredRecord(readOnlyData, kSeasonPrefix, [&](const auto& id, const auto& json) {
        if (const DivisionDefinition* division = profile.GetDivisionByID(id)) {
            // The right side is evaluated first, so a record over which ReadSeason throws adds no
            // entry.
            storage.Divisions[id] = ReadSeason(*division, json);
        }
    });
}

}  // namespace dravelin
