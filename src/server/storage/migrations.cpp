/*
 * Holds the schema as a list of scripts and runs those that a database has not had yet. `Migrate`
 * reads the highest number in the `migrations` table, which is also the index of the next script
 * to run, and records each script after running it. Later scripts build on what earlier ones made,
 * and some also fill new tables or columns from existing rows. Column order matters beyond this
 * list: `identities`, `tokens`, `player_data`, `events`, `balances` and `items` are written by
 * `INSERT` without column names, so adding a column to one of them means changing its `INSERT`
 * too.
 */
#include <stdexcept>

#include "server/storage/database.h"

namespace dravelin::server {
namespace {

/// Entry i makes version i + 1. Add to the end, and never change one that has been released. Times
/// are microseconds since 1970.
constexpr Sql kMigrations[] = {
    R"(
    CREATE TABLE players (
        id TEXT PRIMARY KEY,
        created_at BIGINT NOT NULL,
        banned INTEGER NOT NULL DEFAULT 0,
        display_name TEXT NOT NULL DEFAULT '',
        avatar_url TEXT NOT NULL DEFAULT '');
    CREATE TABLE identities (
        kind INTEGER NOT NULL,
        subject TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players,
        full_name TEXT NOT NULL,
        PRIMARY KEY (kind, subject));
    CREATE INDEX identities_of_player ON identities (player_id, kind);
    CREATE TABLE credentials (
        player_id TEXT PRIMARY KEY REFERENCES players,
        username TEXT NOT NULL,
        email TEXT NOT NULL,
        password_hash TEXT NOT NULL);
    CREATE UNIQUE INDEX credentials_by_username ON credentials (lower(username));
    CREATE UNIQUE INDEX credentials_by_email ON credentials (lower(email));
    CREATE TABLE tokens (
        hash TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        player_id TEXT NOT NULL REFERENCES players,
        expires_at BIGINT NOT NULL);
    CREATE INDEX tokens_of_player ON tokens (player_id, kind);
    CREATE TABLE player_data (
        player_id TEXT NOT NULL REFERENCES players,
        area INTEGER NOT NULL,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        bytes INTEGER NOT NULL,
        PRIMARY KEY (player_id, area, name));
    CREATE TABLE statistics (
        player_id TEXT NOT NULL REFERENCES players,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        changed_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, name));
    CREATE INDEX statistics_by_rank ON statistics (name, value DESC, changed_at);
    CREATE TABLE balances (
        player_id TEXT NOT NULL REFERENCES players,
        code TEXT NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        recharged_at BIGINT NOT NULL,
        PRIMARY KEY (player_id, code));
    CREATE TABLE items (
        player_id TEXT NOT NULL REFERENCES players,
        id TEXT NOT NULL,
        item_id TEXT NOT NULL,
        uses INTEGER CHECK (uses > 0),
        expires_at BIGINT,
        custom_data TEXT NOT NULL,
        position INTEGER NOT NULL,
        PRIMARY KEY (player_id, id));
    CREATE TABLE friends (
        player_id TEXT NOT NULL REFERENCES players,
        friend_id TEXT NOT NULL REFERENCES players,
        PRIMARY KEY (player_id, friend_id));
    CREATE TABLE events (
        player_id TEXT NOT NULL REFERENCES players,
        number INTEGER NOT NULL,
        at BIGINT NOT NULL,
        name TEXT NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (player_id, number));
    )",
    R"(
    CREATE TABLE boards (
        statistic TEXT PRIMARY KEY,
        period INTEGER NOT NULL,
        version INTEGER NOT NULL,
        next_reset BIGINT);
    CREATE INDEX boards_by_reset ON boards (next_reset) WHERE next_reset IS NOT NULL;
    CREATE TABLE ranked_counts (
        name TEXT PRIMARY KEY,
        count INTEGER NOT NULL);
    INSERT INTO ranked_counts SELECT name, count(*) FROM statistics WHERE value > 0 GROUP BY name;
    CREATE TABLE event_games (
        player_id TEXT NOT NULL REFERENCES players,
        event_id TEXT NOT NULL,
        version INTEGER NOT NULL,
        at BIGINT NOT NULL,
        opponent TEXT NOT NULL,
        score INTEGER NOT NULL,
        score_op INTEGER NOT NULL);
    CREATE INDEX event_games_of_player ON event_games (player_id, event_id, version, at);
    )",
    // How many players stand in each stretch of a board, so that a place is counted from a few
    // hundred rows. The buckets are those of `BucketOf` in standings.cpp.
    R"(
    CREATE TABLE ranked_buckets (
        name TEXT NOT NULL,
        bucket INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (name, bucket));
    INSERT INTO ranked_buckets
    SELECT name, bucket, count(*) FROM (SELECT name, CASE
        WHEN value < 64 THEN value
        WHEN value < 128 THEN (1 << 6) | (value >> 1)
        WHEN value < 256 THEN (2 << 6) | (value >> 2)
        WHEN value < 512 THEN (3 << 6) | (value >> 3)
        WHEN value < 1024 THEN (4 << 6) | (value >> 4)
        WHEN value < 2048 THEN (5 << 6) | (value >> 5)
        WHEN value < 4096 THEN (6 << 6) | (value >> 6)
        WHEN value < 8192 THEN (7 << 6) | (value >> 7)
        WHEN value < 16384 THEN (8 << 6) | (value >> 8)
        WHEN value < 32768 THEN (9 << 6) | (value >> 9)
        WHEN value < 65536 THEN (10 << 6) | (value >> 10)
        WHEN value < 131072 THEN (11 << 6) | (value >> 11)
        WHEN value < 262144 THEN (12 << 6) | (value >> 12)
        WHEN value < 524288 THEN (13 << 6) | (value >> 13)
        WHEN value < 1048576 THEN (14 << 6) | (value >> 14)
        WHEN value < 2097152 THEN (15 << 6) | (value >> 15)
        WHEN value < 4194304 THEN (16 << 6) | (value >> 16)
        WHEN value < 8388608 THEN (17 << 6) | (value >> 17)
        WHEN value < 16777216 THEN (18 << 6) | (value >> 18)
        WHEN value < 33554432 THEN (19 << 6) | (value >> 19)
        WHEN value < 67108864 THEN (20 << 6) | (value >> 20)
        WHEN value < 134217728 THEN (21 << 6) | (value >> 21)
        WHEN value < 268435456 THEN (22 << 6) | (value >> 22)
        WHEN value < 536870912 THEN (23 << 6) | (value >> 23)
        WHEN value < 1073741824 THEN (24 << 6) | (value >> 24)
        WHEN value < 2147483648 THEN (25 << 6) | (value >> 25)
        END AS bucket FROM statistics WHERE value > 0)
    GROUP BY name, bucket;
    )",
    R"(
    CREATE TABLE battle_seats (
        battle_id TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players,
        stake INTEGER NOT NULL,
        paired_at BIGINT NOT NULL,
        paid INTEGER NOT NULL DEFAULT 0,
        dropped INTEGER NOT NULL DEFAULT 0,
        paid_out INTEGER NOT NULL DEFAULT 0,
        settled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (battle_id, player_id));
    CREATE INDEX battle_seats_of_player ON battle_seats (player_id, paired_at);
    )",
    R"(
    ALTER TABLE battle_seats ADD COLUMN gave_up INTEGER NOT NULL DEFAULT 0;
    )",
    R"(
    ALTER TABLE battle_seats ADD COLUMN reported_at BIGINT;
    ALTER TABLE battle_seats ADD COLUMN goals INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE battle_seats ADD COLUMN goals_against INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE battle_seats ADD COLUMN claimed_give_up INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE battle_seats ADD COLUMN final_score INTEGER;
    ALTER TABLE battle_seats ADD COLUMN outcome INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE battle_seats ADD COLUMN counted INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX battle_seats_unsettled ON battle_seats (battle_id) WHERE paid = 1 AND settled = 0;
    )",
    R"(
    ALTER TABLE battle_seats ADD COLUMN claimed_drop INTEGER NOT NULL DEFAULT 0;
    )",
    R"(
    ALTER TABLE battle_seats ADD COLUMN final_score_at BIGINT;
    )",
    R"(
    ALTER TABLE battle_seats ADD COLUMN turns_held BIGINT NOT NULL DEFAULT 0;
    ALTER TABLE battle_seats ADD COLUMN turn_held_since BIGINT;
    )",
    // What all of the other's turn changes took past the watcher's lag, where the columns before
    // held only the finished side's part past 2 s; a seat keeps what was counted so far, which is
    // no more than the new count. The columns before are no longer written.
    R"(
    ALTER TABLE battle_seats ADD COLUMN turn_changes_over BIGINT NOT NULL DEFAULT 0;
    ALTER TABLE battle_seats ADD COLUMN turn_change_since BIGINT;
    UPDATE battle_seats SET turn_changes_over = turns_held, turn_change_since = turn_held_since;
    )",
    // When an account's right password came last, so that its name keeps its lane at the hashes
    // once the server has started again.
    R"(
    ALTER TABLE credentials ADD COLUMN right_password_at BIGINT;
    )",
    // When the relay saw a seat drop out, from which a battle that nobody reports is settled.
    R"(
    ALTER TABLE battle_seats ADD COLUMN dropped_at BIGINT;
    )",
};

}  // namespace

