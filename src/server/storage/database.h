#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "protocol/wire_types.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dravelin::server {

/// A statement. Only a literal makes one, so no input can change what it does.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One SQLite file, for one thread at a time. Every failure throws `std::runtime_error`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Several statements without parameters.
    void RunScript(Sql script);

    void Run(Sql sql, const auto&... parameters) { Prepare(sql, parameters...).Next(); }

    /// Each row as a `T`: an aggregate whose members are the `Columns`, or the only column.
    template <class T, class... Columns>
    std::vector<T> All(Sql sql, const auto&... parameters) {
        std::vector<T> all;
        for (Cursor cursor = Prepare(sql, parameters...); cursor.Next();) {
            if constexpr (sizeof...(Columns) == 0) {
                all.push_back(cursor.Take<T>());
            } else {
                all.push_back(T{cursor.Take<Columns>()...});
            }
        }
        return all;
    }

    template <class T, class... Columns>
    std::optional<T> One(Sql sql, const auto&... parameters) {
        auto all = All<T, Columns...>(sql, parameters...);
        return all.empty() ? std::nullopt : std::optional<T>(std::move(all.front()));
    }

    /// Commits what `changes` did, to disk, unless it throws.
    void Durably(const std::function<void()>& changes);
    /// Within `Durably`: undoes what `changes` did when it throws.
    void Atomically(const std::function<void()>& changes);
    /// Lets `reads` see the data as the last transaction left it, while others may write.
    void Consistently(const std::function<void()>& reads);

private:
    /// Runs `steps` between `begin` and a commit, or rolls back what they did when they throw.
    void InTransaction(Sql begin, const std::function<void()>& steps);

    /// Binds parameters, and reads columns, from left to right.
    class Cursor {
    public:
        explicit Cursor(sqlite3_stmt* statement);

        void Bind(std::string_view text);
        void Bind(std::int64_t number);
        void Bind(std::nullopt_t);
        void Bind(UtcTime time) { Bind(time.time_since_epoch().count()); }
        template <class T>
        void Bind(const std::optional<T>& value) {
            value ? Bind(*value) : Bind(std::nullopt);
        }

        bool Next();

        template <class T>
        T Take() {
            if constexpr (std::same_as<T, std::string>) {
                return TakeText();
            } else if constexpr (std::same_as<T, UtcTime>) {
                return UtcTime(UtcTime::duration(TakeInteger()));
            } else if constexpr (std::integral<T>) {
                return static_cast<T>(TakeInteger());
            } else {
                return SkipNull() ? T() : T(Take<typename T::value_type>());
            }
        }

    private:
        std::string TakeText();
        std::int64_t TakeInteger();
        bool SkipNull();

        /// Resets it rather than freeing it.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
        int parameter_ = 0;
        int column_ = 0;
    };

    Cursor Prepare(Sql sql, const auto&... parameters) {
        Cursor cursor(Compiled(sql));
        (cursor.Bind(parameters), ...);
        return cursor;
    }
    sqlite3_stmt* Compiled(Sql sql);
    bool IsInTransaction() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>>
        compiled_;
};

/// Brings the tables up to date. Throws for a database of a newer server.
void Migrate(Database& database);

}  // namespace dravelin::server
