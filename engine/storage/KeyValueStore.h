#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/Statement.h"
#include "engine/storage/StoredValue.h"

namespace Engine {

class Database;

// The in-memory copy of one table of the database. Every row is read at Load; reads and writes
// then work on memory, and the writes since the last commit wait for WriteChanges. Rows it cannot
// read are logged, kept out of memory and left in the table. Writing an integer to a key that
// already exists allocates nothing, and neither does writing it to the database.
class KeyValueStore {
public:
    // `owner` names the store in the log ("Prefs").
    KeyValueStore(std::string table, std::string owner);

    const StoredValue* Find(std::string_view key) const;
    // The value when it is stored as `type`; nullptr when absent, or, after logging an error
    // naming the key and both types, when it is stored as another type.
    const StoredValue* Read(std::string_view key, ValueType type) const;
    // Writing the value a key already holds changes nothing.
    void SetInteger(std::string_view key, ValueType type, std::int64_t value);
    void SetText(std::string_view key, ValueType type, std::string_view text);
    void Erase(std::string_view key);
    // Empties the table at the next write, rows it could not read included.
    void EraseAll();
    bool HasChanges() const { return _eraseAll || !_changed.empty(); }
    // Forgets every value and every pending change.
    void Clear();

    // Creates the table when missing and prepares the writes; false on a database error.
    bool Attach(Database& database);
    // Reads every row of the attached table into memory; false on a database error.
    bool Load(Database& database);
    void Detach();
    // Writes the pending changes inside the caller's transaction. False on a database error, and
    // the changes stay pending until CommitChanges.
    bool WriteChanges();
    // The pending changes are on disk (or, without a database, nowhere to go).
    void CommitChanges();

private:
    struct Slot {
        StoredValue value;
        bool changed = false;
        bool erased = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;
    using Node = Map::value_type;

    Slot& Change(std::string_view key, ValueType type);
    void MarkChanged(Node& node);
    void LoadRow(const Statement& rows);
    void SkipRow(std::string_view key, std::string_view reason) const;
    bool Write(const Node& node);

    std::string _table;
    std::string _owner;
    Map _values;
    // Unordered_map nodes never move, so the changed entries are kept by address. An erased
    // entry stays in the map, marked, until its deletion is committed.
    std::vector<Node*> _changed;
    bool _eraseAll = false;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
};

}  // namespace Engine
