/*
 * Stores and reloads the player's match options and last played event, and builds the labels that
 * analytics events carry. Everything stored goes through `Save()` to the engine storage's property
 * list under string keys. A game mode's options start with its `storageKeyPrefix`, so modes with
 * different prefixes keep separate options; loading fills the `gameSetting` fields and saving
 * writes those same fields back under the same keys. Loading checks ranges, since the stored
 * numbers serve as indexes.
 */
#include "data/profile/game_profile.h"

#include <fmt/core.h>

#include "data/content/content_loader.h"
#include "data/definitions/enum_names.h"
#include "data/items/item_registry.h"
#include "economy/events/event_collection.h"
#include "framework/developer/analytics.h"
#include "framework/developer/autoplay.h"
#include "framework/helpers/texts.h"
#include "framework/storage/storage.h"
#include "platform/system/command_line.h"

namespace dravelin {
namespace {

// Keys of data already stored on devices: after a change, look-ups miss the old entries and give
// their fallback.
constexpr const char* kLastCollectionKey = "EventCollectionLastPlayed";
// Indexed by side, 0 or 1, when loading and when saving.
constexpr std::array kKitKeys{".TeamColors1", ".TeamColors2"};

GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }

// With a count of 4, a stored 3 is kept, while 4 or -1 gives the fallback, as does a missing key.
// The fallback itself is not checked, so it must be a valid index. `std::cmp_less` compares the
// signed index with the unsigned count without converting the sign away.
int StoredIndex(const std::string& key, std::size_t count, int fallback) {
    const int index = Save().getInt(key, fallback);
    return index >= 0 && std::cmp_less(index, count) ? index : fallback;
}

// The collection's own key is part of it, so each collection remembers its last event separately.
std::string LastEventKey(const EventCollection& collection) {
    return collection.uniqueKey() + ".Event";
}

}  // namespace

GameProfile::GameProfile() : GameContent(LoadGameContent()) {}

void GameProfile::OnCreate() {
    if (Engine::Get<CommandLine>().Has("AutoPlay")) Autoplay::Instance()->EnableAutoplay();
    Items::Initialize();
}

void GameProfile::LoadGameOptionsForGameMode(const GameModeDefinition& mode) {
    const std::string& prefix = mode.storageKeyPrefix;
    gameSettingDifficultyLevel =
        StoredIndex(prefix + ".Difficulty", kDifficultyNames.size(), mode.firstDifficulty);
    gameSettingMatchTime = StoredIndex(prefix + ".Time", kMatchMinutes.size(), mode.firstMatchTime);
    for (const int side : {0, 1}) {
        gameSettingTeamColors[side] = StoredIndex(prefix + kKitKeys[side], kKitsPerTeam, kHomeKit);
    }
}

void GameProfile::SaveGameOptionsForGameMode(const GameModeDefinition& mode) const {
    const std::string& prefix = mode.storageKeyPrefix;
    Save().setInt(prefix + ".Difficulty", gameSettingDifficultyLevel);
    Save().setInt(prefix + ".Time", gameSettingMatchTime);
    for (const int side : {0, 1}) {
        Save().setInt(prefix + kKitKeys[side], gameSettingTeamColors[side]);
    }
    // The `setInt` calls above change the property list; this one call then covers all four
    // values. The setters for the last played event below make no such call themselves.
    GameEngineStorage::Instance()->Save();
}

void GameProfile::SetLastPlayedEventCollection(const EventCollection& collection) {
    Save().setString(kLastCollectionKey, collection.uniqueKey());
}

void GameProfile::SetLastPlayedEvent(const EventCollection& collection,
                                     const EventConfiguration& event) {
    Save().setString(LastEventKey(collection), event.UniqueID);
}

std::string GameProfile::GetLastPlayedEventCollection() const {
    return Save().getString(kLastCollectionKey, "");
}

std::string GameProfile::GetLastPlayedEvent(const EventCollection& collection) const {
    return Save().getString(LastEventKey(collection), "");
}

std::string GameProfile::GetSelectedDifficultyStringRepresentation() const {
    const int level = gameSettingDifficultyLevel;
    // The level is a public field that other code can set, so it is checked before it indexes the
    // names.
    return IsDifficultyLevel(level) ? kDifficultyNames[level] : "None";
}

std::string GameProfile::GetSelectedGameModeStringRepresentation() const {
    if (!selectedGameModeDefinition) return "Unknown";
    return std::string(EnumName(selectedGameModeDefinition->gameMode));
}

void GameProfile::SendGameAnalytics(std::string_view action) const {
    GameEngineAnalytics::Instance()->DesignEvent(
        fmt::format("Game:{}:{}", GetSelectedGameModeStringRepresentation(), action));
}

void GameProfile::SendDivisionAnalytics(const DivisionDefinition& division,
                                        std::string_view action) const {
    // Colons separate the parts of the label, and spaces are taken out of the name: "My League"
    // with the action "Start" becomes "Division:MyLeague:Start".
    GameEngineAnalytics::Instance()->DesignEvent(
        fmt::format("Division:{}:{}", Replaced(division.itemName, " ", ""), action));
}

}  // namespace dravelin
