/*
 * Keeps players' statistics, the reset state of boards, the latest event games and the friend
 * lists in SQL tables. `AddToStatistic` maintains two summaries beside the values: how many
 * players are above 0, and how many of those fall in each bucket. `PositionOf` reads them so that
 * it counts single rows only within the player's own bucket, while `Leaders` sorts the values
 * themselves. The summaries stay true only if whatever changes a value changes them too.
 */
#include <algorithm>
#include <bit>
#include <limits>

#include "server/storage/storage.h"

namespace dravelin::server {
namespace {

/// A bucket holds one value below 64, and above that a stretch of a 32nd of its values' size; the
/// buckets keep the values' order. The migration that made the table computes the same in SQL.
constexpr int kBucketBits = 6;

// The shift goes above the lowest six bits, and what is left of the value, at most 63, fills
// those. 100 has 7 bits, so the shift is 1 and the bucket is 64 | 50 = 114, the same as for 101.
// Callers pass only values above 0.
int BucketOf(int value) {
    const int bits = static_cast<int>(std::bit_width(static_cast<unsigned>(value)));
    const int shift = std::max(0, bits - kBucketBits);
    return (shift << kBucketBits) | (value >> shift);
}

/// The highest value in the bucket of `value`.
std::int64_t BucketTop(int value) {
    const int shift = BucketOf(value) >> kBucketBits;
    // For 100 this is (50 + 1) * 2 - 1 = 101. It needs 64 bits because the largest `int` gives 64
    // << 25, one more than an `int` holds, before the 1 comes off.
    return ((std::int64_t{value >> shift} + 1) << shift) - 1;
}

}  // namespace

std::vector<StatisticValue> Storage::Statistics(Text player) {
    return db_.All<StatisticValue, std::string, int>(
        "SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name", player);
}

// No row and a stored 0 look the same here; `AddToStatistic` treats both as unranked.
int Storage::Statistic(Text player, Text name) {
    return db_
        .One<int>("SELECT value FROM statistics WHERE player_id = ? AND name = ?", player, name)
        .value_or(0);
}

void Storage::AddToStatistic(Text player, Text name, int amount, UtcTime now) {
    if (amount == 0) return;
    // All that follows is worked out from this old value, so the row must not change in between,
    // and the writes below belong together.
    const int old = Statistic(player, name);
    // Added in 64 bits, since the sum could overflow an `int` before the cap applies.
    const auto value =
        std::min<std::int64_t>(std::int64_t{old} + amount, std::numeric_limits<int>::max());
    db_.Run(
        "INSERT INTO statistics VALUES (?, ?, ?, ?) ON CONFLICT (player_id, name) "
        "DO UPDATE SET value = excluded.value, changed_at = excluded.changed_at",
        player, name, value, now);
    // The count moves only when a value crosses 0: from 0 to 5 adds one, from 5 to 8 nothing, from
    // 5 to 0 takes one off.
    if ((old > 0) != (value > 0)) {
        db_.Run(
            "INSERT INTO ranked_counts VALUES (?, ?) ON CONFLICT (name) "
            "DO UPDATE SET count = count + excluded.count",
            name, value > 0 ? 1 : -1);
    }
    // From 100 to 101 the player stays in bucket 114; from 101 to 102 they move to 115, and both
    // buckets need a change.
    if (old > 0 && value > 0 && BucketOf(old) == BucketOf(static_cast<int>(value))) return;
    if (old > 0) {
        db_.Run("UPDATE ranked_buckets SET count = count - 1 WHERE name = ? AND bucket = ?", name,
                BucketOf(old));
        // A bucket that nobody is left in loses its row, so that the table holds only buckets in
        // use.
        db_.Run("DELETE FROM ranked_buckets WHERE name = ? AND bucket = ? AND count = 0", name,
                BucketOf(old));
    }
    if (value > 0) {
        db_.Run(
            "INSERT INTO ranked_buckets VALUES (?, ?, 1) ON CONFLICT (name, bucket) "
            "DO UPDATE SET count = count + 1",
            name, BucketOf(static_cast<int>(value)));
    }
}

std::vector<RankedValue> Storage::Leaders(Text statistic, int count) {
    return db_.All<RankedValue, std::string, int>(
        "SELECT player_id, value FROM statistics WHERE name = ? AND value > 0 "
        "ORDER BY value DESC, changed_at LIMIT ?",
        statistic, count);
}

// Adds up three groups that do not overlap. With others at 103, 101 and an earlier 100, a player
// at 100 has one in a higher bucket, one higher in the same bucket and one equal but earlier, so
// the position is 3. Players with the same value and time share a position.
int Storage::PositionOf(Text statistic, Text player) {
    struct Own {
        int value = 0;
        UtcTime changedAt;
    };
    const int ranked =
        db_.One<int>("SELECT count FROM ranked_counts WHERE name = ?", statistic).value_or(0);
    const auto own = db_.One<Own, int, UtcTime>(
        "SELECT value, changed_at FROM statistics WHERE player_id = ? AND name = ? AND value > 0",
        player, statistic);
    if (!own) return ranked;
    // Those in higher buckets, then those in the player's own bucket who are ahead.
    const int bucket = BucketOf(own->value);
    // These aggregates answer one row even when nothing matches, so there is a result to
    // dereference; a sum over no rows is null, hence the `coalesce`. The limit at `BucketTop`
    // keeps players of higher buckets from being counted twice.
    return *db_.One<int>(
               "SELECT coalesce(sum(count), 0) FROM ranked_buckets WHERE name = ? AND bucket > ?",
               statistic, bucket) +
           *db_.One<int>(
               "SELECT count(*) FROM statistics WHERE name = ? AND value > ? AND value <= ?",
               statistic, own->value, BucketTop(own->value)) +
           *db_.One<int>(
               "SELECT count(*) FROM statistics WHERE name = ? AND value = ? AND changed_at < ?",
               statistic, own->value, own->changedAt);
}

// Summaries left behind would go on counting players who no longer have a value, and push later
// positions down.
void Storage::ClearStatistic(Text statistic) {
    db_.Run("DELETE FROM statistics WHERE name = ?", statistic);
    db_.Run("DELETE FROM ranked_counts WHERE name = ?", statistic);
    db_.Run("DELETE FROM ranked_buckets WHERE name = ?", statistic);
}

// Includes those at 0 or below, whose rows stay, so it can name more players than are ranked.
std::vector<PlayerId> Storage::Holders(Text statistic) {
    return db_.All<PlayerId>("SELECT player_id FROM statistics WHERE name = ?", statistic);
}

std::vector<StoredBoard> Storage::Boards() {
    return db_.All<StoredBoard, std::string, int, std::int64_t, std::optional<UtcTime>>(
        "SELECT statistic, period, version, next_reset FROM boards");
}

void Storage::SetBoard(const StoredBoard& board) {
    db_.Run(
        "INSERT INTO boards VALUES (?, ?, ?, ?) ON CONFLICT (statistic) DO UPDATE SET "
        "period = excluded.period, version = excluded.version, next_reset = excluded.next_reset",
        board.statistic, board.period, board.version, board.nextReset);
}

std::vector<StoredBoard> Storage::DueBoards(UtcTime now) {
    return db_.All<StoredBoard, std::string, int, std::int64_t, std::optional<UtcTime>>(
        "SELECT statistic, period, version, next_reset FROM boards "
        "WHERE next_reset IS NOT NULL AND next_reset <= ? ORDER BY statistic",
        now);
}

// The limit of 50 spans all versions of the event: games of a new version push out those of an
// older one.
void Storage::AddEventGame(Text player, Text event, std::int64_t version, UtcTime now,
                           const EventGame& game) {
    db_.Run("INSERT INTO event_games VALUES (?, ?, ?, ?, ?, ?, ?)", player, event, version, now,
            game.opponent, game.score, game.scoreOp);
    // A player keeps the latest games of an event only.
    db_.Run(
        "DELETE FROM event_games WHERE player_id = ? AND event_id = ? AND at NOT IN (SELECT at "
        "FROM event_games WHERE player_id = ? AND event_id = ? ORDER BY at DESC LIMIT 50)",
        player, event, player, event);
}

std::vector<EventGame> Storage::EventGames(Text player, Text event, std::int64_t version,
                                           int count) {
    return db_.All<EventGame, std::string, int, int>(
        "SELECT opponent, score, score_op FROM event_games WHERE player_id = ? AND event_id = ? "
        "AND version = ? ORDER BY at DESC LIMIT ?",
        player, event, version, count);
}

std::vector<PlayerId> Storage::Friends(Text player) {
    return db_.All<PlayerId>("SELECT friend_id FROM friends WHERE player_id = ? ORDER BY friend_id",
                             player);
}

// Joins the table to itself turned round: if A lists B and C but only B lists A, the answer for A
// is B.
std::vector<PlayerId> Storage::MutualFriends(Text player) {
    return db_.All<PlayerId>(
        "SELECT mine.friend_id FROM friends AS mine JOIN friends AS theirs "
        "ON theirs.player_id = mine.friend_id AND theirs.friend_id = mine.player_id "
        "WHERE mine.player_id = ? ORDER BY mine.friend_id",
        player);
}

// Writes one direction only, as `RemoveFriend` deletes only one. A pair that is already there
// stays as it is.
void Storage::AddFriend(Text player, Text other) {
    db_.Run("INSERT INTO friends VALUES (?, ?) ON CONFLICT DO NOTHING", player, other);
}

void Storage::RemoveFriend(Text player, Text other) {
    db_.Run("DELETE FROM friends WHERE player_id = ? AND friend_id = ?", player, other);
}

}  // namespace dravelin::server
