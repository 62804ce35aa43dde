// The SQLite file: serialized records, each under a kind and a key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

// Every failure throws std::runtime_error. The file is locked for as long as it is open.
class Database {
public:
    // An empty path gives a database in memory.
    explicit Database(const std::string& path);

    void read_all(std::string_view kind,
                  const std::function<void(std::string key, std::string_view record)>& take);
    void write(std::string_view kind, std::string_view key, std::string_view record);
    void erase(std::string_view kind, std::string_view key);
    // Keeps all of the writes, or none of them.
    void atomically(const std::function<void()>& writes);

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    Statement _prepare(const char* sql, std::initializer_list<std::string_view> parameters);
    // True while the statement yields rows.
    bool _step(const Statement& statement);
    void _run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    void _check(int result) const;

    std::string _path;
    std::unique_ptr<sqlite3, Close> _handle;
};

}  // namespace sandbox
