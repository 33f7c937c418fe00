/*
 * Opens the database, brings its tables up to date, and then keeps players with their identities,
 * credentials and tokens. The methods run their SQL through `db_` and open no transaction
 * themselves, so calls that must stand or fall together belong in one transaction around them.
 * Identities, credentials and tokens refer to `players` by foreign key, so the player has to be
 * added first. A lookup answers nullopt when no row matches, while an update or a deletion then
 * changes nothing.
 */
#include "server/storage/storage.h"

namespace dravelin::server {
namespace {

namespace fs = std::filesystem;
using std::string;

// SQLite creates the file but not its folder, so the folder comes first. Only a folder made here
// is restricted to its owner; an existing one keeps its permissions.
fs::path FileInPrivate(const fs::path& folder) {
    if (create_directories(folder)) permissions(folder, fs::perms::owner_all);
    return folder / "server.sqlite";
}

// Reads by position, as the callers select `*`: four texts in the table's order, then
// `right_password_at`, which is NULL until a right password is noted.
std::optional<Credentials> OneCredentials(Database& db, Sql sql, std::string_view key) {
    return db.One<Credentials, string, string, string, string, std::optional<UtcTime>>(sql, key);
}

}  // namespace

Storage::Storage(const fs::path& folder) : db_(FileInPrivate(folder)) { Migrate(db_); }

void Storage::AddPlayer(Text player, UtcTime now) {
    db_.Run("INSERT INTO players (id, created_at) VALUES (?, ?)", player, now);
}

std::optional<Player> Storage::FindPlayer(Text player) {
    return db_.One<Player, string, UtcTime, bool, string, string>(
        "SELECT id, created_at, banned, display_name, avatar_url FROM players WHERE id = ?",
        player);
}

void Storage::SetDisplayName(Text player, Text name) {
    db_.Run("UPDATE players SET display_name = ? WHERE id = ?", name, player);
}

void Storage::SetAvatarUrl(Text player, Text url) {
    db_.Run("UPDATE players SET avatar_url = ? WHERE id = ?", url, player);
}

std::optional<PlayerId> Storage::OwnerOf(const Identity& identity) {
    return db_.One<string>("SELECT player_id FROM identities WHERE kind = ? AND subject = ?",
                           static_cast<int>(identity.kind), identity.subject);
}

std::vector<Identity> Storage::Identities(Text player, IdentityKind kind) {
    std::vector<Identity> identities;
    for (auto& [subject, fullName] : db_.All<std::pair<string, string>, string, string>(
             "SELECT subject, full_name FROM identities WHERE player_id = ? AND kind = ?", player,
             static_cast<int>(kind))) {
        identities.push_back({kind, std::move(subject), std::move(fullName)});
    }
    return identities;
}

// An identity has one owner, so linking it again moves it to `player` and replaces the full name.
void Storage::Link(Text player, const Identity& identity) {
    db_.Run(
        "INSERT INTO identities VALUES (?, ?, ?, ?) ON CONFLICT (kind, subject) "
        "DO UPDATE SET player_id = excluded.player_id, full_name = excluded.full_name",
        static_cast<int>(identity.kind), identity.subject, player, identity.fullName);
}

// The player is part of the condition, so an identity that has since moved to another player stays
// linked there.
void Storage::Unlink(Text player, const Identity& identity) {
    db_.Run("DELETE FROM identities WHERE kind = ? AND subject = ? AND player_id = ?",
            static_cast<int>(identity.kind), identity.subject, player);
}

std::optional<Credentials> Storage::CredentialsOf(Text player) {
    return OneCredentials(db_, "SELECT * FROM credentials WHERE player_id = ?", player);
}

// `lower(username)` is the very expression of the unique index, so the lookup can use that index
// and agrees with it on which names are the same.
std::optional<Credentials> Storage::CredentialsByUsername(Text username) {
    return OneCredentials(db_, "SELECT * FROM credentials WHERE lower(username) = lower(?)",
                          username);
}

std::optional<Credentials> Storage::CredentialsByEmail(Text email) {
    return OneCredentials(db_, "SELECT * FROM credentials WHERE lower(email) = lower(?)", email);
}

// For a player who already has credentials, a conflict on `player_id` replaces the hash alone; the
// username and email stay.
void Storage::SetCredentials(const Credentials& credentials) {
    db_.Run(
        "INSERT INTO credentials (player_id, username, email, password_hash) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (player_id) DO UPDATE SET password_hash = excluded.password_hash",
        credentials.player, credentials.username, credentials.email, credentials.passwordHash);
}

void Storage::NoteRightPassword(Text player, UtcTime at) {
    db_.Run("UPDATE credentials SET right_password_at = ? WHERE player_id = ?", at, player);
}

void Storage::AddToken(Text player, TokenKind kind, Text hash, UtcTime expiresAt) {
    db_.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", hash, static_cast<int>(kind), player,
            expiresAt);
}

// A token no longer counts at the exact moment of `expires_at`.
std::optional<PlayerId> Storage::OwnerOfToken(TokenKind kind, Text hash, UtcTime now) {
    return db_.One<string>(
        "SELECT player_id FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?", hash,
        static_cast<int>(kind), now);
}

bool Storage::HasToken(Text player, TokenKind kind, UtcTime now) {
    return db_
        .One<int>(
            "SELECT 1 FROM tokens WHERE player_id = ? AND kind = ? AND expires_at > ? LIMIT 1",
            player, static_cast<int>(kind), now)
        .has_value();
}

// Keeps the `kept` tokens that expire last. With five tokens and `kept` 2, indexes 2, 3 and 4 are
// deleted; 0 deletes all of that kind. `kept` must not be negative, as it is the first index used.
void Storage::RemoveTokens(Text player, TokenKind kind, int kept) {
    const auto hashes = db_.All<string>(
        "SELECT hash FROM tokens WHERE player_id = ? AND kind = ? ORDER BY expires_at DESC", player,
        static_cast<int>(kind));
    for (int i = kept; i < std::ssize(hashes); ++i) {
        db_.Run("DELETE FROM tokens WHERE hash = ?", hashes[i]);
    }
}

}  // namespace dravelin::server
