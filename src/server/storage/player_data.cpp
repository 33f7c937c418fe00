/*
 * Keeps each player's named values, grouped by area, and a short log of events. A value is stored
 * with its length, so that `SizeOfOwnData` can add up lengths without reading the values
 * themselves.
 */
#include "server/storage/storage.h"

namespace dravelin::server {
namespace {

using std::string;

constexpr int kEventsKept = 100;

}  // namespace

UserDataRecords Storage::Values(Text player, DataArea area) {
    UserDataRecords records;
    for (auto& [name, value] : db_.All<std::pair<string, string>, string, string>(
             "SELECT name, value FROM player_data WHERE player_id = ? AND area = ?", player,
             static_cast<int>(area))) {
        // A player without values in this area gets empty records, not an error.
        records[name].Value = std::move(value);
    }
    return records;
}

// Nullopt means that the name is not stored; a stored empty value comes back as an empty string.
std::optional<string> Storage::Value(Text player, DataArea area, Text name) {
    return db_.One<string>(
        "SELECT value FROM player_data WHERE player_id = ? AND area = ? AND name = ?", player,
        static_cast<int>(area), name);
}

// Writes `bytes` along with the value in both cases, as a stale length would falsify the sum.
void Storage::SetValue(Text player, DataArea area, Text name, Text value) {
    db_.Run(
        "INSERT INTO player_data VALUES (?, ?, ?, ?, ?) ON CONFLICT (player_id, area, name) "
        "DO UPDATE SET value = excluded.value, bytes = excluded.bytes",
        player, static_cast<int>(area), name, value, std::ssize(value));
}

void Storage::RemoveValue(Text player, DataArea area, Text name) {
    db_.Run("DELETE FROM player_data WHERE player_id = ? AND area = ? AND name = ?", player,
            static_cast<int>(area), name);
}

// Counts the public and private areas alone, and the values' bytes without their names. `sum` over
// no rows is NULL, hence the `coalesce`.
DataSize Storage::SizeOfOwnData(Text player) {
    return *db_.One<DataSize, int, int>(
        "SELECT count(*), coalesce(sum(bytes), 0) FROM player_data "
        "WHERE player_id = ? AND area IN (?, ?)",
        player, static_cast<int>(DataArea::Public), static_cast<int>(DataArea::Private));
}

void Storage::AddEvent(Text player, UtcTime now, Text name, Text body) {
    const auto number = *db_.One<std::int64_t>(
        "SELECT coalesce(max(number), 0) + 1 FROM events WHERE player_id = ?", player);
    db_.Run("INSERT INTO events VALUES (?, ?, ?, ?, ?)", player, number, now, name, body);
    // Event 101 deletes number 1 and leaves 2 to 101, which is 100 events. The newest always
    // stays, so `max(number)` keeps rising and no number is used again.
    db_.Run("DELETE FROM events WHERE player_id = ? AND number <= ?", player, number - kEventsKept);
}

}  // namespace dravelin::server
