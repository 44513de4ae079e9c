#include "game/balance/DataSaver.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace Voral::Balance {

namespace {
std::string CountKey(std::string_view name) {
    return std::string(name) + "_Count";
}

std::string EntryKey(std::string_view name, std::size_t index) {
    return std::string(name) + "_" + std::to_string(index);
}
}  // namespace

void UnlockableEntities::DataSaver::saveMaskToPP(const std::vector<int>& mask, std::string_view name) {
    Engine::Prefs::SetInt(CountKey(name), static_cast<int>(mask.size()));
    for (std::size_t i = 0; i < mask.size(); ++i) {
        Engine::Prefs::SetInt(EntryKey(name, i), mask[i]);
    }
    Engine::Log::Info(std::string(name) + " data saved to PP");
}

void UnlockableEntities::DataSaver::loadMaskFromPP(std::vector<int>& mask, std::string_view name) {
    mask.clear();
    if (!Engine::Prefs::HasKey(CountKey(name))) {
        Engine::Log::Info(std::string(name) + " data is not in PP, default returned");
        return;
    }
    const int count = Engine::Prefs::GetInt(CountKey(name));
    for (int i = 0; i < count; ++i) {
        const std::string key = EntryKey(name, static_cast<std::size_t>(i));
        // A count that outruns its entries was not written by a save; what follows a gap is not
        // trusted, and a wild count cannot make the game read billions of keys.
        if (!Engine::Prefs::HasKey(key)) {
            Engine::Log::Error(std::string(name) + "_Count is " + std::to_string(count) + " but " + key +
                               " is missing; the first " + std::to_string(i) + " entries are used");
            break;
        }
        mask.push_back(Engine::Prefs::GetInt(key));
    }
    Engine::Log::Info(std::string(name) + " data loaded from PP");
}

}  // namespace Voral::Balance
