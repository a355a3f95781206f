#pragma once
// A thin layer over one SQLite connection. Values always travel as bound parameters; SQL text
// is written in this folder only. A failure of the database itself (a full disk, a broken file)
// raises DatabaseError, which the server turns into an error answer at one place.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One prepared statement; it lives no longer than its Database. Parameters are numbered from 1,
// result columns from 0.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const std::string& value) {
        return bind(index, std::string_view(value));
    }
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, std::optional<std::int64_t> value);
    Statement& bind(int index, const std::optional<std::string>& value);
    // Binds every argument in order, from parameter 1.
    template <class... A>
    Statement& with(const A&... values) {
        int i = 0;
        (bind(++i, values), ...);
        return *this;
    }

    // Advances to the next row: true when one is ready, false when the statement is done.
    bool step();
    // Runs the statement to its end.
    void run();

    std::int64_t integer(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const;
    std::string text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The connection. Opened in write-ahead mode with synchronous=NORMAL: a transaction that
// committed survives a killed process.
class Database {
public:
    // Opens or creates the file; nothing and the reason in *error when that fails.
    static std::unique_ptr<Database> open(const std::filesystem::path& file, std::string* error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);  // statements without parameters
    Statement prepare(std::string_view sql) { return Statement(db_, sql); }
    std::int64_t lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// Reads the rows of `sql` from the database of the server's data folder `dataDir`, for tests and
// tools: `row` is called for each. False when there is no database or it cannot be read.
bool readRows(const std::filesystem::path& dataDir, std::string_view sql,
              const std::function<void(Statement&)>& row);

}  // namespace server
