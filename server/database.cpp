/*
 * Wraps an SQLite connection and its prepared statements so that handles are released by
 * destructors and failures become DatabaseError. A statement is prepared, bound, then stepped,
 * with columns read while a row is ready. Opening and readRows are the exceptions: they catch the
 * error and report it through their return value.
 */
#include "server/database.h"

namespace server {
namespace {

// SQLite's message describes the latest call on the connection, so this must run before another
// call replaces it.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed along, so the text needs no terminating null. On failure SQLite leaves
    // the handle null, so throwing from the constructor leaks nothing.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK)
        fail(db_, "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may be gone by
    // the time the statement is stepped.
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::optional<std::int64_t> value) {
    if (value) return bind(index, *value);
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, const std::optional<std::string>& value) {
    if (value) return bind(index, std::string_view(*value));
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, "step");
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::optional<std::int64_t> Statement::optionalInteger(int column) const {
    // Reading NULL as an integer would give 0, so the type is checked first to keep the two apart.
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
    return integer(column);
}

std::string Statement::text(int column) const {
    const auto* p = sqlite3_column_text(stmt_, column);
    if (p == nullptr) return {};
    // The byte count is asked for after the text, so it measures that same UTF-8 form, and text
    // with embedded nulls keeps its full length.
    return std::string(reinterpret_cast<const char*>(p),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, std::string* error) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message has to be copied
        // before that handle is closed; a null handle means it could not be allocated.
        if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Database> out(new Database(db));
    try {
        out->exec("PRAGMA journal_mode=WAL");
        out->exec("PRAGMA synchronous=NORMAL");
        out->exec("PRAGMA foreign_keys=ON");
        // A locked database is retried for up to 2000 milliseconds before a call fails as busy.
        sqlite3_busy_timeout(db, 2000);
    } catch (const DatabaseError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return out;
}

Database::~Database() {
    // sqlite3_close refuses while a statement is still unfinalized, which would leave the
    // connection open, so statements must be destroyed first.
    sqlite3_close(db_);
}

void Database::exec(std::string_view sql) {
    char* message = nullptr;
    std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The reason is copied before its SQLite-allocated buffer is freed.
        std::string reason = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DatabaseError("exec: " + reason);
    }
}

bool readRows(const std::filesystem::path& dataDir, std::string_view sql,
              const std::function<void(Statement&)>& row) {
    const auto file = dataDir / "server.db";
    // This check comes first because Database::open would create a missing file.
    if (!std::filesystem::exists(file)) return false;
    std::string why;
    auto db = Database::open(file, &why);
    if (!db) return false;
    try {
        auto s = db->prepare(sql);
        while (s.step()) row(s);
    } catch (const DatabaseError&) {
        // An error midway also answers false, so row may already have been called for earlier
        // rows.
        return false;
    }
    return true;
}

}  // namespace server
