/*
 * Keeps a table's values in memory and writes back just what changed. Attach creates the table and
 * prepares the statements, Load fills the map, and the setters and Erase alter the map and list
 * the touched entries in _changed. WriteChanges sends those to the database but leaves the marks
 * alone; CommitChanges clears them and belongs after the transaction has been committed. If the
 * write or commit fails, the changes are still pending and can be written again.
 */
#include "engine/storage/KeyValueStore.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/ValueCodec.h"

namespace Engine {

KeyValueStore::KeyValueStore(std::string table, std::string owner)
    : _table(std::move(table)), _owner(std::move(owner)) {}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // An erased entry stays in the map until CommitChanges, so it has to be answered as missing
    // here.
    return found == _values.end() || found->second.erased ? nullptr : &found->second.value;
}

const StoredValue* KeyValueStore::Read(std::string_view key, ValueType type) const {
    const StoredValue* value = Find(key);
    if (value == nullptr || value->type == type) {
        return value;
    }
    Log::Error(_owner + ": \"" + std::string(key) + "\" is stored as " + std::string(TypeName(value->type)) +
               " but was read as " + std::string(TypeName(type)) + "; answered the default");
    return nullptr;
}

void KeyValueStore::SetInteger(std::string_view key, ValueType type, std::int64_t value) {
    const StoredValue* current = Find(key);
    // Setting the value a key already has marks nothing and costs no write. An erased key counts
    // as absent, so setting it again goes through Change.
    if (current == nullptr || current->type != type || current->integer != value) {
        Change(key, type).value.integer = value;
    }
}

void KeyValueStore::SetText(std::string_view key, ValueType type, std::string_view text) {
    const StoredValue* current = Find(key);
    if (current == nullptr || current->type != type || current->text != text) {
        Change(key, type).value.text.assign(text);
    }
}

void KeyValueStore::Erase(std::string_view key) {
    const auto found = _values.find(key);
    if (found != _values.end() && !found->second.erased) {
        // The entry is kept because Write needs its key for the DELETE. For a key that had no row
        // yet, that DELETE simply matches nothing.
        found->second.erased = true;
        MarkChanged(*found);
    }
}

void KeyValueStore::EraseAll() {
    // _changed points into _values, so the two are emptied together. The flag makes the next
    // WriteChanges delete the table's rows, including those LoadRow skipped.
    _values.clear();
    _changed.clear();
    _eraseAll = true;
}

void KeyValueStore::Clear() {
    // Unlike EraseAll, this forgets the values and any pending changes without asking for a change
    // to the database.
    _values.clear();
    _changed.clear();
    _eraseAll = false;
}

bool KeyValueStore::Attach(Database& database) {
    // The value column has no declared type, so SQLite keeps integers and texts as they were
    // bound; LoadRow's check of the column type relies on that.
    if (!database.Exec("CREATE TABLE IF NOT EXISTS " + _table +
                       " (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID")) {
        return false;
    }
    // Each statement is checked before the next is prepared, which would replace the reason.
    _delete = database.Prepare("DELETE FROM " + _table + " WHERE key = ?1");
    if (!_delete.IsValid()) {
        return false;
    }
    _deleteAll = database.Prepare("DELETE FROM " + _table);
    if (!_deleteAll.IsValid()) {
        return false;
    }
    _upsert = database.Prepare("INSERT INTO " + _table +
                               " (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE SET "
                               "type = excluded.type, value = excluded.value");
    return _upsert.IsValid();
}

void KeyValueStore::Detach() {
    // Values and pending changes stay in memory, so they can be written after another Attach.
    _upsert = Statement();
    _delete = Statement();
    _deleteAll = Statement();
}

bool KeyValueStore::WriteChanges() {
    // Deleting comes first so that values set after EraseAll survive: EraseAll followed by setting
    // "a" to 5 leaves the table with just "a".
    if (_eraseAll && !_deleteAll.Run()) {
        return false;
    }
    for (const Node* node : _changed) {
        if (!Write(*node)) {
            return false;
        }
    }
    return true;
}

void KeyValueStore::CommitChanges() {
    // MarkChanged lists an entry once, so no pointer here refers to one that an earlier round
    // erased.
    for (Node* node : _changed) {
        if (!node->second.erased) {
            node->second.changed = false;
        } else if (const auto found = _values.find(node->first); found != _values.end()) {
            _values.erase(found);
        }
    }
    _changed.clear();
    _eraseAll = false;
}

KeyValueStore::Slot& KeyValueStore::Change(std::string_view key, ValueType type) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        found = _values.try_emplace(std::string(key)).first;
    }
    found->second.value.type = type;
    // Revives an erased entry; if it was already waiting to be written, its pending DELETE turns
    // into an upsert.
    found->second.erased = false;
    MarkChanged(*found);
    return found->second;
}

void KeyValueStore::MarkChanged(Node& node) {
    // The flag keeps one listing per entry: setting a key to 1, 2 and then 3 before a write gives
    // a single upsert with 3.
    if (!node.second.changed) {
        node.second.changed = true;
        _changed.push_back(&node);
    }
}

bool KeyValueStore::Load(Database& database) {
    Statement rows = database.Prepare("SELECT key, type, value FROM " + _table);
    if (!rows.IsValid()) {
        return false;
    }
    StepResult step = rows.Step();
    for (; step == StepResult::Row; step = rows.Step()) {
        LoadRow(rows);
    }
    // Anything but Done means reading broke off early; the rows loaded until then stay in the map.
    return step == StepResult::Done;
}

void KeyValueStore::LoadRow(const Statement& rows) {
    // Column types are checked before reading, as reading a column as text converts it.
    if (rows.TypeAt(0) != ColumnType::Text) {
        SkipRow("", "its key is not a text");
        return;
    }
    const std::string_view key = rows.TextAt(0);
    ValueType type = ValueType::Int;
    if (rows.TypeAt(1) != ColumnType::Text || !TypeFromName(rows.TextAt(1), type)) {
        SkipRow(key, "unknown type \"" + std::string(rows.TextAt(1)) + "\"");
        return;
    }
    StoredValue value{type, 0, {}};
    const bool isText = IsTextType(type);
    // The column must hold the kind its type name promises; a mismatch, or a value the codec
    // cannot read, falls through to SkipRow.
    if (rows.TypeAt(2) == (isText ? ColumnType::Text : ColumnType::Integer)) {
        if (isText) {
            value.text = rows.TextAt(2);
        } else {
            value.integer = rows.Int64At(2);
        }
        if (ValueCodec::IsReadable(value)) {
            // An entry already in memory under this key is kept, and the row's value is dropped.
            _values.try_emplace(std::string(key), Slot{std::move(value)});
            return;
        }
    }
    SkipRow(key, "its value is not a readable " + std::string(TypeName(type)));
}

void KeyValueStore::SkipRow(std::string_view key, std::string_view reason) const {
    // A skipped row is not in the map, so reads treat its key as missing; setting that key later
    // replaces the row through the upsert.
    Log::Error(_owner + ": skipped the row \"" + std::string(key) + "\" of table " + _table + " (" +
               std::string(reason) + "); it is left in the database");
}

bool KeyValueStore::Write(const Node& node) {
    const auto& [key, slot] = node;
    if (slot.erased) {
        _delete.BindText(1, key);
        return _delete.Run();
    }
    _upsert.BindText(1, key);
    _upsert.BindText(2, TypeName(slot.value.type));
    if (IsTextType(slot.value.type)) {
        _upsert.BindText(3, slot.value.text);
    } else {
        _upsert.BindInt64(3, slot.value.integer);
    }
    return _upsert.Run();
}

}  // namespace Engine
