#include <algorithm>
#include <limits>

#include "server/storage/storage.h"

namespace dravelin::server {

std::vector<StatisticValue> Storage::Statistics(Text player) {
    return db_.All<StatisticValue, std::string, int>(
        "SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name", player);
}

int Storage::Statistic(Text player, Text name) {
    return db_
        .One<int>("SELECT value FROM statistics WHERE player_id = ? AND name = ?", player, name)
        .value_or(0);
}

void Storage::AddToStatistic(Text player, Text name, int amount, UtcTime now) {
    if (amount == 0) return;
    const auto value = std::min<std::int64_t>(std::int64_t{Statistic(player, name)} + amount,
                                              std::numeric_limits<int>::max());
    db_.Run(
        "INSERT INTO statistics VALUES (?, ?, ?, ?) ON CONFLICT (player_id, name) "
        "DO UPDATE SET value = excluded.value, changed_at = excluded.changed_at",
        player, name, value, now);
}

std::vector<RankedValue> Storage::Leaders(Text statistic, int count) {
    return db_.All<RankedValue, std::string, int>(
        "SELECT player_id, value FROM statistics WHERE name = ? "
        "ORDER BY value DESC, changed_at LIMIT ?",
        statistic, count);
}

std::vector<PlayerId> Storage::Friends(Text player) {
    return db_.All<PlayerId>("SELECT friend_id FROM friends WHERE player_id = ? ORDER BY friend_id",
                             player);
}

void Storage::AddFriend(Text player, Text other) {
    db_.Run("INSERT INTO friends VALUES (?, ?) ON CONFLICT DO NOTHING", player, other);
}

void Storage::RemoveFriend(Text player, Text other) {
    db_.Run("DELETE FROM friends WHERE player_id = ? AND friend_id = ?", player, other);
}

}  // namespace dravelin::server
