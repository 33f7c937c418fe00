/*
 * Wraps one SQLite connection: it compiles each statement once, lends it to a `Cursor` for one
 * use, and turns SQLite's error codes into exceptions. `Durably` and `Consistently` open a
 * transaction, and `Atomically` marks a step inside one that can be undone alone.
 */
#include "server/storage/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace dravelin::server {
namespace {

/// For another process on the same file.
constexpr int kBusyMilliseconds = 3000;

// The message is that of the connection's latest failure, so check a result before making another
// call.
void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

void Check(sqlite3_stmt* statement, int result) { Check(sqlite3_db_handle(statement), result); }

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is owned before the
    // check can throw.
    connection_.reset(opened);
    Check(opened, result);
    // Set before the script, whose change of journal mode may have to wait for a lock.
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY;"
        "PRAGMA foreign_keys = ON; PRAGMA cache_size = -16000");
}

void Database::RunScript(Sql script) {
    Check(connection_.get(),
          sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr));
}

void Database::Durably(const std::function<void()>& changes) {
    // Takes the write lock at once, so that changes which first read cannot fail later on turning
    // into a writer.
    InTransaction("BEGIN IMMEDIATE", changes);
}

void Database::Consistently(const std::function<void()>& reads) {
    // The view is fixed by the first read, not by `BEGIN`.
    InTransaction("BEGIN DEFERRED", reads);
}

void Database::InTransaction(Sql begin, const std::function<void()>& steps) {
    // Outside the `try`: transactions do not nest, and a refused `BEGIN` must not roll back the
    // outer one.
    Run(begin);
    try {
        steps();
        Run("COMMIT");
    } catch (...) {
        // SQLite may have rolled back already, and another `ROLLBACK` would throw in place of the
        // first error.
        if (IsInTransaction()) Run("ROLLBACK");
        throw;
    }
}

void Database::Atomically(const std::function<void()>& changes) {
    // A full disk makes SQLite drop the whole transaction. What follows must not commit by itself.
    if (!IsInTransaction()) throw std::runtime_error("database: the transaction was lost");
    Run("SAVEPOINT step");
    try {
        changes();
    } catch (...) {
        Run("ROLLBACK TO step");
        // `ROLLBACK TO` undoes the changes but leaves the savepoint open.
        Run("RELEASE step");
        throw;
    }
    Run("RELEASE step");
}

bool Database::IsInTransaction() const { return !sqlite3_get_autocommit(connection_.get()); }

sqlite3_stmt* Database::Compiled(Sql sql) {
    // Keyed by the literal's address, not its text; equal texts at two addresses are merely
    // compiled twice.
    if (const auto found = compiled_.find(sql.text); found != compiled_.end()) {
        return found->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    Check(connection_.get(),
          sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
    compiled_.try_emplace(sql.text, statement, sqlite3_finalize);
    return statement;
}

Database::Cursor::Cursor(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

void Database::Cursor::Bind(std::string_view text) {
    // A null pointer would bind NULL, which `NOT NULL` columns refuse, so empty text gets a real
    // one.
    Check(statement_.get(),
          sqlite3_bind_text(statement_.get(), ++parameter_, text.empty() ? "" : text.data(),
                            static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void Database::Cursor::Bind(std::int64_t number) {
    // Parameters count from 1, columns from 0.
    Check(statement_.get(), sqlite3_bind_int64(statement_.get(), ++parameter_, number));
}

void Database::Cursor::Bind(std::nullopt_t) {
    Check(statement_.get(), sqlite3_bind_null(statement_.get(), ++parameter_));
}

bool Database::Cursor::Next() {
    column_ = 0;
    const int result = sqlite3_step(statement_.get());
    Check(statement_.get(), result);
    return result == SQLITE_ROW;
}

std::string Database::Cursor::TakeText() {
    const auto* text =
        reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column_));
    const int size = sqlite3_column_bytes(statement_.get(), column_++);
    return text ? std::string(text, size) : "";
}

std::int64_t Database::Cursor::TakeInteger() {
    return sqlite3_column_int64(statement_.get(), column_++);
}

bool Database::Cursor::SkipNull() {
    const bool isNull = sqlite3_column_type(statement_.get(), column_) == SQLITE_NULL;
    // Moves on only past a NULL; a value stays for the next `Take`.
    column_ += isNull;
    return isNull;
}

}  // namespace dravelin::server
