// The records of one kind, held in memory, with a journal of what the running request has touched.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "Sandbox/state/Database.h"

namespace sandbox {

// Reads all records of its kind into a map at construction and copies a record into the journal
// before its first change. A round consists of edits and erasures, then write_changes, then
// keep_changes; undo_changes instead returns the map to its state before the round. write_changes
// leaves the journal as it is, so the map can still be put back if a write fails.
template <class Record>
class Collection {
public:
    Collection(Database& database, std::string kind) : _database(database), _kind(std::move(kind)) {
        database.read_all(_kind, [this](std::string key, std::string_view bytes) {
            if (!_records[key].ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
                throw std::runtime_error("the saved " + _kind + " " + key + " is damaged");
        });
    }

    const std::map<std::string, Record>& all() const { return _records; }

    const Record* find(const std::string& key) const {
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : &found->second;
    }

    // The record under `key` for changing, made if there is none.
    Record& edit(const std::string& key) {
        // Has to come first: operator[] creates a missing record, which the journal would then
        // take for an old one.
        _remember(key);
        return _records[key];
    }

    void erase(const std::string& key) {
        _remember(key);
        _records.erase(key);
    }

    // What each touched record was before; nothing for a new one.
    const std::map<std::string, std::optional<Record>>& journal() const { return _journal; }

    void write_changes() const {
        for (const auto& [key, before] : _journal) {
            const Record* now = find(key);
            // A record made and erased within the same round comes here too, though the database
            // may never have held it.
            if (!now) {
                _database.erase(_kind, key);
                continue;
            }
            // A record without its required fields is stopped here, as it would fail to parse at
            // the next start.
            if (!now->IsInitialized())
                throw std::logic_error(_kind + " " + key + " lacks " + now->InitializationErrorString());
            const std::string bytes = now->SerializeAsString();
            // A touched record whose bytes come out the same costs no write.
            if (!before || before->SerializeAsString() != bytes) _database.write(_kind, key, bytes);
        }
    }

    void keep_changes() { _journal.clear(); }

    void undo_changes() {
        for (auto& [key, before] : _journal) {
            if (before)
                _records[key] = std::move(*before);
            else
                _records.erase(key);
        }
        _journal.clear();
    }

private:
    void _remember(const std::string& key) {
        const auto [entry, is_first] = _journal.try_emplace(key);
        // Only the first touch takes a copy; later ones keep the state from before the round.
        if (const Record* record = find(key); is_first && record) entry->second = *record;
    }

    Database& _database;
    std::string _kind;
    std::map<std::string, Record> _records;
    std::map<std::string, std::optional<Record>> _journal;
};

}  // namespace sandbox
