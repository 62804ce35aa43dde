#include "Sandbox/state/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sandbox {
namespace {

// The view points into SQLite's own memory and holds only until the statement is stepped again or
// finalized.
std::string_view column(sqlite3_stmt* statement, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
}

}  // namespace

void Database::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) : _path(path.empty() ? ":memory:" : path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(_path.c_str(), &handle);
    // Owned before the check, because SQLite usually hands out a handle even when opening fails:
    // it must still be closed, and `_check` reads the error text from it.
    _handle.reset(handle);
    _check(result);

    // The world is held in memory too, so a second process on the same file would overwrite our work.
    _run("PRAGMA locking_mode = EXCLUSIVE");
    // A commit to the write-ahead log survives a killed process without waiting for the disk.
    _run("PRAGMA journal_mode = WAL");
    _run("PRAGMA synchronous = NORMAL");
    _run("CREATE TABLE IF NOT EXISTS records (kind BLOB, key BLOB, record BLOB, PRIMARY KEY (kind, key))");
}

void Database::read_all(std::string_view kind,
                        const std::function<void(std::string, std::string_view)>& take) {
    // `take` gets its own copy of the key, but the record is a view that dies with the next step,
    // so it must parse or copy it before returning.
    const Statement query = _prepare("SELECT key, record FROM records WHERE kind = ?", {kind});
    while (_step(query)) take(std::string(column(query.get(), 0)), column(query.get(), 1));
}

void Database::write(std::string_view kind, std::string_view key, std::string_view record) {
    _run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {kind, key, record});
}

void Database::erase(std::string_view kind, std::string_view key) {
    _run("DELETE FROM records WHERE kind = ? AND key = ?", {kind, key});
}

// BEGIN stands outside the try, since there is nothing to roll back if it fails. SQLite does not
// nest BEGIN, so `writes` must not call this again.
void Database::atomically(const std::function<void()>& writes) {
    _run("BEGIN");
    try {
        writes();
        _run("COMMIT");
    } catch (...) {
        // Some errors have rolled back already, so this may fail without harm.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Database::Statement Database::_prepare(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    _check(sqlite3_prepare_v2(_handle.get(), sql, -1, &prepared, nullptr));
    Statement statement(prepared);
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use. SQLITE_STATIC makes it keep
    // the pointers without copying, so the caller's bytes must outlive the statement.
    for (const std::string_view bytes : parameters)
        _check(sqlite3_bind_blob64(prepared, ++index, bytes.data(), bytes.size(), SQLITE_STATIC));
    return statement;
}

bool Database::_step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // SQLITE_ROW and SQLITE_DONE are successes but differ from SQLITE_OK, so `_check` would throw
    // on them.
    if (result != SQLITE_ROW && result != SQLITE_DONE) _check(result);
    return result == SQLITE_ROW;
}

void Database::_run(const char* sql, std::initializer_list<std::string_view> parameters) {
    const Statement statement = _prepare(sql, parameters);
    while (_step(statement)) {
    }
}

// The message is that of the latest call on the connection, so check a result before making
// another call.
void Database::_check(int result) const {
    if (result == SQLITE_BUSY) throw std::runtime_error(_path + " is in use; is another sandbox running?");
    if (result != SQLITE_OK) throw std::runtime_error(_path + ": " + sqlite3_errmsg(_handle.get()));
}

}  // namespace sandbox
