#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The game's key-value preferences: integers and texts by key, kept by Storage. A write is
// pending until the next flush (Save, or the end of the frame). Reading a key stored as the other
// type answers the fallback and logs an error; the stored value stays. Main thread only.
class Prefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    // Adds `amount` to the integer under `key` (`fallback` when absent), stopping at the edge of
    // the int range, and answers the new value: for counters.
    static int AddInt(std::string_view key, int amount, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the pending writes now (Storage::Flush).
    static void Save();
};

}  // namespace Engine
