#pragma once
#include <string_view>
#include <vector>

#include "game/balance/UnlockableEntities.h"

namespace Voral::Balance {

// Keeps a list of identifiers in Prefs under a name N: "N_Count" holds how many, "N_0", "N_1", ...
// the identifiers in order. Nothing is flushed here.
class UnlockableEntities::DataSaver {
public:
    DataSaver() = delete;

    // Writes the count and every entry (entries past a smaller count stay, unread), then logs
    // "{0} data saved to PP" with the name.
    static void saveMaskToPP(const std::vector<int>& mask, std::string_view name);
    // The stored list; empty, after logging "{0} data is not in PP, default returned", when it was
    // never saved. A stored count with missing entries is logged as an error and the entries up to
    // the first missing one are used.
    static void loadMaskFromPP(std::vector<int>& mask, std::string_view name);
};

}  // namespace Voral::Balance
