/*
 * Saves and loads typed values under string keys in Storage's save store. A compile-time Codec for
 * each type turns the value into an integer or a text and names the ValueType stored with it. Load
 * asks the store for that same ValueType before decoding, so a value is only decoded by the codec
 * matching its tag. Writes stay in memory until Storage flushes them.
 */
#include "engine/storage/SaveFile.h"

#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/ValueCodec.h"

namespace Engine {

namespace {

// How each value type is kept in a StoredValue.
template <class T>
struct Codec;

template <>
struct Codec<int> {
    // Int and bool both travel as integers, and the tag alone keeps them apart: after saving true,
    // loading the key as int answers the fallback, not 1.
    static constexpr ValueType kType = ValueType::Int;
    static void Save(KeyValueStore& store, std::string_view key, int value) {
        store.SetInteger(key, kType, value);
    }
    static bool Load(const StoredValue& stored, int& out) {
        // SetInteger takes 64 bits; a number that came from an int fits when narrowed back.
        out = static_cast<int>(stored.integer);
        return true;
    }
};

template <>
struct Codec<bool> {
    static constexpr ValueType kType = ValueType::Bool;
    static void Save(KeyValueStore& store, std::string_view key, bool value) {
        store.SetInteger(key, kType, value ? 1 : 0);
    }
    static bool Load(const StoredValue& stored, bool& out) {
        // Save writes only 1 or 0, but any nonzero integer loads as true.
        out = stored.integer != 0;
        return true;
    }
};

template <>
struct Codec<DateTime> {
    static constexpr ValueType kType = ValueType::DateTime;
    static void Save(KeyValueStore& store, std::string_view key, const DateTime& value) {
        store.SetText(key, kType, value.ToIsoString());
    }
    static bool Load(const StoredValue& stored, DateTime& out) {
        // Unlike the integer codecs, decoding a text can fail; the result tells Load whether to
        // use `out`.
        return DateTime::ParseIso(stored.text, out);
    }
};

template <>
struct Codec<std::vector<int>> {
    static constexpr ValueType kType = ValueType::IntList;
    static void Save(KeyValueStore& store, std::string_view key, const std::vector<int>& value) {
        std::string text;
        ValueCodec::WriteIntList(value, text);
        store.SetText(key, kType, text);
    }
    static bool Load(const StoredValue& stored, std::vector<int>& out) {
        return ValueCodec::ReadIntList(stored.text, out);
    }
};

template <>
struct Codec<std::vector<Vector3>> {
    // Both list types are kept as text, so this tag stops one list's text from reaching the
    // other's reader.
    static constexpr ValueType kType = ValueType::Vector3List;
    static void Save(KeyValueStore& store, std::string_view key, const std::vector<Vector3>& value) {
        std::string text;
        ValueCodec::WriteVector3List(value, text);
        store.SetText(key, kType, text);
    }
    static bool Load(const StoredValue& stored, std::vector<Vector3>& out) {
        return ValueCodec::ReadVector3List(stored.text, out);
    }
};

}  // namespace

template <SaveFileValue T>
void SaveFile::Save(std::string_view key, const T& value) {
    Codec<T>::Save(Storage::SaveStore(), key, value);
}

template <SaveFileValue T>
T SaveFile::Load(std::string_view key, const T& fallback) {
    // Stored texts were checked when loaded or written by Save, so decoding them succeeds.
    const StoredValue* stored = Storage::SaveStore().Read(key, Codec<T>::kType);
    // Decoding goes into a separate value, so a decode that fails partway cannot leak a partial
    // result to the caller.
    T value{};
    // The null test must come first, since it guards the dereference. An absent key, another
    // stored type and a failed decode all end in the fallback.
    return stored != nullptr && Codec<T>::Load(*stored, value) ? value : fallback;
}

bool SaveFile::KeyExists(std::string_view key) {
    return Storage::SaveStore().Find(key) != nullptr;
}

void SaveFile::DeleteKey(std::string_view key) {
    Storage::SaveStore().Erase(key);
}

void SaveFile::DeleteAll() {
    Storage::SaveStore().EraseAll();
}

// The template bodies are visible only in this source file, so callers elsewhere link against
// these instantiations. A type added to SaveFileValue also needs a Codec and a line in both the
// Save and Load groups.
template void SaveFile::Save<int>(std::string_view, const int&);
template void SaveFile::Save<bool>(std::string_view, const bool&);
template void SaveFile::Save<DateTime>(std::string_view, const DateTime&);
template void SaveFile::Save<std::vector<int>>(std::string_view, const std::vector<int>&);
template void SaveFile::Save<std::vector<Vector3>>(std::string_view, const std::vector<Vector3>&);
template int SaveFile::Load<int>(std::string_view, const int&);
template bool SaveFile::Load<bool>(std::string_view, const bool&);
template DateTime SaveFile::Load<DateTime>(std::string_view, const DateTime&);
template std::vector<int> SaveFile::Load<std::vector<int>>(std::string_view, const std::vector<int>&);
template std::vector<Vector3> SaveFile::Load<std::vector<Vector3>>(std::string_view,
                                                                   const std::vector<Vector3>&);

}  // namespace Engine
