#pragma once
#include <concepts>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/time/DateTime.h"

namespace Engine {

template <class T>
concept SaveFileValue = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, DateTime> ||
    std::same_as<T, std::vector<int>> || std::same_as<T, std::vector<Vector3>>;

// The game's keyed save file of typed values (integers, booleans, date-times, lists of integers
// and of 3D positions), kept by Storage apart from Prefs. A write is pending until the next flush
// (the end of the frame). Loading a key stored as another type answers the fallback and logs an
// error; the stored value stays. A date-time keeps its kind. Main thread only.
class SaveFile {
public:
    template <SaveFileValue T>
    static void Save(std::string_view key, const T& value);
    template <SaveFileValue T>
    static T Load(std::string_view key, const T& fallback = T{});
    static bool KeyExists(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace Engine
