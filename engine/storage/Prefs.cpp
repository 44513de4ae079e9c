/*
 * Gives integer and text preferences by forwarding every call to the store that Storage keeps for
 * them, which works on memory; the writes reach the database at a flush.
 */
#include "engine/storage/Prefs.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"

namespace Engine {

void Prefs::SetInt(std::string_view key, int value) {
    Storage::PrefsStore().SetInteger(key, ValueType::Int, value);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const StoredValue* value = Storage::PrefsStore().Read(key, ValueType::Int);
    return value != nullptr ? static_cast<int>(value->integer) : fallback;
}

int Prefs::AddInt(std::string_view key, int amount, int fallback) {
    // The sum is taken in 64 bits, so it cannot overflow before it is limited: 2147483647 plus 1
    // becomes 2147483648, then is stored as 2147483647.
    const int value = SaturatedInt(std::int64_t{GetInt(key, fallback)} + amount);
    SetInt(key, value);
    return value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Storage::PrefsStore().SetText(key, ValueType::String, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const StoredValue* value = Storage::PrefsStore().Read(key, ValueType::String);
    return std::string(value != nullptr ? std::string_view(value->text) : fallback);
}

bool Prefs::HasKey(std::string_view key) {
    // Asks for no type, so a key holding a text counts even though GetInt would answer its
    // fallback.
    return Storage::PrefsStore().Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    Storage::PrefsStore().Erase(key);
}

void Prefs::DeleteAll() {
    Storage::PrefsStore().EraseAll();
}

void Prefs::Save() {
    Storage::Flush();
}

}  // namespace Engine