// A new database starts at version 0 and gets all 12 scripts, which leaves rows 1 to 12 in
// `migrations`. One at version 9 runs indexes 9, 10 and 11 and ends at 12, and one already at 12
// runs none. Call it outside any transaction, since `Durably` begins its own, and before other
// statements are prepared, since they need the tables to exist.
void Migrate(Database& database) {
    // One transaction holds the whole run, as SQLite can roll back changes to tables too. If the
    // third of three scripts fails, the first two are undone with it and the database stays at its
    // old version. The write lock is taken before the version is read, so a second process that
    // starts on the same file waits, within the busy timeout, and then finds the scripts already
    // recorded.
    database.Durably([&] {
        // Has to come before the query, which could not be compiled without the table. On later
        // starts it does nothing.
        database.RunScript("CREATE TABLE IF NOT EXISTS migrations (version INTEGER PRIMARY KEY)");
        // An aggregate without `GROUP BY` gives exactly one row, even for an empty table, so the
        // optional always holds a value. `max` is NULL there, and `coalesce` makes it 0.
        int version = *database.One<int>("SELECT coalesce(max(version), 0) FROM migrations");
        // An equal version is current and passes. A higher one means tables that this list does
        // not know; throwing here rolls the transaction back before any script has run.
        if (version > std::ssize(kMigrations)) {
            throw std::runtime_error("the database was written by a newer server");
        }
        // The version doubles as the index of the next script: at 2 it runs `kMigrations[2]`, the
        // third entry, and then becomes 3. That is why entries cannot be reordered or removed: a
        // database would skip a script it needs or repeat one it has had.
        while (version < std::ssize(kMigrations)) {
            database.RunScript(kMigrations[version]);
            // The increment comes after the script has used the old number as its index, so the
            // row holds the version just reached. It commits together with the script's changes,
            // so neither can be stored without the other.
            database.Run("INSERT INTO migrations VALUES (?)", ++version);
        }
    });
}

}  // namespace dravelin::server
